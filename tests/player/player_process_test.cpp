// SPDX-License-Identifier: GPL-3.0-or-later
// Generated programs started as processes: the player finds, loads and shows the
// experiment appended to it, or shows why not: made from the built player, from a
// stripped one and without a trailer; one faulty experiment and one faulty trailer.
// The loader's other refusals are tested without a process (player_core_test.cpp).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/run.h"
#include "exporting/experiment_trailer.h"
#include "exporting/generate_executable.h"
#include "model/experiment_file.h"
#include "platform/files.h"
#include "player/self_test.h"
#include "qt/image_canvas.h"
#include "render/redraw.h"
#include "tests/support/scratch_files.h"
#include "tests/support/skip_or_fail.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<WorkAreaState> MirrorScene() {
    auto s = std::make_unique<WorkAreaState>();
    s->originX = 400, s->originY = 300, s->scale = 1;
    s->lightRays.count = 1;
    s->lightRays.item[0] = LightRay{"", 100, 300, 150, 300, 1, 255, 0, 0};
    s->planeMirrors.count = 2;
    s->planeMirrors.item[0] = PlaneMirror{"", 400, 200, 450, 400, 255, 255, 0};
    s->planeMirrors.item[1] = PlaneMirror{"", 600, 100, 650, 150, 0, 255, 255};
    return s;
}

class GeneratedProgramTest : public testing::Test {
  protected:
    void SetUp() override {
        workDir_ = dir_ / "somewhere else";
        fs::create_directories(workDir_);
        experiment_ = (dir_ / "mirrors.qvr").string();
        ASSERT_TRUE(SaveExperiment(*MirrorScene(), experiment_).ok);
    }

    std::string Generate(const std::string& experiment) {
        const std::string target = (dir_ / "mirrors.exe").string();
        EXPECT_EQ(GenerateExecutable(QUARNEX_PLAYER_PATH, experiment, target), "");
        return target;
    }

