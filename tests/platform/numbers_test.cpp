// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "tests/support/skip_or_fail.h"

namespace quarnex {
namespace {

// Checks the conversions between numbers and text in both directions. Tables of examples feed the
// parameterised tests, while loops over random or systematically chosen floats compare the results
// with the original bits or with std::to_chars. The reading functions return a Conversion that is
// tested as a bool before its value is used; on failure its error quotes the offending text. The
// random loops use fixed seeds, so a failure comes back on the next run.
struct FloatText {
    double value;
    const char* text;
};

class FloatToStrTest : public testing::TestWithParam<FloatText> {};

TEST_P(FloatToStrTest, WritesGeneralFormatWithFifteenDigits) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

// Floats widen to double first, so 15 digits show their rounding: 0.1f gives 0.100000001490116.
// Plain notation holds for 123456789012345 and 0.0001; 1e15 and 1e-5 switch to an exponent,
// written without a plus sign or padding zeros. 999999999999999.9 must be rounded before the
// notation is chosen, since only the carry brings it to 1E15.
INSTANTIATE_TEST_SUITE_P(
    Examples, FloatToStrTest,
    testing::Values(FloatText{100, "100"}, FloatText{0.5, "0.5"}, FloatText{0, "0"},
                    FloatText{-12, "-12"}, FloatText{0.1f, "0.100000001490116"},
                    FloatText{1.1f, "1.10000002384186"},
                    FloatText{static_cast<float>(M_PI / 3), "1.04719758033752"},
                    FloatText{1e-5, "1E-5"}, FloatText{2.5e20, "2.5E20"},
                    FloatText{0.0001, "0.0001"}, FloatText{-0.00012345, "-0.00012345"},
                    FloatText{123456789012345.0, "123456789012345"}, FloatText{1e15, "1E15"},
                    FloatText{-1.5e-7, "-1.5E-7"},
                    // Rounding to 15 digits carries into a new leading digit.
                    FloatText{999999999999999.9, "1E15"}, FloatText{0.99999999999999999, "1"},
                    FloatText{1.4e-45f, "1.40129846432482E-45"}));

TEST(FloatToStr, IgnoresTheLocaleDecimalSeparator) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that the query returned.
    const std::string saved = old ? old : "C";
    // A failed setlocale leaves the locale as it was, so nothing needs restoring on this path.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) SKIP_OR_FAIL("no German locale here");
    // German writes 0,5, so a conversion that followed the locale would fail here. EXPECT rather
    // than ASSERT lets a mismatch still reach the restoring call below.
    EXPECT_EQ(FloatToStr(0.5), "0.5");
    EXPECT_EQ(*StrToFloat("0.5"), 0.5);
    // The locale belongs to the whole process; left German, it would leak into the tests that run
    // afterwards.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FloatToStr, SingleValuesReadBackBitForBit) {
    std::mt19937 random(20261220);
    std::uniform_int_distribution<std::uint32_t> bits;
    int checked = 0;
    while (checked < 20000) {
        const std::uint32_t pattern = bits(random);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        // A pattern with all exponent bits set, about one in 256, is an infinity or NaN. It is
        // passed over without counting towards the 20000.
        if (!std::isfinite(value)) continue;
        const Conversion<float> back = StrToSingle(FloatToStr(value));
        ASSERT_TRUE(back) << FloatToStr(value);
        std::uint32_t backPattern;
        std::memcpy(&backPattern, &*back, sizeof backPattern);
        // Bits are compared rather than values, because == would take 0 and -0 for the same.
        ASSERT_EQ(backPattern, pattern) << FloatToStr(value);
        ++checked;
    }
}

// What std::to_chars writes without a format, where the C++ library has it.
template <class T>
std::string ToChars(T v) {
    char text[64];
    // std::to_chars writes no terminating zero; the returned ptr marks the end of the text. 64
    // characters are more than the shortest form of a float needs.
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// The page's path (printf and strtof) gives the text the desktop's std::to_chars
// gives.
class ShortestTextTest : public testing::TestWithParam<float> {};

// Comparing texts rather than numbers lets NaN be checked too, which never equals itself.
TEST_P(ShortestTextTest, WritesWhatToCharsWrites) {
    EXPECT_EQ(ShortestTextReadingBack(GetParam()), ToChars(GetParam()));
}

// Both notations and where they change, whole numbers past the float's digits,
// powers of two (whose upper neighbour lies farther away than the lower), the
// extremes and the values that are not finite.
INSTANTIATE_TEST_SUITE_P(Examples, ShortestTextTest,
                         testing::Values(0.0f, -0.0f, 1.0f, 400.0f, 0.1f, -0.1f, 0.3f, 1e9f, 1e10f,
                                         123456789012.0f, 1e20f, 1.5e21f, 1e-5f, 1.0017912e-05f,
                                         0.001f, 0.0001f, 8.0f, 0.125f, std::ldexp(1.0f, -30),
                                         std::ldexp(1.0f, 60), std::ldexp(1.0f, 90),
                                         std::ldexp(1.0f, -149), std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::min(),
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity(),
                                         std::numeric_limits<float>::quiet_NaN()));

TEST(ShortestTextReadingBack, WritesWhatToCharsWritesForAnyBits) {
    std::mt19937 random(20240616);
    for (int i = 0; i < 100000; ++i) {
        // The generator yields all 32 bits, and nothing is filtered out: subnormals, infinities
        // and NaNs are compared as well.
        const std::uint32_t pattern = random();
        float v;
        std::memcpy(&v, &pattern, sizeof v);
        ASSERT_EQ(ShortestTextReadingBack(v), ToChars(v)) << std::hex << pattern;
    }
}

// Every power of two a float holds, and the float on either side of it.
TEST(ShortestTextReadingBack, WritesWhatToCharsWritesAroundPowersOfTwo) {
    constexpr float kUp = std::numeric_limits<float>::infinity();
    // From the smallest subnormal, 2^-149, whose lower neighbour is 0, to 2^127, the largest power
    // of two in range, whose upper neighbour is still finite.
    for (int e = -149; e <= 127; ++e) {
        const float power = std::ldexp(1.0f, e);
        for (float v : {std::nextafter(power, 0.0f), power, std::nextafter(power, kUp)}) {
            ASSERT_EQ(ShortestTextReadingBack(v), ToChars(v)) << e;
        }
    }
}

// For a refused text, value is a mere filler that the test doesn't read.
struct IntCase {
    const char* text;
    bool ok;
    int value;
};

class StrToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTest, ConvertsOrNamesTheText) {
    const IntCase& c = GetParam();
    const Conversion<int> result = StrToInt(c.text);
    // ASSERT ends the test here on a mismatch, so a failed result is never dereferenced below.
    ASSERT_EQ(static_cast<bool>(result), c.ok) << c.text;
    if (c.ok)
        EXPECT_EQ(*result, c.value);
    else
        EXPECT_EQ(result.error,
                  std::string("'").append(c.text).append("' is not a valid integer value"));
}

// Leading spaces are accepted but trailing ones refused. 2147483648, one past the largest int,
// must fail rather than wrap round to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrToIntTest,
    testing::Values(IntCase{"0", true, 0}, IntCase{"255", true, 255}, IntCase{"-12", true, -12},
                    IntCase{"+7", true, 7}, IntCase{"  42", true, 42},
                    IntCase{"2147483647", true, 2147483647},
                    IntCase{"-2147483648", true, std::numeric_limits<int>::min()},
                    IntCase{"2147483648", false, 0}, IntCase{"99999999999999999999", false, 0},
                    IntCase{"", false, 0}, IntCase{"-", false, 0}, IntCase{"2.9", false, 0},
                    IntCase{"12 ", false, 0}, IntCase{"1e3", false, 0}, IntCase{"abc", false, 0}));

