// SPDX-License-Identifier: GPL-3.0-or-later
// Number text as the program shows, stores and reads it.
//
// FloatToStr writes the general format with 15 significant digits; StrToInt and
// StrToFloat read it back and report failures with the fixed conversion messages
// that the windows show as they stand.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnex {

// The outcome of a text-to-number conversion: a value, or the message naming the text.
template <class T>
struct Conversion {
    std::optional<T> value;
    std::string error;  // empty when value is set

    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
};

// "100", "0.5", "0.100000001490116", "1E-5", "2.5E20".
std::string FloatToStr(double v);

// The same format with `significantDigits` (1 to 17) instead of 15, trailing zeros
// dropped; fixed notation wherever FloatToStr uses it: "400", "0.25", "3.4E38".
std::string GeneralText(double v, int significantDigits);

// The shortest text that reads back as `v`, as std::to_chars writes it without a
// format: the fewest significant digits, the nearest to `v` of that many, in fixed
// or scientific notation, whichever is shorter (fixed on a tie), a whole number
// with all its digits: "0.1", "400", "1e+20", "1.0017912e-05", "123456790528", "-0",
// "inf", "nan". Written by std::to_chars where the library has it for floats, else
// by ShortestTextReadingBack.
std::string ShortestText(float v);

// The same text found with printf and strtof, which round exactly with every C
// library: for the libraries without floating-point to_chars (the page's).
std::string ShortestTextReadingBack(float v);

// Decimal digits with a leading minus sign when negative.
std::string IntToStr(int v);

// Optional leading blanks, an optional sign, decimal digits; fits in 32 bits.
// Failure: "'<text>' is not a valid integer value".
Conversion<int> StrToInt(std::string_view text);

// Decimal number with an optional fraction (full stop) and exponent, blanks around
// it allowed; the decimal separator is a full stop whatever the locale.
// Failure: "'<text>' is not a valid floating point value".
Conversion<double> StrToFloat(std::string_view text);

// StrToFloat rounded to single precision; a value that is not finite as a single
// (overflow such as 1e39) fails with the floating point message.
Conversion<float> StrToSingle(std::string_view text);

std::string IntConversionMessage(std::string_view text);
std::string FloatConversionMessage(std::string_view text);

}  // namespace quarnex
