// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command lines: what it opens, and where it ends at once.
#include "editor/editor_command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/command_line_cases.h"

namespace quarnex {
namespace {

using testing_programs::CommandLineCase;
using testing_programs::Stream;

// What ReadEditorCommandLine makes of argv, as the bytes main() hands it.
struct Reading {
    const char* name;
    std::vector<std::string> argv;
    std::optional<int> exitCode;
    std::string file;
};

void PrintTo(const Reading& row, std::ostream* os) {
    *os << row.name;
}

class EditorCommandLineReadingTest : public testing::TestWithParam<Reading> {};

TEST_P(EditorCommandLineReadingTest, OpensTheFileOrEnds) {
    std::vector<std::string> arguments = GetParam().argv;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    std::ostringstream out, err;
    const EditorStart start =
        ReadEditorCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    EXPECT_EQ(start.exitCode, GetParam().exitCode) << err.str();
    EXPECT_EQ(start.file, GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EditorCommandLineReadingTest,
    testing::Values(
        Reading{"NoFile", {"raybench"}, std::nullopt, ""},
        Reading{"AFile", {"raybench", "光路 1.qvr"}, std::nullopt, "光路 1.qvr"},
        // A name in the legacy encoding, not UTF-8, arrives byte for byte.
        Reading{"AFileNameNotInUtf8", {"raybench", "\xb9\xe2.qvr"}, std::nullopt, "\xb9\xe2.qvr"},
        Reading{"AFileNamedLikeAnOption", {"raybench", "--", "--help"}, std::nullopt, "--help"},
        Reading{"VersionWithAFile", {"raybench", "a.qvr", "--version"}, 0, ""},
        Reading{"TwoFiles", {"raybench", "a.qvr", "b.qvr"}, 2, ""},
        Reading{"UnknownOption", {"raybench", "--open", "a.qvr"}, 2, ""}),
    testing_programs::NameOf<Reading>);

using EditorCommandLineTest = testing::TestWithParam<CommandLineCase>;

TEST_P(EditorCommandLineTest, EndsAtOnceWithItsCodeAndTextWhereTheRowSays) {
    testing_programs::ExpectEndedAsTheRowSays(
        testing_programs::RunProgram(RAYBENCH_PATH, GetParam().arguments), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EditorCommandLineTest,
    testing::Values(
        CommandLineCase{
            "Help", {"--help"}, 0, Stream::kOut, "Usage: " RAYBENCH_PATH " [options] [FILE]\n"},
        CommandLineCase{
            "Version", {"--version"}, 0, Stream::kOut, "raybench " QUARNEX_RELEASE "\n"},
        // Qt's own options come out before the editor reads the rest.
        CommandLineCase{"VersionAfterQtOptions",
                        {"-reverse", "-style", "fusion", "--version"},
                        0,
                        Stream::kOut,
                        "raybench " QUARNEX_RELEASE "\n"},
        // Not a file named "--help.qvr" that cannot be opened.
        CommandLineCase{"UnknownOption",
                        {"--help.qvr"},
                        2,
                        Stream::kErr,
                        "raybench: Unknown option 'help.qvr'.\nUsage: "},
        CommandLineCase{"TwoFiles",
                        {"a.qvr", "b.qvr"},
                        2,
                        Stream::kErr,
                        "raybench: Too many arguments.\nUsage: "}),
    testing_programs::NameOf<CommandLineCase>);

// Printing the help or the version opens no window, so it needs no display.
TEST(EditorCommandLine, HelpAndVersionWithoutADisplay) {
    for (const char* option : {"--help", "-v"}) {
        SCOPED_TRACE(option);
        const auto finished = testing_programs::RunWithoutADisplay(RAYBENCH_PATH, {option});
        EXPECT_TRUE(finished.normalExit);
        EXPECT_EQ(finished.exitCode, 0) << finished.err;
        EXPECT_NE(finished.out, "");
    }
}

}  // namespace
}  // namespace quarnex
