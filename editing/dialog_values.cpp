// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/dialog_values.h"

#include <cmath>
#include <cstdio>

#include "platform/numbers.h"

namespace quarnex {
namespace {

// Converts between stored single-precision values and the texts shown for them. Coordinates, radii
// and plain singles go through ShortestReadingBack, which accepts a text only if the opposite
// conversion gives the stored value again, so UserXText and PixelX, for example, must change
// together. Angles are rounded instead, so their text need not read back to the same radians.
constexpr long double kPiExtended = 3.141592653589793238462643383279502884L;
constexpr long double kInversePi = 0.31830988618379068395L;

// The length of the line break that starts at `at` in UTF-8 text, 0 when none does.
// CR LF comes before CR, so that it counts as one break.
size_t LineBreakAt(std::string_view utf8, size_t at) {
    static constexpr std::string_view kBreaks[] = {
        "\r\n",          // CR LF
        "\r",            // CR
        "\n",            // LF
        "\v",            // VT
        "\f",            // FF
        "\xC2\x85",      // NEL
        "\xE2\x80\xA8",  // LINE SEPARATOR
        "\xE2\x80\xA9",  // PARAGRAPH SEPARATOR
    };
    const std::string_view rest = utf8.substr(at);
    // Whole sequences are compared because NEL's first byte also begins other characters; a
    // sequence cut off at the end of the text does not match.
    for (std::string_view b : kBreaks)
        if (rest.starts_with(b)) return b.size();
    return 0;
}

}  // namespace

bool IsNumber(std::string_view text) {
    return static_cast<bool>(StrToSingle(text));
}

double NumberOf(std::string_view text) {
    const Conversion<double> value = StrToFloat(text);
    // Unreadable text gives 0, the same as a typed 0, so only an earlier check can tell them
    // apart.
    return value ? *value : 0;
}

std::string SingleText(float v) {
    return ShortestReadingBack(v, [v](double read) { return static_cast<float>(read) == v; });
}

std::string UserXText(float x, const UserFrame& frame) {
    // With origin 100 and scale 2, pixel 215 is 230; one digit gives 200, which reads back as
    // pixel 200, so two digits are needed.
    return ShortestReadingBack((static_cast<double>(x) - frame.originX) * frame.scale,
                               [&](double read) { return PixelX(read, frame) == x; });
}

std::string UserYText(float y, const UserFrame& frame) {
    return ShortestReadingBack((frame.originY - static_cast<double>(y)) * frame.scale,
                               [&](double read) { return PixelY(read, frame) == y; });
}

float PixelX(double userX, const UserFrame& frame) {
    if (frame.scale == 0) return static_cast<float>(frame.originX);
    return static_cast<float>(userX / frame.scale + frame.originX);
}

float PixelY(double userY, const UserFrame& frame) {
    if (frame.scale == 0) return static_cast<float>(frame.originY);
    // User y grows upwards: with origin 200 and scale 2, a typed 100 gives pixel 150.
    return static_cast<float>(frame.originY - userY / frame.scale);
}

std::string SingleLineText(std::string_view utf8) {
    std::string joined;
    joined.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        if (const size_t breakLength = LineBreakAt(utf8, i)) {
            // Breaks are not merged: CR LF followed by LF leaves two spaces.
            joined += ' ';
            i += breakLength;
            continue;
        }
        if (utf8[i] != '\0') joined += utf8[i];
        ++i;
    }
    return joined;
}

std::string DegreesText(float radians) {
    const double degrees = static_cast<double>(radians * 180.0L * kInversePi);
    if (!std::isfinite(degrees)) return FloatToStr(degrees);
    // The largest single in degrees has about 41 digits before the point, well within the buffer.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.3f", degrees);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    // The point stops the zero trimming, so 100.000 becomes 100 and not 1.
    if (text.back() == '.') text.pop_back();
    // A tiny negative angle such as -0.0001 degree prints as -0.000 and is trimmed to -0.
    return text == "-0" ? "0" : text;
}

float RadiansOf(double degrees) {
    return static_cast<float>(degrees * kPiExtended * (1.0L / 180));
}

float PixelRadius(double userLength, const UserFrame& frame, float before) {
    if (frame.scale == 0) return before;
    return static_cast<float>(userLength / std::abs(frame.scale));
}

std::string RadiusText(float pixels, const UserFrame& frame) {
    // Passing `pixels` as the fallback means that with scale 0 the first text tried, 0, is
    // accepted.
    return ShortestReadingBack(
        static_cast<double>(pixels) * std::abs(frame.scale),
        [&](double read) { return PixelRadius(read, frame, pixels) == pixels; });
}

}  // namespace quarnex
