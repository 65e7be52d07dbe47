// SPDX-License-Identifier: GPL-3.0-or-later
// The codec between the file's 8-bit text and UTF-8: our own GB18030 tables give
// what the C library's iconv gives on every character and every code point, so the
// desktop and the browser, which has another C library, read files alike; whole
// texts with broken sequences convert as iconv converts them byte by byte.
#include "platform/text_codec.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/gb18030/codec.h"
#include "tests/support/iconv_reference.h"

namespace quarnex {
namespace {

// One conversion descriptor used call after call.
class Iconv {
  public:
    Iconv(const char* from, const char* to) : cd_(iconv_open(to, from)) {}
    ~Iconv() { iconv_close(cd_); }
    // `input` converted as a whole, or nothing when iconv refuses any of it.
    std::optional<std::string> Whole(std::string_view input) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char out[16];
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        if (iconv(cd_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        return std::string(out, static_cast<std::size_t>(outPtr - out));
    }

  private:
    iconv_t cd_;
};

std::string Utf32(char32_t c) {
    return std::string(reinterpret_cast<const char*>(&c), 4);
}

// What our tables make of exactly these bytes: the code point as UTF-32, or
// nothing when they are not one character.
std::optional<std::string> OursWhole(std::string_view bytes) {
    const gb18030::Decoded d = gb18030::DecodeFirst(bytes);
    if (d.length != bytes.size()) return std::nullopt;
    return Utf32(d.codePoint);
}

TEST(Gb18030, EverySequenceOfOneTwoOrFourBytesDecodesAsIconvDecodesIt) {
    Iconv iconv("GB18030", "UTF-32LE");
    int mismatches = 0;
    auto check = [&](const std::string& bytes) {
        if (OursWhole(bytes) == iconv.Whole(bytes)) return;
        if (++mismatches <= 5) ADD_FAILURE() << testing::PrintToString(bytes);
    };
    for (int b = 0; b < 256; ++b) check(std::string(1, static_cast<char>(b)));
    for (int lead = 0x80; lead <= 0xFF; ++lead)
        for (int trail = 0; trail < 256; ++trail)
            check({static_cast<char>(lead), static_cast<char>(trail)});
    for (int a = 0x81; a <= 0xFE; ++a)
        for (int b = 0x30; b <= 0x39; ++b)
            for (int c = 0x80; c <= 0xFF; ++c)
                for (int d = 0x30; d <= 0x39; ++d)
                    check({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                           static_cast<char>(d)});
    EXPECT_EQ(mismatches, 0);
}

TEST(Gb18030, EveryCodePointEncodesAsIconvEncodesIt) {
    Iconv iconv("UTF-32LE", "GB18030");
    int mismatches = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string ours;
        const std::optional<std::string> theirs = iconv.Whole(Utf32(c));
        const bool encoded = gb18030::Encode(c, ours);
        if (encoded == theirs.has_value() && (!encoded || ours == *theirs)) continue;
        if (++mismatches <= 5) ADD_FAILURE() << std::hex << static_cast<std::uint32_t>(c);
    }
    EXPECT_EQ(mismatches, 0);
}

// Texts with the sequences where C libraries disagree: the last code points of
// Unicode, four-byte sequences beyond it, cut and broken sequences.
const char* const kEdgeTexts[] = {
    "\xE3\x32\x9A\x33",  // U+10FFFD
    "\xE3\x32\x9A\x35",  // U+10FFFF
    "\xE3\x32\x9A\x36",  // beyond Unicode
    "\xFE\x39\xFE\x39",
    "\x84\x31\xA4\x39",  // the last four-byte character below U+10000
    "\x84\x31\xA5\x30",  // the first after it, none
    "\x90\x30\x81\x30",  // U+10000
    "\x8F\x39\xFE\x39",  // just below it, none
    "\x81\x30\x81",
    "\x81\x30",
    "\x81",
    "a\x80z",
    "a\xFF",
    "\xB9\xE2\x81\x30\x81\x30\xFE\x51",
    "\xFE\xFE\xA1\xA1\x81\x7F\x81\x40",
    "\xA6\xD9\xA8\xBC\x81\x35\xF4\x37",
};

TEST(TextCodec, EdgeTextsConvertAsIconvConvertsThem) {
    for (const char* text : kEdgeTexts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        const std::string utf8 = LocalToUtf8(text);
        EXPECT_EQ(utf8, IconvLocalToUtf8(text));
        EXPECT_EQ(Utf8ToLocal(utf8), IconvUtf8ToLocal(utf8));
    }
}

// Random texts, most bytes from the ranges of leads, trails and digits.
std::string RandomText(std::mt19937& random, bool utf8Like) {
    std::uniform_int_distribution<int> length(0, 12), kind(0, 4), byte(0, 255);
    std::string s;
    for (int n = length(random); n > 0; --n) {
        const int k = kind(random);
        int b = byte(random);
        if (utf8Like) {
            if (k == 0) b = 0x80 | (b & 0x3F);
            if (k == 1) b = 0xE0 | (b & 0x0F);
            if (k == 2) b = 0xC0 | (b & 0x1F);
            if (k == 3) b = 0xF0 | (b & 0x07);
        } else {
            if (k == 0) b = 0x30 + b % 10;
            if (k == 1 || k == 2) b = 0x81 + b % 126;
        }
        s += static_cast<char>(b);
    }
    return s;
}

TEST(TextCodec, RandomTextsConvertAsIconvConvertsThem) {
    std::mt19937 random(20270103);
    for (int i = 0; i < 200000; ++i) {
        const std::string local = RandomText(random, false);
        ASSERT_EQ(LocalToUtf8(local), IconvLocalToUtf8(local)) << testing::PrintToString(local);
        const std::string utf8 = RandomText(random, true);
        ASSERT_EQ(Utf8ToLocal(utf8), IconvUtf8ToLocal(utf8)) << testing::PrintToString(utf8);
    }
}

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
                    // Each byte that starts no character is a character of its own.
                    LeadingCase{"LeadByteBeforeABlank", "\x81 x", 2, "\x81 "},
                    LeadingCase{"HalfAFourByteSequence", "\x81\x30zz", 2, "\x81\x30"},
                    LeadingCase{"FourBytesBeyondUnicode", "\xE3\x32\x9A\x36", 2, "\xE3\x32"},
                    LeadingCase{"LeadByteAtTheEnd", "a\xB9", 2, "a\xB9"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quarnex
