// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that picks the nearest of the boundaries a search offers, shared by the
// ways of searching (boundary_search.cpp, boundary_search_lanes.h). It has internal
// linkage: each file that includes it keeps the code compiled for its own
// instructions (one file is compiled for AVX2).
#pragma once

#include "engine/boundary_search.h"
#include "engine/geometry.h"

namespace quarnex {
namespace {

// Keeps the nearest of the boundaries offered in table order.
class NearestOffered {
  public:
    NearestOffered(const Beam& b, int previousBoundary, int straightCount)
        : b_(b), previousBoundary_(previousBoundary), straightCount_(straightCount) {}

    void Consider(int k, PointF q) {
        // A straight path cannot meet the line it has just left again.
        if (k == previousBoundary_ && k < straightCount_) return;
        const float d = Distance(q.x, q.y, b_.x, b_.y);
        // Strict: of boundaries at the same distance the earlier one wins.
        if (d < best_.distance || best_.distance == 0) best_ = {k, d, q};
    }
    const Hit& best() const { return best_; }

  private:
    const Beam& b_;
    int previousBoundary_, straightCount_;
    Hit best_;
};

// Keeps the nearest of the boundaries offered in any order: of boundaries at the
// same distance the one earlier in the table, as NearestOffered does. A point at
// distance 0, which NearestOffered lets the next boundary offered replace, is only
// noted: the search must then be made in table order.
class NearestInAnyOrder {
  public:
    explicit NearestInAnyOrder(const Beam& b) : b_(b) {}

    void Consider(int k, PointF q) {
        const float d = Distance(q.x, q.y, b_.x, b_.y);
        metAtStart_ = metAtStart_ || d == 0;
        if (best_.boundary < 0 || d < best_.distance ||
            (d == best_.distance && k < best_.boundary)) {
            best_ = {k, d, q};
        }
    }
    const Hit& best() const { return best_; }
    bool metAtStart() const { return metAtStart_; }

  private:
    const Beam& b_;
    Hit best_;
    bool metAtStart_ = false;
};

// Arc a of the table (boundary straightCount + a), unless it lies no nearer than
// what was met before it.
inline void ConsiderArc(const BoundaryTable& boundaries, const BeamProbe& probe, int a,
                        int previousBoundary, NearestOffered& nearest) {
    const int k = boundaries.straightCount + a;
    const ArcPoints points = k == previousBoundary ? ArcPoints::kFartherOnly : ArcPoints::kNearer;
    PointF q;
    if (IntersectArc(boundaries.arc[a], probe, q, points, nearest.best().distance) == kMet) {
        nearest.Consider(k, q);
    }
}

}  // namespace
}  // namespace quarnex
