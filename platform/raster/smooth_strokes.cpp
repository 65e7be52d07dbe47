// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/smooth_strokes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace quarnex {
namespace {

// `p` blended towards `colour` by k / 256: red and blue in one word, green in another.
inline std::uint32_t Blend(std::uint32_t p, std::uint32_t colour, std::uint32_t k) {
    const std::uint32_t rb =
        ((colour & 0xFF00FFu) * k + (p & 0xFF00FFu) * (256 - k)) >> 8 & 0xFF00FFu;
    const std::uint32_t g = ((colour & 0xFF00u) * k + (p & 0xFF00u) * (256 - k)) >> 8 & 0xFF00u;
    return 0xFF000000u | rb | g;
}

// floor(v) of v taken into [low, high], without a call to the C library (the
// build's baseline has no rounding instruction).
inline int FloorWithin(float v, int low, int high) {
    const float held = std::min(std::max(v, static_cast<float>(low)), static_cast<float>(high));
    const int i = static_cast<int>(held);
    return i - (held < static_cast<float>(i));
}

// The stroke walked along u (the major axis, `majorSize` pixels) with v across (the
// minor axis, `minorSize`): pixel (m, n) is pixels[m * majorStep + n * minorStep].
void Walk(float u0, float v0, float u1, float v1, float width, std::uint32_t colour, int majorSize,
          int minorSize, std::uint32_t* pixels, std::ptrdiff_t majorStep,
          std::ptrdiff_t minorStep) {
    if (u0 > u1) std::swap(u0, u1), std::swap(v0, v1);
    const float du = u1 - u0;
    const float slope = du > 0 ? (v1 - v0) / du : 0;
    // The band across a column: the stroke's width over the cosine of its slope.
    const float half = 0.5f * width * std::sqrt(1 + slope * slope);
    const int first = std::max(0, FloorWithin(u0, -1, majorSize));
    const int last = std::min(majorSize - 1, FloorWithin(u1, -1, majorSize));
    for (int m = first; m <= last; ++m) {
        // The share of the column between the ends, and the band at its middle.
        const float from = std::max(static_cast<float>(m), u0);
        const float to = std::min(static_cast<float>(m + 1), u1);
        const float share = du > 0 ? to - from : 1;
        if (share <= 0) continue;
        const float centre = v0 + (0.5f * (from + to) - u0) * slope;
        const float top = centre - half, bottom = centre + half;
        // The band's first and last rows are covered in part, those between whole.
        const int top0 = FloorWithin(top, -1, minorSize);
        const int bottom0 = FloorWithin(bottom, -1, minorSize);
        const int n0 = std::max(0, top0), n1 = std::min(minorSize - 1, bottom0);
        const float scale = share * 256;
        const auto coverOf = [&](int n) {
            const float covered = top0 == bottom0 ? bottom - top
                                  : n == top0     ? static_cast<float>(n + 1) - top
                                  : n == bottom0  ? bottom - static_cast<float>(n)
                                                  : 1.0f;
            return std::min(static_cast<std::uint32_t>(covered * scale + 0.5f), 256u);
        };
        const std::uint32_t whole = std::min(static_cast<std::uint32_t>(scale + 0.5f), 256u);
        std::uint32_t* p = pixels + m * majorStep + n0 * minorStep;
        for (int n = n0; n <= n1; ++n, p += minorStep) {
            const std::uint32_t k = n == top0 || n == bottom0 ? coverOf(n) : whole;
            *p = k >= 256 ? colour : Blend(*p, colour, k);
        }
    }
}

}  // namespace

void SmoothStroke(const PixelBuffer& buffer, float x0, float y0, float x1, float y1, float width,
                  std::uint32_t pixel) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    if (std::fabs(x1 - x0) >= std::fabs(y1 - y0)) {
        Walk(x0, y0, x1, y1, width, pixel, buffer.width, buffer.height, buffer.pixels, 1,
             buffer.stride);
    } else {
        Walk(y0, x0, y1, x1, width, pixel, buffer.height, buffer.width, buffer.pixels,
             buffer.stride, 1);
    }
}

}  // namespace quarnex
