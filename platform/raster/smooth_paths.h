// SPDX-License-Identifier: GPL-3.0-or-later
// The paths the smooth view strokes, on the desktop and in the browser alike: a
// line as the raster steps it, dash by dash, and a curve as short straight pieces.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/raster/dashes.h"

namespace quarnex {

// The raster covers a line's pixels step by step along its longer axis, the first
// pixel and not the last, each step on or off by the pen's pattern: each run of
// steps that shows is a stroke from half a step before its first centre to half a
// step before the centre after its last. Calls stroke(ax, ay, bx, by) for each, in
// picture pixels, looking only at the steps whose pixels lie in the picture of
// `width` by `height` pixels.
template <class Stroke>
void ForEachShownRun(int x0, int y0, int x1, int y1, int width, int height, Dashes dashes,
                     Stroke stroke) {
    const double dx = static_cast<double>(x1) - x0;
    const double dy = static_cast<double>(y1) - y0;
    const double major = std::max(std::abs(dx), std::abs(dy));
    if (major == 0) return;
    const double stepX = dx / major, stepY = dy / major;
    double low = 0, high = major;
    const auto keepWithin = [&](double origin, double delta, double lowest, double highest) {
        if (delta == 0) {
            if (origin < lowest || origin > highest) high = -1;
            return;
        }
        double a = (lowest - origin) / delta, b = (highest - origin) / delta;
        if (a > b) std::swap(a, b);
        low = std::max(low, a), high = std::min(high, b);
    };
    keepWithin(x0, stepX, -0.5, width - 0.5);
    keepWithin(y0, stepY, -0.5, height - 0.5);
    if (high < low) return;
    const std::int64_t first = static_cast<std::int64_t>(std::max(0.0, std::floor(low)));
    const std::int64_t end =
        static_cast<std::int64_t>(std::min(major, std::ceil(high) + 1));  // steps < end
    const auto run = [&](std::int64_t a, std::int64_t b) {
        const double from = static_cast<double>(a) - 0.5, to = static_cast<double>(b) - 0.5;
        stroke(x0 + stepX * from, y0 + stepY * from, x0 + stepX * to, y0 + stepY * to);
    };
    if (dashes.Solid()) {
        if (first < end) run(first, end);
        return;
    }
    std::int64_t runStart = -1;
    for (std::int64_t i = first; i < end; ++i) {
        const bool on = dashes.Draws(i);
        if (on && runStart < 0) runStart = i;
        if (!on && runStart >= 0) run(runStart, i), runStart = -1;
    }
    if (runStart >= 0) run(runStart, end);
}

// The curve of the ellipse of centre (cx, cy) and semi-axes rx, ry from parametric
// angle `from` through `sweep` degrees (counter-clockwise, y up), in picture pixels,
// as straight pieces at most three device pixels long at `scale` device pixels a
// picture pixel: piece(ax, ay, bx, by) for each, in device pixels, the picture
// pixel (x, y) centred on ((x + 0.5) scale, (y + 0.5) scale).
template <class Piece>
void ForEachCurvePiece(double cx, double cy, double rx, double ry, double from, double sweep,
                       double scale, Piece piece) {
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    const double turn = sweep * kRadiansPerDegree, start = from * kRadiansPerDegree;
    const int pieces = std::clamp(
        static_cast<int>(std::ceil(std::fabs(turn) * std::max(rx, ry) * scale / 3)), 4, 8192);
    const auto at = [&](int i, double& x, double& y) {
        const double t = start + turn * i / pieces;
        x = (cx + rx * std::cos(t) + 0.5) * scale;
        y = (cy - ry * std::sin(t) + 0.5) * scale;
    };
    double ax, ay;
    at(0, ax, ay);
    for (int i = 1; i <= pieces; ++i) {
        double bx, by;
        at(i, bx, by);
        piece(ax, ay, bx, by);
        ax = bx, ay = by;
    }
}

}  // namespace quarnex
