// SPDX-License-Identifier: GPL-3.0-or-later
// qvrtool started as scripts start it: what a refused file leaves on standard error.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/experiment_file.h"
#include "platform/files.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// Starts the built qvrtool in a child process and checks its exit code, its output streams and the
// files it leaves. The refusal tests run once for each command listed at the end of the file: a
// command supplies the arguments around FILE, and the test supplies FILE. Run() stores both
// streams in `out_` and `err_`, so a test reads them after the call and the next call overwrites
// them. The two tests outside the fixture start their own process, one under a file size limit and
// one to count angle labels in an SVG.
struct Command {
    const char* name;
    QStringList before, after;  // the arguments around FILE
};

// The expectations hold no text that depends on the command, so each refusal must read the same
// from check, trace, render and page.
class RefusedFileOutputTest : public testing::TestWithParam<Command> {
  protected:
    // Runs qvrtool with FILE = `path`; keeps standard output and error.
    int Run(const std::string& path) {
        QProcess process;
        // As in a desktop session: without a runtime folder Qt itself warns on
        // standard error, before anything of ours.
        const fs::path runtime = dir_ / "runtime";
        // Succeeds when the folder is already there, so one test may call Run() several times.
        fs::create_directories(runtime);
        // Qt also warns when others have access to the runtime folder, so the mode is exactly
        // 0700.
        fs::permissions(runtime, fs::perms::owner_all);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
        process.setProcessEnvironment(env);
        process.start(QVRTOOL_PATH, GetParam().before + QStringList{QString::fromStdString(path)} +
                                        GetParam().after);
        // EXPECT rather than ASSERT, because ASSERT returns from the function without a value and
        // Run() has to return one.
        EXPECT_TRUE(process.waitForFinished(30000));
        out_ = process.readAllStandardOutput().toStdString();
        err_ = process.readAllStandardError().toStdString();
        return process.exitCode();
    }
    testing_files::ScratchDir dir_{"qvrtool-process"};
    std::string out_, err_;
};

TEST_P(RefusedFileOutputTest, MessageOnTheFirstLineWhereOnTheSecond) {
    // One ray announced; the file ends after its first two fields.
    std::string truncated = kMagicText;
    truncated += "\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    truncated += "400\r\n300\r\n1\r\n100\r\n200\r\n";
    const std::string path = (dir_ / "truncated.qvr").string();
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // child opens the file.
    std::ofstream(path, std::ios::binary) << truncated;

    EXPECT_EQ(Run(path), 1);
    EXPECT_EQ(out_, "");
    // Comparing the whole stream also catches a stray warning from Qt before or after the two
    // lines.
    EXPECT_EQ(err_, "'' is not a valid floating point value\n第 19 行: 文件提前结束, 应为浮点数\n");
}

TEST_P(RefusedFileOutputTest, UnreadableFileIsOneLine) {
    const std::string path = (dir_ / "absent.qvr").string();
    EXPECT_EQ(Run(path), 1);
    // rfind from position 0 tests for a prefix. The system's reason after the colon is left open.
    EXPECT_EQ(err_.rfind("无法打开文件 \"" + path + "\": ", 0), 0u) << err_;
    // The first line break must be the last character, which makes the output one line. The prefix
    // check above rules out empty output.
    EXPECT_EQ(err_.find('\n'), err_.size() - 1) << err_;
}

