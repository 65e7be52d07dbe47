// SPDX-License-Identifier: GPL-3.0-or-later
// The player's command lines, and so every generated program's: help and version on
// standard output, a mistake on standard error, and Qt's own options left to Qt.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "exporting/generate_executable.h"
#include "model/experiment_file.h"
#include "player/self_test.h"
#include "tests/support/command_line_cases.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

using testing_programs::CommandLineCase;
using testing_programs::Stream;

using PlayerCommandLineTest = testing::TestWithParam<CommandLineCase>;

TEST_P(PlayerCommandLineTest, EndsAtOnceWithItsCodeAndTextWhereTheRowSays) {
    testing_programs::ExpectEndedAsTheRowSays(
        testing_programs::RunProgram(QUARNEX_PLAYER_PATH, GetParam().arguments), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerCommandLineTest,
    testing::Values(
        CommandLineCase{"Help", {"--help"}, 0, Stream::kOut, "Usage: "},
        CommandLineCase{"ShortHelp", {"-h"}, 0, Stream::kOut, "Usage: "},
        CommandLineCase{"Version", {"--version"}, 0, Stream::kOut, "quarnex " QUARNEX_RELEASE "\n"},
        // Qt's own options come out before the player reads the rest.
        CommandLineCase{"VersionAfterQtOptions",
                        {"-style", "fusion", "-platform", "offscreen", "-v"},
                        0,
                        Stream::kOut,
                        "quarnex " QUARNEX_RELEASE "\n"},
        CommandLineCase{
            "UnknownOption", {"--run"}, 2, Stream::kErr, "quarnex: Unknown option 'run'.\nUsage: "},
        CommandLineCase{
            "AFileName", {"lens.qvr"}, 2, Stream::kErr, "quarnex: Too many arguments.\nUsage: "}),
    testing_programs::NameOf<CommandLineCase>);

TEST(PlayerCommandLine, HelpAllListsQtsOptionsToo) {
    const auto finished = testing_programs::RunProgram(QUARNEX_PLAYER_PATH, {"--help-all"});
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_NE(finished.out.find("--platform"), std::string::npos) << finished.out;
    EXPECT_EQ(finished.err, "");
}

// Printing the help or the version opens no window, so it needs no display.
TEST(PlayerCommandLine, HelpAndVersionWithoutADisplay) {
    for (const char* option : {"-h", "--help-all", "--version"}) {
        SCOPED_TRACE(option);
        const auto finished = testing_programs::RunWithoutADisplay(QUARNEX_PLAYER_PATH, {option});
        EXPECT_TRUE(finished.normalExit);
        EXPECT_EQ(finished.exitCode, 0) << finished.err;
        EXPECT_NE(finished.out, "");
    }
}

// A generated program started as pupils start it, without arguments, and with Qt's
// options: it shows its experiment either way.
TEST(GeneratedProgramCommandLine, ShowsItsExperimentWithoutArgumentsAndWithQtsOptions) {
    testing_files::ScratchDir dir("player-command-line");
    const std::string experiment = (dir / "empty.qvr").string();
    ASSERT_TRUE(SaveExperiment(WorkAreaState{}, experiment).ok);
    const std::string program = (dir / "lesson").string();
    ASSERT_EQ(GenerateExecutable(QUARNEX_PLAYER_PATH, experiment, program), "");
    const QString report = QString::fromStdString((dir / "report.json").string());
    QProcessEnvironment selfTest;
    selfTest.insert(kSelfTestVariable, report);
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"-platform", "offscreen", "-style", "fusion"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QFile::remove(report);
        const auto finished =
            testing_programs::RunProgram(QString::fromStdString(program), arguments, selfTest);
        EXPECT_EQ(finished.exitCode, 0) << finished.err;
        QFile file(report);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QJsonDocument::fromJson(file.readAll()).object()["loaded"].toBool());
    }
}

}  // namespace
}  // namespace quarnex
