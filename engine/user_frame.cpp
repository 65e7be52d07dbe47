// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/user_frame.h"

#include <cstdint>

namespace quarnex {

int TruncToPixel(double v) {
    constexpr double kLimit = 1e9;
    // NaN fails every comparison, so the negated test sends it to the lower limit; casting NaN or
    // an out-of-range double to int is undefined behaviour.
    if (!(v > -kLimit)) return static_cast<int>(-kLimit);  // also NaN
    if (v > kLimit) return static_cast<int>(kLimit);
    return static_cast<int>(v);
}

PointF UserFrame::ToUser(float x, float y) const {
    // With origin (400, 300) and scale 2, the pixel (410, 290) becomes (20, 20).
    return {static_cast<float>((static_cast<double>(x) - originX) * scale),
            static_cast<float>((originY - static_cast<double>(y)) * scale)};
}

PointF UserFrame::ToUserWhole(int x, int y) const {
    // The difference of two ints stays below 2^32 in size and scale within 2^31, so the 64-bit
    // product cannot overflow.
    const std::int64_t ux = (static_cast<std::int64_t>(x) - originX) * scale;
    const std::int64_t uy = (static_cast<std::int64_t>(originY) - y) * scale;
    return {static_cast<float>(ux), static_cast<float>(uy)};
}

PointF UserFrame::ToPixel(PointF p) const {
    if (scale == 0) return {static_cast<float>(originX), static_cast<float>(originY)};
    return {p.x / static_cast<float>(scale) + static_cast<float>(originX),
            static_cast<float>(originY) - p.y / static_cast<float>(scale)};
}

}  // namespace quarnex
