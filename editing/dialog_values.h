// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the property dialogs show for record values, and the values they
// store for the texts typed: user coordinates for points, degrees for angles. A
// stored value shows as the shortest text that reads back to it exactly, so that an
// unchanged text stores nothing new; angles show rounded to 0.001 degree.
#pragma once

#include <string>
#include <string_view>

#include "engine/user_frame.h"
#include "platform/numbers.h"

namespace quarnex {

// True when `text` reads as a number that a single-precision field can hold.
bool IsNumber(std::string_view text);

// The value of a text that IsNumber accepted.
double NumberOf(std::string_view text);

// The shortest text in the general format near `exact` whose value `readsBack`
// takes for the stored one (17 significant digits when no shorter one does).
template <class ReadsBack>
std::string ShortestReadingBack(double exact, ReadsBack readsBack) {
    for (int digits = 1; digits < 17; ++digits) {
        std::string text = GeneralText(exact, digits);
        if (readsBack(NumberOf(text))) return text;
    }
    return GeneralText(exact, 17);
}

// A stored single-precision value (an index, a focal length) as the shortest text
// that reads back to it: 1.52, not 1.51999998092651.
std::string SingleText(float v);

// User coordinates of a work-area point, (x - originX) * scale and
// (originY - y) * scale, as the shortest text that PixelX (PixelY) takes back to
// the same pixel value: a typed 230 shows as 230 again.
std::string UserXText(float x, const UserFrame& frame);
std::string UserYText(float y, const UserFrame& frame);

// Back to work-area pixels: x = X / scale + originX, y = originY - Y / scale. With
// scale 0 every user point is the origin, so the origin pixel is stored.
float PixelX(double userX, const UserFrame& frame);
float PixelY(double userY, const UserFrame& frame);

// The radius in pixels of a length in the experiment's units, whatever the sign of
// the scale. With scale 0 every length is 0 in those units, and the radius stays
// `before`.
float PixelRadius(double userLength, const UserFrame& frame, float before);
// A radius in the experiment's units, as the shortest text that reads back to it.
std::string RadiusText(float pixels, const UserFrame& frame);

// The text a single-line field (an annotation's text, a font name) stores for what
// was typed or pasted: each line break (CR LF, CR, LF, VT, FF, NEL, U+2028, U+2029)
// becomes one space and NUL is dropped, since an experiment file holds such a
// field on one line. UTF-8 in and out.
std::string SingleLineText(std::string_view utf8);

// Radians as degrees, radians * 180 * (1 / pi), rounded to 0.001 degree with the
// trailing zeros dropped: the single-precision pi / 2 of a vertical line shows as 90.
std::string DegreesText(float radians);

// Degrees typed by the user as radians: degrees * pi * (1 / 180).
float RadiansOf(double degrees);

}  // namespace quarnex
