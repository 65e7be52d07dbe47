// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/boundary_search.h"

#include "engine/boundary_search_lanes.h"
#include "engine/nearest_offered.h"

namespace quarnex {
namespace {

// Up to this many boundaries, testing them one by one is faster than the columns;
// from this many on, the grid is faster than the columns.
constexpr int kFewBoundaries = 12;
constexpr int kManyBoundaries = 128;

// Four lanes where the processor has AVX2: chosen once, at the first search.
bool FourLanesChosen() {
    static const bool chosen = HasFourLanes();
    return chosen;
}

}  // namespace

Hit NearestBoundaryOneByOne(const BoundaryTable& boundaries, const BeamProbe& probe,
                            int previousBoundary) {
    NearestOffered nearest(probe.b, previousBoundary, boundaries.straightCount);
    for (int k = 0; k < boundaries.straightCount; ++k) {
        PointF q;
        if (k != previousBoundary &&
            IntersectSegment(boundaries.item[k], boundaries.direction[k], probe, q) == kMet) {
            nearest.Consider(k, q);
        }
    }
    for (int a = 0; a < boundaries.count - boundaries.straightCount; ++a) {
        ConsiderArc(boundaries, probe, a, previousBoundary, nearest);
    }
    return nearest.best();
}

Hit NearestBoundaryOnTwoLanes(const BoundaryTable& boundaries, const BeamProbe& probe,
                              int previousBoundary) {
    return LaneSearch<2>::Search(boundaries, probe, previousBoundary);
}

Hit NearestBoundary(const BoundaryTable& boundaries, const BeamProbe& probe, int previousBoundary) {
    if (boundaries.count <= kFewBoundaries)
        return NearestBoundaryOneByOne(boundaries, probe, previousBoundary);
    if (boundaries.count >= kManyBoundaries) {
        if (const std::optional<Hit> hit =
                NearestBoundaryInGrid(boundaries, probe, previousBoundary))
            return *hit;
    }
    if (FourLanesChosen()) return NearestBoundaryOnFourLanes(boundaries, probe, previousBoundary);
    return NearestBoundaryOnTwoLanes(boundaries, probe, previousBoundary);
}

}  // namespace quarnex
