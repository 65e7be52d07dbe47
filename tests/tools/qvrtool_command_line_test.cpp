// SPDX-License-Identifier: GPL-3.0-or-later
// qvrtool's command lines: help and version on standard output, a command line it
// cannot follow on standard error with the usage, each command as before.
#include <gtest/gtest.h>

#include <string>

#include "model/experiment_file.h"
#include "tests/support/command_line_cases.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

using testing_programs::CommandLineCase;
using testing_programs::Stream;

using QvrtoolCommandLineTest = testing::TestWithParam<CommandLineCase>;

// kFile in a row stands for a saved empty experiment.
const QString kFile = "<experiment>";

TEST_P(QvrtoolCommandLineTest, EndsWithItsCodeAndTextWhereTheRowSays) {
    testing_files::ScratchDir dir("qvrtool-command-line");
    const std::string experiment = (dir / "empty.qvr").string();
    ASSERT_TRUE(SaveExperiment(WorkAreaState{}, experiment).ok);
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(kFile, QString::fromStdString(experiment));
    testing_programs::ExpectEndedAsTheRowSays(testing_programs::RunProgram(QVRTOOL_PATH, arguments),
                                              GetParam());
}

const std::string kUsageStart = "usage: qvrtool check FILE.qvr\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, QvrtoolCommandLineTest,
    testing::Values(
        CommandLineCase{"Help", {"--help"}, 0, Stream::kOut, kUsageStart},
        CommandLineCase{"ShortHelp", {"-h"}, 0, Stream::kOut, kUsageStart},
        CommandLineCase{
            "HelpOfACommand", {"render", kFile, "--help"}, 0, Stream::kOut, kUsageStart},
        CommandLineCase{"Version", {"--version"}, 0, Stream::kOut, "qvrtool " QUARNEX_RELEASE "\n"},
        CommandLineCase{
            "ShortVersion", {"check", "-v"}, 0, Stream::kOut, "qvrtool " QUARNEX_RELEASE "\n"},
        // An unknown option is no file name: nothing is opened.
        CommandLineCase{"UnknownOption",
                        {"check", "--help-me"},
                        2,
                        Stream::kErr,
                        "qvrtool: Unknown option 'help-me'.\n" + kUsageStart},
        CommandLineCase{"OptionOfAnotherCommand",
                        {"check", kFile, "--angles"},
                        2,
                        Stream::kErr,
                        "qvrtool: Unknown option 'angles'.\n" + kUsageStart},
        CommandLineCase{"UnknownOptionOfRender",
                        {"render", kFile, "-o", "/tmp/never.png", "--angle"},
                        2,
                        Stream::kErr,
                        "qvrtool: Unknown option 'angle'.\n" + kUsageStart},
        // The mistakes qvrtool answered before with the usage alone still are.
        CommandLineCase{"NoCommand", {}, 2, Stream::kErr, kUsageStart},
        CommandLineCase{"TwoFiles", {"trace", kFile, kFile}, 2, Stream::kErr, kUsageStart},
        CommandLineCase{"RenderWithoutOutput", {"render", kFile}, 2, Stream::kErr, kUsageStart},
        // After "--" a name that looks like an option is a file's.
        CommandLineCase{"FileNamedLikeAnOption",
                        {"check", "--", "--help"},
                        1,
                        Stream::kErr,
                        "无法打开文件 \"--help\": "},
        CommandLineCase{"Check", {"check", kFile}, 0, Stream::kOut, "{"},
        CommandLineCase{"Trace", {"trace", kFile}, 0, Stream::kOut, "{"}),
    testing_programs::NameOf<CommandLineCase>);

}  // namespace
}  // namespace quarnex
