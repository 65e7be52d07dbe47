#include "platform/numbers.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace quarnex {
namespace {

constexpr int kSignificantDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

// strtod in the "C" locale, so the separator is a full stop whatever LC_NUMERIC says.
double ParseCDouble(const std::string& s) {
    static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return strtod_l(s.c_str(), nullptr, cLocale);
}

}  // namespace

std::string FloatToStr(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (v == 0) return std::signbit(v) ? "-0" : "0";

    // Round to 15 significant digits first: the rounded exponent decides the notation.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, v);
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

std::string IntToStr(int v) { return std::to_string(v); }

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
