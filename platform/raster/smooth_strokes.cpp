// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/smooth_strokes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/raster/blend.h"

namespace quarnex {
namespace {

// floor(v) of v taken into [low, high], without a call to the C library (the
// build's baseline has no rounding instruction).
inline int FloorWithin(float v, int low, int high) {
    const float held = std::min(std::max(v, static_cast<float>(low)), static_cast<float>(high));
    const int i = static_cast<int>(held);
    return i - (held < static_cast<float>(i));
}

// An axis of the picture: the pixels low .. high - 1 of it that may be drawn, and
// the words from one pixel to the next along it.
struct Axis {
    int low, high;
    std::ptrdiff_t step;
};

// The stroke walked along u (the major axis) with v across (the minor axis): pixel
// (m, n) is pixels[(m - major.low) * major.step + (n - minor.low) * minor.step].
void Walk(float u0, float v0, float u1, float v1, float width, std::uint32_t colour, Axis major,
          Axis minor, std::uint32_t* pixels) {
    if (u0 > u1) std::swap(u0, u1), std::swap(v0, v1);
    const float du = u1 - u0;
    const float slope = du > 0 ? (v1 - v0) / du : 0;
    // The band across a column: the stroke's width over the cosine of its slope.
    const float half = 0.5f * width * std::sqrt(1 + slope * slope);
    int first = std::max(major.low, FloorWithin(u0, major.low - 1, major.high));
    int last = std::min(major.high - 1, FloorWithin(u1, major.low - 1, major.high));
    // Only the columns whose band can reach the rows that may be drawn, and two more
    // on each side, are walked; each column is worked out as it would be among all.
    const double reachLow = minor.low - 1.0 - half, reachHigh = minor.high + 1.0 + half;
    if (slope != 0) {
        double a = (reachLow - v0) / slope + u0, b = (reachHigh - v0) / slope + u0;
        if (a > b) std::swap(a, b);
        first = std::max(first, static_cast<int>(std::max(a, first - 3.0)) - 2);
        last = std::min(last, static_cast<int>(std::min(b, last + 3.0)) + 2);
    } else if (v0 < reachLow || v0 > reachHigh) {
        return;
    }
    for (int m = first; m <= last; ++m) {
        // The share of the column between the ends, and the band at its middle.
        const float from = std::max(static_cast<float>(m), u0);
        const float to = std::min(static_cast<float>(m + 1), u1);
        const float share = du > 0 ? to - from : 1;
        if (share <= 0) continue;
        const float centre = v0 + (0.5f * (from + to) - u0) * slope;
        const float top = centre - half, bottom = centre + half;
        // The band's first and last rows are covered in part, those between whole.
        const int top0 = FloorWithin(top, minor.low - 1, minor.high);
        const int bottom0 = FloorWithin(bottom, minor.low - 1, minor.high);
        const int n0 = std::max(minor.low, top0), n1 = std::min(minor.high - 1, bottom0);
        const float scale = share * 256;
        const auto coverOf = [&](int n) {
            const float covered = top0 == bottom0 ? bottom - top
                                  : n == top0     ? static_cast<float>(n + 1) - top
                                  : n == bottom0  ? bottom - static_cast<float>(n)
                                                  : 1.0f;
            return std::min(static_cast<std::uint32_t>(covered * scale + 0.5f), 256u);
        };
        const std::uint32_t whole = std::min(static_cast<std::uint32_t>(scale + 0.5f), 256u);
        std::uint32_t* p = pixels + (m - major.low) * major.step + (n0 - minor.low) * minor.step;
        for (int n = n0; n <= n1; ++n, p += minor.step) {
            const std::uint32_t k = n == top0 || n == bottom0 ? coverOf(n) : whole;
            *p = k >= 256 ? colour : Blend(*p, colour, k);
        }
    }
}

}  // namespace

void SmoothStroke(const PixelBuffer& buffer, float x0, float y0, float x1, float y1, float width,
                  std::uint32_t pixel, int firstRow) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    const int endRow = firstRow + buffer.height;
    // The band across a column is at most width / sqrt(2) from the line.
    if (std::max(y0, y1) + width < static_cast<float>(firstRow) ||
        std::min(y0, y1) - width > static_cast<float>(endRow))
        return;
    const Axis columns{0, buffer.width, 1}, rows{firstRow, endRow, buffer.stride};
    if (std::fabs(x1 - x0) >= std::fabs(y1 - y0)) {
        Walk(x0, y0, x1, y1, width, pixel, columns, rows, buffer.pixels);
    } else {
        Walk(y0, x0, y1, x1, width, pixel, rows, columns, buffer.pixels);
    }
}

}  // namespace quarnex