TEST_P(RefusedFileOutputTest, DeviceAndOversizedFileAreRefusedBeforeReading) {
    const std::string huge = (dir_ / "huge.qvr").string();
    // The file starts like a real experiment and is then stretched to one byte past the limit, so
    // its size is the ground for the refusal.
    std::ofstream(huge, std::ios::binary) << kMagicText << "\r\n";
    fs::resize_file(huge, kReadLimit + 1);
    struct Case {
        std::string path;
        const char* reason;
    };
    // /dev/zero never reaches an end, so a program that read it to the end would run into the
    // timeout in Run().
    for (const Case& c : {Case{"/dev/zero", "不是普通文件"}, Case{huge, "文件太大"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Run(c.path), 1);
        EXPECT_EQ(out_, "");
        EXPECT_EQ(err_, "无法打开文件 \"" + c.path + "\": " + c.reason + "\n");
    }
}

// Under a file size limit (ulimit -f) smaller than the picture, qvrtool is not
// ended by SIGXFSZ: it says that it cannot write the picture, and writes nothing.
TEST(QvrtoolUnderAFileSizeLimit, SaysItCannotWriteThePicture) {
    testing_files::ScratchDir dir("qvrtool-size-limit");
    const std::string experiment = (dir / "empty.qvr").string();
    ASSERT_TRUE(SaveExperiment(WorkAreaState{}, experiment).ok);
    const std::string picture = (dir / "picture.png").string();
    QProcess process;
    // The modifier runs in the child before qvrtool starts, so the limit does not touch the test
    // process.
    process.setChildProcessModifier([] { testing_files::LimitChildFileSize(64); });
    process.start(QVRTOOL_PATH, {"render", QString::fromStdString(experiment), "-o",
                                 QString::fromStdString(picture)});
    ASSERT_TRUE(process.waitForFinished(30000));
    // A process ended by a signal reports CrashExit, and its exit code would then mean nothing.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_NE(err.find("cannot write " + picture + ": File too large\n"), std::string::npos) << err;
    // The one entry left is the experiment: neither a partial picture nor a temporary file stays
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// `--angles`, anywhere after FILE, labels the hits of the run in the picture.
TEST(QvrtoolRenderAngles, FlagLabelsTheHits) {
    testing_files::ScratchDir dir("qvrtool-angles");
    auto scene = std::make_unique<WorkAreaState>();
    scene->originX = 400, scene->originY = 300, scene->scale = 1;
    // The ray runs along y = 300. The mirror's ends come to (450, 213.4) and (350, 386.6), so its
    // middle, (400, 300), is where the ray meets it.
    scene->lightRays.item[scene->lightRays.count++] =
        LightRay{"", 100, 300, 150, 300, 1, 255, 0, 0};
    // Facing the ray, its normal 30 degrees from it.
    scene->planeMirrors.item[scene->planeMirrors.count++] = PlaneMirror{"",
                                                                        400 + 100 * 0.5f,
                                                                        300 - 100 * 0.8660254f,
                                                                        400 - 100 * 0.5f,
                                                                        300 + 100 * 0.8660254f,
                                                                        255,
                                                                        255,
                                                                        0};
    const std::string experiment = (dir / "mirror.qvr").string();
    ASSERT_TRUE(SaveExperiment(*scene, experiment).ok);
    auto render = [&](const QStringList& flags) {
        const std::string picture = (dir / "picture.svg").string();
        QProcess process;
        process.start(QVRTOOL_PATH, QStringList{"render", QString::fromStdString(experiment)} +
                                        flags + QStringList{"-o", QString::fromStdString(picture)});
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0);
        std::ifstream in(picture, std::ios::binary);
        const std::string svg((std::istreambuf_iterator<char>(in)), {});
        int labels = 0;
        // The brackets tie the match to the whole text of an element, so a longer text that merely
        // contains 30.0° is not counted.
        for (std::size_t at = svg.find(">30.0°<"); at != std::string::npos;
             at = svg.find(">30.0°<", at + 1))
            ++labels;
        return labels;
    };
    EXPECT_EQ(render({"--angles"}), 2) << "the incidence and the reflection";
    EXPECT_EQ(render({}), 0);
    EXPECT_EQ(render({"--angles", "--no-run"}), 0) << "no run, no hits";
}

// The outputs lie in a folder that should not exist, so a command that got past reading would fail
// with a different message. Page names its template so that its result does not depend on the
// search for one. The last argument turns the command's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedFileOutputTest,
    testing::Values(Command{"check", {"check"}, {}}, Command{"trace", {"trace"}, {}},
                    Command{"render", {"render"}, {"-o", "/nonexistent-folder/never.png"}},
                    Command{"page",
                            {"page"},
                            {"-o", "/nonexistent-folder/never.html", "--template",
                             QUARNEX_SOURCE_DIR "/tests/support/page-template-fixture.html"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quarnex
