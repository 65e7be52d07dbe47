// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest boundary a beam meets: every straight boundary by IntersectSegment,
// every spherical mirror's arc by IntersectArc, in table order, the earlier one
// winning at equal distance.
#pragma once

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

}  // namespace quarnex
