// SPDX-License-Identifier: GPL-3.0-or-later
// `qvrtool page` started as scripts start it: what it refuses, what it says, and
// that it then writes nothing.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/experiment_file.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// Starts the built qvrtool in a scratch folder and checks that a refused `page` command ends with
// the right code and words and leaves the folder as it was. SetUp lays out a readable experiment
// and an unusable template, Run starts the program there and keeps its two outputs in out_ and
// err_, and Listing captures the folder for comparison before and after.
const std::string kFixtureTemplate = QUARNEX_SOURCE_DIR "/tests/support/page-template-fixture.html";

class QvrtoolPageTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SaveExperiment(WorkAreaState{}, (dir_ / "lesson.qvr").string()).ok);
        std::ofstream(dir_ / "bad.html") << "<html>no place for the experiment</html>";
    }
    // Runs qvrtool with `arguments` in the scratch folder; keeps standard output and error.
    int Run(const QStringList& arguments) {
        QProcess process;
        // The cases name files relative to this folder, and the messages repeat the names as
        // typed.
        process.setWorkingDirectory(QString::fromStdString(dir_.path().string()));
        process.start(QVRTOOL_PATH, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        out_ = process.readAllStandardOutput().toStdString();
        err_ = process.readAllStandardError().toStdString();
        return process.exitCode();
    }
    // Contents are part of the listing, so overwriting a file under its old name shows up just as
    // a new file does.
    std::string Listing() const {
        std::string names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_.path()))
            names += e.path().filename().string() + ":" + testing_files::Contents(e.path()) + " ";
        return names;
    }

    testing_files::ScratchDir dir_{"qvrtool-page"};
    std::string out_, err_;
};

TEST_F(QvrtoolPageTest, RefusalsSayWhyAndWriteNothing) {
    const QString fixture = QString::fromStdString(kFixtureTemplate);
    const std::string lesson = "lesson.qvr";
    struct Case {
        QStringList arguments;
        std::string err;
    };
    // The last two targets are input files. "./lesson.qvr" is refused though the input is spelled
    // "lesson.qvr", so more than the text of the names is compared; and bad.html as both template
    // and target gets the target's message, not the format message of the third case, so the
    // target is checked first.
    const Case cases[] = {
        // No template in the working folder, none beside the program in the build tree.
        {{"page", "lesson.qvr", "-o", "lesson.html"}, "找不到网页模板 quarnex-page.html\n"},
        {{"page", "lesson.qvr", "-o", "lesson.html", "--template", "absent.html"},
         "failed\n无法打开文件 \"absent.html\": No such file or directory\n"},
        {{"page", "lesson.qvr", "-o", "lesson.html", "--template", "bad.html"},
         "网页模板格式不对\n\"bad.html\" 中应有且只有一个空的实验元素\n"},
        {{"page", "lesson.qvr", "-o", "./lesson.qvr", "--template", fixture},
         "failed\n\"./lesson.qvr\" 是实验文件本身\n"},
        {{"page", "lesson.qvr", "-o", "bad.html", "--template", "bad.html"},
         "failed\n\"bad.html\" 是网页模板本身\n"},
    };
    const std::string before = Listing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(" ").toStdString());
        EXPECT_EQ(Run(c.arguments), 1);
        EXPECT_EQ(out_, "");
        EXPECT_EQ(err_, c.err);
        EXPECT_EQ(Listing(), before);
    }
}

TEST_F(QvrtoolPageTest, WithoutFileOrTargetItShowsTheUsage) {
    for (const QStringList& arguments :
         {QStringList{"page", "lesson.qvr"}, QStringList{"page", "-o", "lesson.html"},
          QStringList{"page", "lesson.qvr", "other.qvr", "-o", "lesson.html"}}) {
        SCOPED_TRACE(arguments.join(" ").toStdString());
        // Code 2 stands for a command line that cannot be followed, 1 in the test before for a
        // request understood but refused.
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_NE(err_.find("qvrtool page FILE.qvr -o OUT.html [--template PATH]"),
                  std::string::npos);
        EXPECT_FALSE(fs::exists(dir_ / "lesson.html"));
    }
}

}  // namespace
}  // namespace quarnex
