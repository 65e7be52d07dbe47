// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest boundary a beam meets: every straight boundary by IntersectSegment,
// every spherical mirror's arc by IntersectArc, in table order, the earlier one
// winning at equal distance.
#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/run_tables.h"

namespace quarnex {

struct Hit {
    int boundary = -1;
    float distance = 0;  // 0: nothing met
    PointF point;
};

// previousBoundary is the boundary the beam's previous step met (-1 for none): a
// straight one is not met again, of an arc only the far side counts.
Hit NearestBoundary(const BoundaryTable& boundaries, const BeamProbe& probe, int previousBoundary);

// The same search in each of its ways, which give the same hit for every input, ties
// included: boundary by boundary, which NearestBoundary takes for small tables, and
// on the lanes of vectors of two or four doubles (four where the processor has
// AVX2, HasFourLanes; the way NearestBoundary takes is chosen once, at its first
// search).
Hit NearestBoundaryOneByOne(const BoundaryTable& boundaries, const BeamProbe& probe,
                            int previousBoundary);
Hit NearestBoundaryOnTwoLanes(const BoundaryTable& boundaries, const BeamProbe& probe,
                              int previousBoundary);
bool HasFourLanes();
// Only where HasFourLanes() says so.
Hit NearestBoundaryOnFourLanes(const BoundaryTable& boundaries, const BeamProbe& probe,
                               int previousBoundary);
// Through the table's grid (LayOutGrid), which NearestBoundary takes first for larger
// tables; nothing where the grid cannot answer for this beam (no grid, a start out
// of its reach, a point met at distance 0).
std::optional<Hit> NearestBoundaryInGrid(const BoundaryTable& boundaries, const BeamProbe& probe,
                                         int previousBoundary);

}  // namespace quarnex
