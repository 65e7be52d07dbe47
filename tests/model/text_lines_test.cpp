// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_lines.h"

#include <gtest/gtest.h>

namespace quarnex {
namespace {

struct SplitCase {
    std::string text;
    std::vector<std::string> lines;
};

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, SplitsAtEveryKindOfLineEnd) {
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

using namespace std::string_literals;

// The s suffix keeps the bytes behind an embedded zero, which a plain literal would lose on its
// way into std::string. The expected lines end at that zero: "a\r\nb\0c\r\nd" gives "a" and "b". A
// final line end adds no empty line, while "\r\n" alone is one empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLinesTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\r\n", {"a"}},
                    SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\rb\r", {"a", "b"}},
                    SplitCase{"a\nb\n", {"a", "b"}}, SplitCase{"\r\n", {""}},
                    SplitCase{"a\r\n\r\n", {"a", ""}},
                    // LF then CR is two line ends; only CR LF is one.
                    SplitCase{"a\n\rb", {"a", "", "b"}}, SplitCase{"a\r\r\nb", {"a", "", "b"}},
                    SplitCase{"a\r\nb\0c\r\nd"s, {"a", "b"}}, SplitCase{"\0a"s, {}}));

}  // namespace
}  // namespace quarnex
