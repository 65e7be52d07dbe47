// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numbers.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace quarnex {
namespace {

constexpr int kSignificantDigits = 15;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// [sign] digits [. digits] [(E|e) [sign] digits], with at least one mantissa digit.
bool IsDecimalNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}

// Made once and never changed or freed: every conversion of the process reads it.
locale_t CLocale() {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return cLocale;
}

// strtod in the "C" locale, so the separator is a full stop whatever LC_NUMERIC says.
double ParseCDouble(const std::string& s) {
    return strtod_l(s.c_str(), nullptr, CLocale());
}

// A positive number as significant digits (no trailing zeros) and the decimal
// exponent of the first: digits "15", exponent -3 is 0.0015.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// `v` (positive) rounded to `precision` significant digits; the C library's
// rounding is exact. The digits are collected whatever the locale's separator.
Decimal Rounded(double v, int precision) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
    const std::string_view text(buf);
    const size_t ePos = text.find('e');
    Decimal d;
    for (char c : text.substr(0, ePos))
        if (IsDigit(c)) d.digits += c;
    d.exponent = std::atoi(buf + ePos + 1);
    return d;
}

void TrimZeros(Decimal& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

// The number one unit in the last digit above `d`, without trailing zeros.
Decimal NextUp(Decimal d) {
    size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    } else {
        ++d.digits[i - 1];
    }
    TrimZeros(d);
    return d;
}

std::string ExponentText(int exponent) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return buf;
}

std::string ScientificText(const Decimal& d) {
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
    return out + ExponentText(d.exponent);
}

// A whole number is written with all its digits, exact, as printf's %.0f does.
std::string FixedText(const Decimal& d, double v) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent >= count - 1) {
        std::string whole(static_cast<size_t>(d.exponent) + 2, '\0');
        whole.resize(static_cast<size_t>(std::snprintf(whole.data(), whole.size(), "%.0f", v)));
        return whole;
    }
    return d.digits.substr(0, static_cast<size_t>(d.exponent) + 1) + '.' +
           d.digits.substr(static_cast<size_t>(d.exponent) + 1);
}

float ReadBack(const Decimal& d) {
    return strtof_l(ScientificText(d).c_str(), nullptr, CLocale());
}

// The digits of `v` (positive, finite) at `precision` that read back as `v`, if
// any: the nearest, or, when that does not, the one above it (just above a power
// of two the numbers that read back as v reach twice as far above it as below).
std::optional<Decimal> ReadingBack(float v, int precision) {
    const Decimal rounded = Rounded(v, precision);
    Decimal nearest = rounded;
    TrimZeros(nearest);
    if (ReadBack(nearest) == v) return nearest;
    Decimal above = NextUp(rounded);
    if (ReadBack(above) == v) return above;
    return std::nullopt;
}

// The fewest digits that read back as `v`, the nearest to it when several of that
// many do. Once some precision has digits that read back, every higher one has:
// the shortest is found by halving the range.
Decimal ShortestDecimal(float v) {
    int low = 1, high = std::numeric_limits<float>::max_digits10;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (ReadingBack(v, middle))
            high = middle;
        else
            low = middle + 1;
    }
    return *ReadingBack(v, low);
}

}  // namespace

std::string FloatToStr(double v) {
    return GeneralText(v, kSignificantDigits);
}

std::string GeneralText(double v, int significantDigits) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (v == 0) return std::signbit(v) ? "-0" : "0";

    // Round to the significant digits first: the rounded exponent decides the notation.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, v);
    std::string_view text(buf);
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t ePos = text.find('e');
    const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    std::string digits;
    for (char c : text.substr(0, ePos))
        if (IsDigit(c)) digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

std::string ShortestText(float v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // The library's own shortest form, without printf or strtof: the same text.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, v);
    return std::string(text, written.ptr);
#else
    return ShortestTextReadingBack(v);
#endif
}

std::string ShortestTextReadingBack(float v) {
    const std::string sign = std::signbit(v) ? "-" : "";
    if (std::isnan(v)) return sign + "nan";
    if (std::isinf(v)) return sign + "inf";
    if (v == 0) return sign + "0";
    const float magnitude = std::fabs(v);
    const Decimal d = ShortestDecimal(magnitude);
    const std::string fixed = FixedText(d, magnitude), scientific = ScientificText(d);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::string IntToStr(int v) {
    return std::to_string(v);
}

namespace {

// 'text' followed by the reason. Built by appending: GCC 12 warns wrongly about
// literal + string at -O2.
std::string QuotedMessage(std::string_view text, std::string_view reason) {
    std::string message = "'";
    message.append(text);
    message += '\'';
    message.append(reason);
    return message;
}

}  // namespace

std::string IntConversionMessage(std::string_view text) {
    return QuotedMessage(text, " is not a valid integer value");
}

std::string FloatConversionMessage(std::string_view text) {
    return QuotedMessage(text, " is not a valid floating point value");
}

Conversion<int> StrToInt(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return {std::nullopt, IntConversionMessage(text)};
    long long magnitude = 0;
    for (char c : s) {
        if (!IsDigit(c)) return {std::nullopt, IntConversionMessage(text)};
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return {std::nullopt, IntConversionMessage(text)};
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max()) return {std::nullopt, IntConversionMessage(text)};
    return {static_cast<int>(value), {}};
}

Conversion<double> StrToFloat(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    if (!IsDecimalNumber(s)) return {std::nullopt, FloatConversionMessage(text)};
    const double value = ParseCDouble(std::string(s));
    if (!std::isfinite(value)) return {std::nullopt, FloatConversionMessage(text)};
    return {value, {}};
}

Conversion<float> StrToSingle(std::string_view text) {
    const Conversion<double> wide = StrToFloat(text);
    if (!wide) return {std::nullopt, wide.error};
    const float value = static_cast<float>(*wide);
    if (!std::isfinite(value)) return {std::nullopt, FloatConversionMessage(text)};
    return {value, {}};
}

}  // namespace quarnex
