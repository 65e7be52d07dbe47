// SPDX-License-Identifier: GPL-3.0-or-later
// From single-precision work-area coordinates to whole pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/portable_math.h"

namespace quarnex {

// Truncation toward zero, as every coordinate handed to the canvas is converted.
// Values beyond the integer range (absurd files) stay at its ends.
inline int Pixel(double v) {
    const float f = static_cast<float>(v);
    if (!(f > -2147483520.0f)) return std::isnan(f) ? 0 : std::numeric_limits<int>::min();
    if (!(f < 2147483520.0f)) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

// A whole-pixel coordinate worked out in 64 bits, held to the int range: a point
// beyond it is as far off the work area as the end it is held at.
inline int ClampedPixel(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

struct ScreenPoint {
    float x, y;
};

// A direction's cosine and sine, worked out once for all the points taken along it.
struct Heading {
    double cos, sin;
};
inline Heading HeadingOf(double angle) {
    const math::SinAndCos sc = math::SinCos(angle);
    return {sc.cos, sc.sin};
}

// The point at distance d from (x, y) in a direction (counter-clockwise, y up).
inline ScreenPoint Toward(float x, float y, double d, Heading h) {
    return {static_cast<float>(x + d * h.cos), static_cast<float>(y - d * h.sin)};
}
inline ScreenPoint Toward(float x, float y, double d, double angle) {
    return Toward(x, y, d, HeadingOf(angle));
}

}  // namespace quarnex
