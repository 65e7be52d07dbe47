// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-boundary search through the grid: the cells along the beam's line
// are visited in the order it crosses them, and the boundaries they list are tested
// as the search boundary by boundary tests them, until one is met no farther than
// where the line leaves the cell. Every boundary not yet tested then lies wholly
// beyond the margin of the cells visited, so any point it could give is farther.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/angles.h"
#include "engine/boundary_search.h"
#include "engine/boundary_search_lanes.h"
#include "engine/nearest_offered.h"

namespace quarnex {
namespace {

// Narrows [in, out], the stretch of the line from `from` in direction d that lies
// between low and high.
void Clip(double from, double d, double low, double high, double& in, double& out) {
    if (d == 0) {
        if (from < low || from > high) out = -1;
        return;
    }
    double t1 = (low - from) / d, t2 = (high - from) / d;
    if (t1 > t2) std::swap(t1, t2);
    in = std::max(in, t1);
    out = std::min(out, t2);
}

// One axis of the walk: the distance along the line to the next cell border and
// between borders.
struct AxisStep {
    int step;
    double next, delta;
};

AxisStep StepAlong(double from, double d, double low, double size, int cell) {
    if (d > 0) return {1, (low + (cell + 1) * size - from) / d, size / d};
    if (d < 0) return {-1, (low + cell * size - from) / d, -size / d};
    return {0, HUGE_VAL, HUGE_VAL};
}

// Boundary by boundary, with the arithmetic of the search on lanes.
using OneLane = LaneSearch<1>;

// Whether the straight boundary at `place` in the search's columns meets the beam,
// and where.
template <bool kSteepBeam>
bool Meets(const BoundaryTable& boundaries, const OneLane::BeamLanes& beam, int place, PointF& q) {
    OneLane::Lanes x, y;
    if (place < BoundaryTable::kSteepPlace) {
        if (!OneLane::MeetSloped<kSteepBeam>(boundaries.sloped, beam, place, x, y)) return false;
    } else {
        const int i = place - BoundaryTable::kSteepPlace;
        if (!OneLane::MeetSteep(boundaries.steep, beam, i, y)) return false;
        x = OneLane::Load(boundaries.steep.x1, i);
    }
    q = {static_cast<float>(x[0]), static_cast<float>(y[0])};
    return true;
}

template <bool kSteepBeam>
std::optional<Hit> Walk(const BoundaryTable& boundaries, const BeamProbe& probe,
                        int previousBoundary) {
    const BoundaryGrid& grid = boundaries.grid;
    const Beam& b = probe.b;
    // The line the intersections put their points on: a steep beam's is x = b.x.
    const double dx = kSteepBeam ? 0 : probe.cos;
    const double dy = kSteepBeam ? (probe.sin > 0 ? 1 : -1) : probe.sin;

    double in = 0, out = HUGE_VAL;
    Clip(b.x, dx, grid.x0, grid.x0 + grid.columns * grid.cellWidth, in, out);
    Clip(b.y, dy, grid.y0, grid.y0 + grid.rows * grid.cellHeight, in, out);

    NearestInAnyOrder nearest(b);
    const OneLane::BeamLanes lane = OneLane::LanesOf(probe);
    if (in <= out) {
        int column = grid.ColumnOf(b.x + in * dx);
        int row = grid.RowOf(b.y + in * dy);
        AxisStep across = StepAlong(b.x, dx, grid.x0, grid.cellWidth, column);
        AxisStep up = StepAlong(b.y, dy, grid.y0, grid.cellHeight, row);
        std::uint64_t tested[(kBoundaryCapacity + 63) / 64] = {};
        for (;;) {
            const int cell = row * grid.columns + column;
            for (int e = grid.cellStart[cell]; e < grid.cellStart[cell + 1]; ++e) {
                const int k = grid.entry[e];
                const std::uint64_t bit = std::uint64_t{1} << (k & 63);
                if (tested[k >> 6] & bit) continue;
                tested[k >> 6] |= bit;
                if (k < boundaries.straightCount) {
                    const int place = boundaries.columnPlace[k];
                    if (k == previousBoundary || place == BoundaryTable::kNoPlace) continue;
                    PointF q;
                    if (Meets<kSteepBeam>(boundaries, lane, place, q)) nearest.Consider(k, q);
                } else {
                    // All of the arc's points that could win, without a limit, so
                    // that the order of the arcs does not matter.
                    const ArcPoints points =
                        k == previousBoundary ? ArcPoints::kFartherOnly : ArcPoints::kNearer;
                    PointF q;
                    if (IntersectArc(boundaries.arc[k - boundaries.straightCount], probe, q,
                                     points) == kMet) {
                        nearest.Consider(k, q);
                    }
                }
            }
            const double leaves = std::min(across.next, up.next);
            if (nearest.best().boundary >= 0 && nearest.best().distance <= leaves) break;
            if (leaves >= out) break;
            const bool sideways = across.next < up.next;
            column += sideways ? across.step : 0;
            row += sideways ? 0 : up.step;
            across.next += sideways ? across.delta : 0;
            up.next += sideways ? 0 : up.delta;
            if (static_cast<unsigned>(column) >= static_cast<unsigned>(grid.columns) ||
                static_cast<unsigned>(row) >= static_cast<unsigned>(grid.rows))
                break;
        }
    }
    if (nearest.metAtStart()) return std::nullopt;
    return nearest.best();
}

}  // namespace

std::optional<Hit> NearestBoundaryInGrid(const BoundaryTable& boundaries, const BeamProbe& probe,
                                         int previousBoundary) {
    const BoundaryGrid& grid = boundaries.grid;
    const Beam& b = probe.b;
    if (!grid.usable || !(std::fabs(b.x) <= grid.reach && std::fabs(b.y) <= grid.reach))
        return std::nullopt;
    if (!std::isfinite(probe.cos) || !std::isfinite(probe.sin)) return std::nullopt;
    return probe.direction.steep ? Walk<true>(boundaries, probe, previousBoundary)
                                 : Walk<false>(boundaries, probe, previousBoundary);
}

}  // namespace quarnex