struct FloatCase {
    const char* text;
    bool ok;
    double value;
};

class StrToFloatTest : public testing::TestWithParam<FloatCase> {};

// Values are compared exactly, without a tolerance, so the text must convert to the same double as
// the compiler's literal.
TEST_P(StrToFloatTest, ConvertsOrNamesTheText) {
    const FloatCase& c = GetParam();
    const Conversion<double> result = StrToFloat(c.text);
    ASSERT_EQ(static_cast<bool>(result), c.ok) << c.text;
    if (c.ok)
        EXPECT_EQ(*result, c.value);
    else
        EXPECT_EQ(result.error,
                  std::string("'").append(c.text).append("' is not a valid floating point value"));
}

// Unlike StrToInt, this accepts spaces on both sides. Hexadecimal, inf and NAN are refused
// although strtod would take them, and so are a decimal comma and 1e400, which lies beyond the
// range of double.
INSTANTIATE_TEST_SUITE_P(Cases, StrToFloatTest,
                         testing::Values(FloatCase{"2.9", true, 2.9}, FloatCase{"-0.5", true, -0.5},
                                         FloatCase{"1E-5", true, 1e-5},
                                         FloatCase{"2.5e20", true, 2.5e20},
                                         FloatCase{".5", true, 0.5}, FloatCase{"5.", true, 5.0},
                                         FloatCase{" 3 ", true, 3.0}, FloatCase{"+1", true, 1.0},
                                         FloatCase{"", false, 0}, FloatCase{"0,5", false, 0},
                                         FloatCase{"1e", false, 0}, FloatCase{"e5", false, 0},
                                         FloatCase{"0x10", false, 0}, FloatCase{"inf", false, 0},
                                         FloatCase{"NAN", false, 0}, FloatCase{"1e400", false, 0},
                                         FloatCase{"1.2.3", false, 0}));

// The largest float is about 3.4028e38, so 3.4e38 just fits. 1e39 would fit a double, yet it is
// refused with the same message as malformed text instead of becoming infinity.
TEST(StrToSingle, RefusesValuesBeyondSinglePrecision) {
    EXPECT_TRUE(StrToSingle("3.4e38"));
    const Conversion<float> overflow = StrToSingle("1e39");
    ASSERT_FALSE(overflow);
    EXPECT_EQ(overflow.error, "'1e39' is not a valid floating point value");
    EXPECT_EQ(*StrToSingle("0.1"), 0.1f);
}

}  // namespace
}  // namespace quarnex
