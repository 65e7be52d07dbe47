// SPDX-License-Identifier: GPL-3.0-or-later
// qvrtool speaks as it always has, whatever language the desktop and the editor
// chose: scripts read its messages, and the texts of a drawn picture stay too.
#include <gtest/gtest.h>

#include <QProcess>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/angle_labels.h"
#include "model/experiment_file.h"
#include "platform/text_codec.h"
#include "tests/support/scene_builder.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out, err, picture;
};

class QvrtoolLanguageTest : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all);
        // The choice of English where the editor and the player keep it (the
        // default settings of their application name, which names no organisation)
        // and where qvrtool would find it under its own name.
        for (const char* settings :
             {"Zorvath/raybench.conf", "Unknown Organization/qvrtool.conf"}) {
            fs::create_directories((config_ / settings).parent_path());
            std::ofstream(config_ / settings) << "[General]\ninterfaceLanguage=en\n";
        }
    }

    // Runs qvrtool with `arguments` as scripts start it, or in an English desktop
    // whose settings choose English; the picture is read from `picture` if given.
    Outcome Run(const QStringList& arguments, bool english, const fs::path& picture = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without a runtime folder Qt itself warns on standard error.
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_.string()));
        if (english) {
            env.remove("LC_ALL");
            env.remove("LC_MESSAGES");
            env.insert("LANG", "en_US.UTF-8");
            env.insert("LANGUAGE", "en");
            env.insert("XDG_CONFIG_HOME", QString::fromStdString(config_.string()));
        }
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QVRTOOL_PATH, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        Outcome outcome{process.exitCode(),
                        process.readAllStandardOutput().toStdString(),
                        process.readAllStandardError().toStdString(),
                        {}};
        if (!picture.empty()) {
            outcome.picture = testing_files::Contents(picture);
            fs::remove(picture);
        }
        return outcome;
    }

    // The same run both ways: the English one must say exactly what the other does.
    Outcome RunBothWays(const QStringList& arguments, const fs::path& picture = {}) {
        const Outcome today = Run(arguments, false, picture);
        const Outcome english = Run(arguments, true, picture);
        EXPECT_EQ(english.exitCode, today.exitCode);
        EXPECT_EQ(english.out, today.out);
        EXPECT_EQ(english.err, today.err);
        EXPECT_EQ(english.picture, today.picture);
        return english;
    }

    static QString Path(const fs::path& p) { return QString::fromStdString(p.string()); }

    testing_files::ScratchDir dir_{"qvrtool-language"};
    const fs::path runtime_ = dir_ / "runtime";
    const fs::path config_ = dir_ / "config";
};

TEST_F(QvrtoolLanguageTest, RefusedFilesAreReportedAsBefore) {
    // One ray announced; the file ends after its first two fields.
    std::string truncated = kMagicText;
    truncated += "\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    truncated += "400\r\n300\r\n1\r\n100\r\n200\r\n";
    const fs::path truncatedPath = dir_ / "truncated.qvr";
    std::ofstream(truncatedPath, std::ios::binary) << truncated;
    const fs::path foreign = dir_ / "foreign.qvr";
    std::ofstream(foreign, std::ios::binary) << "not an experiment\r\n";
    const fs::path missing = dir_ / "absent.qvr";

    struct Case {
        fs::path file;
        std::string err;  // standard error, or its start when it ends in the system's words
        bool whole;
    };
    const Case cases[] = {
        {truncatedPath,
         "'' is not a valid floating point value\n第 19 行: 文件提前结束, 应为浮点数\n", true},
        {foreign, "文件格式不对\n第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin\n", true},
        {missing, "无法打开文件 \"" + missing.string() + "\": ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const Outcome english = RunBothWays({"check", Path(c.file)});
        EXPECT_EQ(english.exitCode, 1);
        EXPECT_EQ(english.out, "");
        if (c.whole)
            EXPECT_EQ(english.err, c.err);
        else
            EXPECT_EQ(english.err.rfind(c.err, 0), 0u) << english.err;
    }
}

TEST_F(QvrtoolLanguageTest, AcceptedFileAndItsPictureAsBefore) {
    auto scene = std::make_unique<WorkAreaState>();
    scene->originX = 400, scene->originY = 300, scene->scale = 1;
    // Inside glass at 60 degrees from the normal of its top face, beyond the
    // critical angle: a total reflection, labelled with --angles.
    scene_builder::AddRect(*scene, 100, 300, 700, 500, 1.5f);
    scene_builder::AddRayAt(*scene, 400 - 100 * std::tan(60 * scene_builder::kDeg), 400,
                            30 * scene_builder::kDeg, 100);
    const fs::path experiment = dir_ / "glass.qvr";
    ASSERT_TRUE(SaveExperiment(*scene, experiment.string()).ok);

    const Outcome check = RunBothWays({"check", Path(experiment)});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_NE(check.out.find("\"fxbl\":1"), std::string::npos) << check.out;
    EXPECT_EQ(check.err, "");

    const fs::path picture = dir_ / "glass.svg";
    const Outcome render =
        RunBothWays({"render", Path(experiment), "--angles", "-o", Path(picture)}, picture);
    EXPECT_EQ(render.exitCode, 0) << render.err;
    std::string label = ">";
    label += LocalToUtf8(kTotalReflectionLabel);
    label += '<';
    EXPECT_NE(render.picture.find(label), std::string::npos) << "the Chinese label";
}

}  // namespace
}  // namespace quarnex
