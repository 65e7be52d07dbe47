// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/boundary_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/angles.h"
#include "engine/run_tables.h"
#include "numeric/portable_math.h"

namespace quarnex {
namespace {

// Boundaries and beam starts up to this far from the origin can use the grid.
constexpr double kFarthestReach = 1e5;
// At least this reach, so that a beam from anywhere in the work area (at every
// scale a frame offers) can use a grid of small boundaries.
constexpr double kLeastReach = 1000;
// The margin, as a share of the reach: far more than the rounding of a point that
// a beam meets (a few float steps of the reach) and of the cells' own arithmetic.
constexpr double kMarginOfReach = 1e-3;
// About this many cells for each boundary.
constexpr double kCellsPerBoundary = 2;

struct Box {
    double xLow, xHigh, yLow, yHigh;

    void Take(double x, double y) {
        xLow = std::min(xLow, x), xHigh = std::max(xHigh, x);
        yLow = std::min(yLow, y), yHigh = std::max(yHigh, y);
    }
};

constexpr Box kEmpty{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};

// The points of an arc's circle whose direction from the centre OnArc takes: from
// fromAngle to toAngle, and where fromAngle is negative also from fromAngle + 2 pi
// to a whole turn (the directions it measures lie between 0 and a whole turn).
Box BoxOfArc(const Arc& a) {
    const double r = std::fabs(a.radius);
    const double wholeTurn = static_cast<float>(kTwoPi);  // the largest direction
    struct Stretch {
        double from, to;
    } stretches[] = {{std::max<double>(a.fromAngle, 0), std::min<double>(a.toAngle, wholeTurn)},
                     {a.fromAngle < 0 ? a.fromAngle + kTwoPi : HUGE_VAL, wholeTurn}};
    Box box = kEmpty;
    for (const Stretch& s : stretches) {
        if (!(s.from <= s.to)) continue;
        const auto take = [&](double angle) {
            const math::SinAndCos direction = math::SinCos(angle);
            box.Take(a.cx + r * direction.cos, a.cy + r * direction.sin);
        };
        take(s.from), take(s.to);
        for (int quarter = 0; quarter <= 4; ++quarter) {
            const double angle = quarter * kHalfPi;
            if (s.from < angle && angle < s.to) take(angle);
        }
    }
    return box;
}

// Where boundary k can be met: a straight one between its ends, an arc on its
// part of the circle. NaN or empty where nothing can be met: IntersectSegment bounds
// its points between the ends, a NaN circle gives NaN points, and NaN angles take
// no direction.
Box BoxOf(const BoundaryTable& boundaries, int k) {
    if (k < boundaries.straightCount) {
        const Boundary& s = boundaries.item[k];
        return {std::min(s.x1, s.x2), std::max(s.x1, s.x2), std::min(s.y1, s.y2),
                std::max(s.y1, s.y2)};
    }
    return BoxOfArc(boundaries.arc[k - boundaries.straightCount]);
}

bool MetNowhere(const Box& b) {
    return !(b.xLow <= b.xHigh && b.yLow <= b.yHigh);
}

}  // namespace

void LayOutGrid(BoundaryTable& boundaries) {
    BoundaryGrid& grid = boundaries.grid;
    grid.usable = false;

    std::array<Box, kBoundaryCapacity> boxes;
    Box all = kEmpty;
    int listed = 0;
    for (int k = 0; k < boundaries.count; ++k) {
        boxes[k] = BoxOf(boundaries, k);
        if (MetNowhere(boxes[k])) continue;
        all.Take(boxes[k].xLow, boxes[k].yLow);
        all.Take(boxes[k].xHigh, boxes[k].yHigh);
        ++listed;
    }
    const double farthest = std::max(
        {std::fabs(all.xLow), std::fabs(all.xHigh), std::fabs(all.yLow), std::fabs(all.yHigh)});
    // Infinite ends fail the test too.
    if (listed == 0 || !(farthest <= kFarthestReach)) return;

    grid.reach = std::max(farthest, kLeastReach);
    const double margin = kMarginOfReach * grid.reach;
    grid.x0 = all.xLow - margin;
    grid.y0 = all.yLow - margin;
    const double width = all.xHigh + margin - grid.x0, height = all.yHigh + margin - grid.y0;
    const double cell = std::sqrt(width * height / (kCellsPerBoundary * listed));
    grid.columns = std::clamp(static_cast<int>(std::ceil(width / cell)), 1, BoundaryGrid::kMaxSide);
    grid.rows = std::clamp(static_cast<int>(std::ceil(height / cell)), 1, BoundaryGrid::kMaxSide);
    grid.cellWidth = width / grid.columns;
    grid.cellHeight = height / grid.rows;

    // The cells of each boundary, counted, then listed: each cell's boundaries in
    // table order.
    struct Span {
        int c0, c1, r0, r1;
    };
    std::array<Span, kBoundaryCapacity> spans;
    std::array<int, BoundaryGrid::kMaxSide * BoundaryGrid::kMaxSide + 1> start{};
    long total = 0;
    for (int k = 0; k < boundaries.count; ++k) {
        const Box& b = boxes[k];
        if (MetNowhere(b)) {
            spans[k] = {0, -1, 0, -1};
            continue;
        }
        const Span span{grid.ColumnOf(b.xLow - margin), grid.ColumnOf(b.xHigh + margin),
                        grid.RowOf(b.yLow - margin), grid.RowOf(b.yHigh + margin)};
        spans[k] = span;
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c) ++start[r * grid.columns + c + 1];
        total += static_cast<long>(span.r1 - span.r0 + 1) * (span.c1 - span.c0 + 1);
    }
    if (total > BoundaryGrid::kEntryCapacity) return;
    const int cells = grid.columns * grid.rows;
    for (int i = 0; i < cells; ++i) start[i + 1] += start[i];
    for (int i = 0; i <= cells; ++i) grid.cellStart[i] = static_cast<std::uint16_t>(start[i]);
    for (int k = 0; k < boundaries.count; ++k) {
        const Span& span = spans[k];
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c)
                grid.entry[start[r * grid.columns + c]++] = static_cast<std::uint16_t>(k);
    }
    grid.usable = true;
}

}  // namespace quarnex
