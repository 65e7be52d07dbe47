// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/boundary_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/run_tables.h"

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
};

// Where boundary k can be met: a straight one between its ends, an arc on its
// circle.
Box BoxOf(const BoundaryTable& boundaries, int k) {
    if (k < boundaries.straightCount) {
        const Boundary& s = boundaries.item[k];
        return {std::min(s.x1, s.x2), std::max(s.x1, s.x2), std::min(s.y1, s.y2),
                std::max(s.y1, s.y2)};
    }
    const Arc& a = boundaries.arc[k - boundaries.straightCount];
    const double r = std::fabs(a.radius);
    return {a.cx - r, a.cx + r, a.cy - r, a.cy + r};
}

// A box with a NaN is met nowhere: IntersectSegment bounds its points between the
// ends, and a NaN circle gives NaN points.
bool MetNowhere(const Box& b) {
    return std::isnan(b.xLow) || std::isnan(b.xHigh) || std::isnan(b.yLow) || std::isnan(b.yHigh);
}

int CellIndex(double v, double low, double size, int count) {
    return std::clamp(static_cast<int>(std::floor((v - low) / size)), 0, count - 1);
}

}  // namespace

void LayOutGrid(BoundaryTable& boundaries) {
    BoundaryGrid& grid = boundaries.grid;
    grid.usable = false;

    Box all{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    double farthest = 0;
    int listed = 0;
    for (int k = 0; k < boundaries.count; ++k) {
        const Box b = BoxOf(boundaries, k);
        if (MetNowhere(b)) continue;
        all = {std::min(all.xLow, b.xLow), std::max(all.xHigh, b.xHigh), std::min(all.yLow, b.yLow),
               std::max(all.yHigh, b.yHigh)};
        farthest = std::max({farthest, std::fabs(b.xLow), std::fabs(b.xHigh), std::fabs(b.yLow),
                             std::fabs(b.yHigh)});
        ++listed;
    }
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

    // Counted first, then listed, each cell's boundaries in table order.
    const int cells = grid.columns * grid.rows;
    std::array<int, BoundaryGrid::kMaxSide * BoundaryGrid::kMaxSide + 1> start{};
    struct Span {
        int c0, c1, r0, r1;
    };
    const auto spanOf = [&](const Box& b) {
        return Span{CellIndex(b.xLow - margin, grid.x0, grid.cellWidth, grid.columns),
                    CellIndex(b.xHigh + margin, grid.x0, grid.cellWidth, grid.columns),
                    CellIndex(b.yLow - margin, grid.y0, grid.cellHeight, grid.rows),
                    CellIndex(b.yHigh + margin, grid.y0, grid.cellHeight, grid.rows)};
    };
    long total = 0;
    for (int k = 0; k < boundaries.count; ++k) {
        const Box b = BoxOf(boundaries, k);
        if (MetNowhere(b)) continue;
        const Span span = spanOf(b);
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c) ++start[r * grid.columns + c + 1];
        total += static_cast<long>(span.r1 - span.r0 + 1) * (span.c1 - span.c0 + 1);
    }
    if (total > BoundaryGrid::kEntryCapacity) return;
    for (int i = 0; i < cells; ++i) start[i + 1] += start[i];
    for (int i = 0; i <= cells; ++i) grid.cellStart[i] = static_cast<std::uint16_t>(start[i]);
    for (int k = 0; k < boundaries.count; ++k) {
        const Box b = BoxOf(boundaries, k);
        if (MetNowhere(b)) continue;
        const Span span = spanOf(b);
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c)
                grid.entry[start[r * grid.columns + c]++] = static_cast<std::uint16_t>(k);
    }
    grid.usable = true;
}

}  // namespace quarnex