    // Starts `program` in the working directory and returns its report;
    // `inChild` runs in the program's process before the program starts, `locale`,
    // when given, is its LANG, with settings of its own that choose no language;
    // without one the program shows its messages in Chinese.
    QJsonObject Start(const std::string& program, std::function<void()> inChild = {},
                      const QString& locale = {}) {
        const QString report = QString::fromStdString((dir_ / "report.json").string());
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(workDir_.string()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(kSelfTestVariable, report);
        if (locale.isEmpty()) {
            // The program speaks the machine's language of messages; these tests read
            // its Chinese (the other categories, fonts among them, stay the machine's).
            env.remove("LC_ALL");
            env.insert("LC_MESSAGES", "zh_CN.UTF-8");
        } else {
            for (const char* overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
                env.remove(overriding);
            env.insert("LANG", locale);
            const fs::path settings = dir_ / "settings";
            fs::create_directories(settings);
            env.insert("XDG_CONFIG_HOME", QString::fromStdString(settings.string()));
        }
        process.setProcessEnvironment(env);
        if (inChild) process.setChildProcessModifier(inChild);
        process.start(QString::fromStdString(program), {});
        EXPECT_TRUE(process.waitForFinished(30000)) << "the program did not end";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        QFile file(report);
        if (!file.open(QIODevice::ReadOnly)) return {};
        picture_ = QImage(report + ".png");
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // The detail under each message box's text.
    static QJsonArray ModalDetails(const QJsonObject& report) {
        QJsonArray out;
        for (const QJsonValue& m : report["modals"].toArray()) out.append(m.toObject()["detail"]);
        return out;
    }

    static int EntriesIn(const fs::path& folder) {
        return static_cast<int>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    static QJsonArray ModalTexts(const QJsonObject& report) {
        QJsonArray out;
        for (const QJsonValue& m : report["modals"].toArray())
            out.append(m.toObject().contains("text") ? m.toObject()["text"]
                                                     : m.toObject()["window"]);
        return out;
    }

    testing_files::ScratchDir dir_{"player-process"};
    fs::path workDir_;
    std::string experiment_;
    QImage picture_;
};

TEST_F(GeneratedProgramTest, ShowsItsExperimentFromAnyFolder) {
    // The experiment's name is a user's own file in the working folder: it stays.
    std::ofstream(workDir_ / "qvrtemp.qvr") << "my own notes";
    const QJsonObject report = Start(Generate(experiment_));
    EXPECT_TRUE(report["loaded"].toBool());
    EXPECT_EQ(report["counts"].toObject()["gx"].toInt(), 1);
    EXPECT_EQ(report["counts"].toObject()["jz"].toInt(), 2);
    EXPECT_EQ(ModalTexts(report), (QJsonArray{"PlayerAboutDialog"}));
    EXPECT_EQ(testing_files::Contents(workDir_ / "qvrtemp.qvr"), "my own notes");
    EXPECT_EQ(EntriesIn(workDir_), 1);

    // The work area is the scene as the renderer draws it with its light, since
    // live mode is on at start.
    QImage expected = NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight));
    {
        ImageCanvas canvas(&expected);
        auto scene = MirrorScene();
        LineAngleError error;
        ReDraw(*scene, canvas, error);
        auto tables = std::make_unique<RunTables>();
        RunExperiment(*scene, *tables, canvas, error);
    }
    EXPECT_EQ(picture_.convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(GeneratedProgramTest, FaultyExperimentShowsTheReaderMessageAndWhere) {
    std::ofstream(experiment_, std::ios::binary)
        << kMagicText << "\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        << "400\r\n300\r\n1\r\nabc\r\n";
    const QJsonObject report = Start(Generate(experiment_));
    EXPECT_FALSE(report["loaded"].toBool());
    EXPECT_EQ(ModalTexts(report), (QJsonArray{"'abc' is not a valid floating point value"}));
    EXPECT_EQ(ModalDetails(report), (QJsonArray{"第 17 行: 应为浮点数"}));
    EXPECT_EQ(EntriesIn(workDir_), 0) << "no file is made";
}

// Distributions strip every binary they install; the player file is one of them.
TEST_F(GeneratedProgramTest, StrippedPlayerGeneratesAProgramThatShowsItsExperiment) {
    const std::string stripped = (dir_ / "quarnex.pan").string();
    fs::copy_file(QUARNEX_PLAYER_PATH, stripped);
    QProcess strip;
    strip.start("strip", {"--strip-all", QString::fromStdString(stripped)});
    if (!strip.waitForStarted()) SKIP_OR_FAIL("binutils' strip is not installed");
    ASSERT_TRUE(strip.waitForFinished(30000));
    ASSERT_EQ(strip.exitCode(), 0) << strip.readAllStandardError().toStdString();
    ASSERT_LT(fs::file_size(stripped), fs::file_size(QUARNEX_PLAYER_PATH))
        << "nothing was stripped";

    const std::string program = (dir_ / "mirrors.exe").string();
    ASSERT_EQ(GenerateExecutable(stripped, experiment_, program), "");
    const QJsonObject report = Start(program);
    EXPECT_TRUE(report["loaded"].toBool());
    EXPECT_EQ(report["counts"].toObject()["jz"].toInt(), 2);
    EXPECT_EQ(ModalTexts(report), (QJsonArray{"PlayerAboutDialog"}));
}

// Programs made before the trailer: the player file and the experiment, nothing after.
TEST_F(GeneratedProgramTest, ProgramWithoutATrailerIsReadAfterThePlayersOwnSize) {
    const std::string program = (dir_ / "older.exe").string();
    ASSERT_TRUE(ReplaceFile(program, testing_files::Contents(QUARNEX_PLAYER_PATH) +
                                         testing_files::Contents(experiment_))
                    .ok);
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    const QJsonObject report = Start(program);
    EXPECT_TRUE(report["loaded"].toBool());
    EXPECT_EQ(report["counts"].toObject()["jz"].toInt(), 2);
    EXPECT_EQ(ModalTexts(report), (QJsonArray{"PlayerAboutDialog"}));
}

TEST_F(GeneratedProgramTest, TrailerLongerThanTheProgramShowsTheWrongFileMessage) {
    const std::string program = Generate(experiment_);
    const std::uint64_t size = fs::file_size(program);
    fs::resize_file(program, size - 8);
    std::ofstream(program, std::ios::binary | std::ios::app)
        << ExperimentTrailer(size).substr(kTrailerMagic.size());
    const QJsonObject report = Start(program);
    EXPECT_FALSE(report["loaded"].toBool());
    EXPECT_EQ(ModalTexts(report), (QJsonArray{"文件格式不对"}));
    EXPECT_EQ(ModalDetails(report),
              (QJsonArray{QString::fromStdString("程序末尾记下的实验长度 " + std::to_string(size) +
                                                 " 字节超出了程序文件")}));
}

// A generated program carries the translations with it and speaks the language of the
// machine it runs on: its caption and its about window's buttons.
TEST_F(GeneratedProgramTest, SpeaksTheLanguageOfTheMachineItRunsOn) {
    struct LocaleCase {
        const char* locale;
        const char* caption;
        std::vector<std::string> aboutButtons;
    };
    const LocaleCase cases[] = {
        {"en_US.UTF-8", "Zorvath Optics Lab Player", {"&OK", "Download Zorvath Optics Lab"}},
        {"zh_CN.UTF-8", "Zorvath光学实验室 编译程序", {"确定(&O)", "下载《Zorvath光学实验室》"}},
    };
    const std::string program = Generate(experiment_);
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        const QJsonObject report = Start(program, {}, c.locale);
        EXPECT_EQ(report["caption"].toString().toStdString(), c.caption);
        const QJsonArray modals = report["modals"].toArray();
        ASSERT_EQ(modals.size(), 1);
        EXPECT_EQ(modals[0].toObject()["window"], "PlayerAboutDialog");
        std::vector<std::string> buttons;
        for (const QJsonValue& text : modals[0].toObject()["buttons"].toArray())
            buttons.push_back(text.toString().toStdString());
        EXPECT_EQ(buttons, c.aboutButtons);
    }
}

// Under a file size limit (ulimit -f) the player is not ended by SIGXFSZ: its
// writes fail and it runs to its end. Its report, cut off at the limit, shows that
// the limit held.
TEST_F(GeneratedProgramTest, RunsToItsEndUnderAFileSizeLimit) {
    Start(Generate(experiment_), [] { testing_files::LimitChildFileSize(64); });
    EXPECT_EQ(fs::file_size(dir_ / "report.json"), 64u);
}

}  // namespace
}  // namespace quarnex
