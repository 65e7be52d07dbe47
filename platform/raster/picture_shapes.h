// SPDX-License-Identifier: GPL-3.0-or-later
// How the canvases that draw the picture again at another scale (the desktop's
// QPainter canvas, the browser's smooth canvas) keep shapes near the picture and
// find where an arc runs.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/raster/box.h"

namespace quarnex {

// How far outside the picture a straight box edge is kept (see HeldNear).
inline constexpr int kEdgeMargin = 16;

// Whether the box's pixels, left..right-1 by top..bottom-1, all lie more than a
// pixel outside the picture of `width` by `height` pixels: nothing drawn in the box
// can show there.
inline bool Misses(const Box& box, int width, int height) {
    return box.right < 0 || box.left > width || box.bottom < 0 || box.top > height;
}

// The box with every edge that lies farther than kEdgeMargin outside the picture
// moved in to that distance; for a box that does not miss it. Straight edges and
// fills show the same: the parts that move lie outside the picture. The result's
// extent fits an int.
inline Box HeldNear(const Box& box, int width, int height) {
    return Box(std::max<std::int64_t>(box.left, -kEdgeMargin),
               std::max<std::int64_t>(box.top, -kEdgeMargin),
               std::min<std::int64_t>(box.right, width + kEdgeMargin),
               std::min<std::int64_t>(box.bottom, height + kEdgeMargin));
}

// The arc of the ellipse through the box's outer pixels' centres, counter-clockwise
// (y up) from the radial through (x1, y1) to the one through (x2, y2), the whole
// ellipse where they coincide: from parametric angle `from` through `sweep`
// degrees, angle t naming the point (rx cos t, ry sin t), which lies on the radial
// of angle a when tan t = tan a * rx / ry.
struct ArcSweep {
    double from, sweep;
};

inline ArcSweep ArcSweepOf(const Box& box, int x1, int y1, int x2, int y2) {
    constexpr double kPi = 3.14159265358979323846;
    const double cx = static_cast<double>(box.left + box.right) / 2;
    const double cy = static_cast<double>(box.top + box.bottom) / 2;
    const auto radial = [&](int x, int y) { return std::atan2(cy - y, x - cx) * (180 / kPi); };
    const double rx = static_cast<double>(box.right - box.left - 1) / 2;
    const double ry = static_cast<double>(box.bottom - box.top - 1) / 2;
    const auto parametric = [&](double degrees) {
        const double a = degrees * (kPi / 180);
        return std::atan2(std::sin(a) * rx, std::cos(a) * ry) * (180 / kPi);
    };
    const double start = radial(x1, y1);
    double span = radial(x2, y2) - start;
    if (span <= 0) span += 360;
    const double from = parametric(start);
    double sweep = parametric(start + span) - from;
    if (sweep <= 0) sweep += 360;
    return {from, sweep};
}

}  // namespace quarnex
