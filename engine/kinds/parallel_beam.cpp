// SPDX-License-Identifier: GPL-3.0-or-later
// The rays of a parallel beam.
#include <algorithm>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/sides.h"

namespace quarnex {

std::optional<float> HeadingOf(const ParallelBeam& b) {
    if (b.x1 == b.x2 && b.y1 == b.y2) return std::nullopt;
    // A quarter turn counter-clockwise from the segment's direction.
    LineAngleError unused;
    return ReduceFully(LineAngle(b.x1, b.y1, b.x2, b.y2, unused) + kHalfPi);
}

void AppendRays(RaySink& sink, const ParallelBeam& b, int kind, int index) {
    const int rays = std::clamp(b.rays, kMinBeamRays, kMaxBeamRays);
    // A segment whose ends coincide gives rays without a direction.
    const std::optional<float> heading = HeadingOf(b);
    const bool hasDirection = heading.has_value();
    const float angle = heading.value_or(0);
    const double dx = static_cast<double>(b.x2) - b.x1, dy = static_cast<double>(b.y2) - b.y1;
    for (int k = 0; k < rays; ++k) {
        const double t = static_cast<double>(k) / (rays - 1);
        EmittedRay r;
        r.x = static_cast<float>(b.x1 + t * dx);
        r.y = static_cast<float>(b.y1 + t * dy);
        r.angle = angle;
        r.hasDirection = hasDirection;
        sink.Emit(r, kind, index, k, b.nFactor, b.red, b.green, b.blue);
    }
}

}  // namespace quarnex
