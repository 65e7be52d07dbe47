// SPDX-License-Identifier: GPL-3.0-or-later
// The rays of a point source.
#include <algorithm>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/sides.h"

namespace quarnex {

float AimOf(const PointSource& s) {
    LineAngleError unused;
    return s.x1 == s.x2 && s.y1 == s.y2 ? 0 : LineAngle(s.x1, s.y1, s.x2, s.y2, unused);
}

void AppendRays(RaySink& sink, const PointSource& s, int kind, int index) {
    const int rays = std::clamp(s.rays, kMinSourceRays, kMaxSourceRays);
    const double aim = AimOf(s);
    const double from = s.fromAngle, span = static_cast<double>(s.toAngle) - s.fromAngle;
    const bool fullCircle = span >= 360 || span <= -360;
    // Evenly over the range, both ends included; round the full circle without
    // coming back to the first; one ray alone takes the middle of the range.
    const double step = fullCircle ? (span > 0 ? 360.0 : -360.0) / rays
                        : rays > 1 ? span / (rays - 1)
                                   : 0;
    const double first = rays > 1 || fullCircle ? from : from + span / 2;
    for (int k = 0; k < rays; ++k) {
        EmittedRay r;
        r.x = s.x1, r.y = s.y1;
        r.angle = ReduceFully(aim + (first + k * step) * (kPi / 180));
        sink.Emit(r, kind, index, k, s.nFactor, s.red, s.green, s.blue);
    }
}

}  // namespace quarnex
