// SPDX-License-Identifier: GPL-3.0-or-later
// The codec between the file's 8-bit text and UTF-8: where its characters begin
// and end.
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnex {
namespace {

struct LeadingCase {
    const char* name;
    std::string local;
    std::size_t count;
    std::string leading;
};

class LeadingLocalCharactersTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingLocalCharactersTest, CutsBetweenCharacters) {
    EXPECT_EQ(LeadingLocalCharacters(GetParam().local, GetParam().count), GetParam().leading);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingLocalCharactersTest,
    testing::Values(LeadingCase{"ShorterIsWhole", "ab", 5, "ab"},
                    LeadingCase{"Ascii", "abc", 2, "ab"},
                    LeadingCase{"TwoByteCharacters", "\xB9\xE2\xCF\xDF", 1, "\xB9\xE2"},
                    LeadingCase{"FourByteCharacter", "\x81\x30\x81\x30z", 1, "\x81\x30\x81\x30"},
                    // Each byte of an invalid sequence is a character of its own.
                    LeadingCase{"LeadByteBeforeABlank", "\x81 x", 2, "\x81 "},
                    LeadingCase{"HalfAFourByteSequence", "\x81\x30zz", 2, "\x81\x30"},
                    LeadingCase{"LeadByteAtTheEnd", "a\xB9", 2, "a\xB9"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quarnex
