// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a spherical mirror's arc in work-area pixels (y down): the point
// at angle a on the circle of centre (cx, cy) and radius r is
// (cx + r cos a, cy - r sin a).
//
// Real is the precision the point is worked out in before it is rounded to the
// record's floats. Both are needed, because saved experiments and traced paths hold
// the resulting bits:
// - double where a mirror's ends are set from its angles, at creation and when its
//   dialog stores centre, radius and angles;
// - float where a move carries the arc along (its release and its outline), which
//   add the float offsets r cos a and r sin a to the new whole-pixel centre.
#pragma once

#include <concepts>

#include "engine/angles.h"
#include "engine/geometry_records.h"
#include "model/records.h"
#include "numeric/portable_math.h"

namespace quarnex {

template <std::floating_point Real>
PointF ArcPoint(Real cx, Real cy, Real r, Real angle) {
    return {static_cast<float>(cx + r * math::Cos(angle)),
            static_cast<float>(cy - r * math::Sin(angle))};
}

// The arc's end points (xs, ys) and (xe, ye) from its centre, radius and angles.
template <std::floating_point Real>
void SetArcEnds(SphericalMirror& m) {
    const PointF start = ArcPoint<Real>(m.cx, m.cy, m.r, m.fromAngle);
    const PointF end = ArcPoint<Real>(m.cx, m.cy, m.r, m.toAngle);
    m.xs = start.x, m.ys = start.y;
    m.xe = end.x, m.ye = end.y;
}

// The ends of the diameter of a half disc of centre (cx, cy) and radius r whose flat
// side faces `facingDegrees` (counter-clockwise, y up): a quarter turn past that
// direction, where its curved side starts counter-clockwise, and a quarter turn
// before it, where the curved side ends.
struct DiameterEnds {
    PointF from, to;
};
inline DiameterEnds DiameterOf(double cx, double cy, double r, double facingDegrees) {
    const double facing = facingDegrees * (kPi / 180);
    return {ArcPoint<double>(cx, cy, r, facing + kHalfPi),
            ArcPoint<double>(cx, cy, r, facing - kHalfPi)};
}

}  // namespace quarnex
