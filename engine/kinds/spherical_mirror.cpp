// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of a spherical mirror that meet light.
#include "engine/sides.h"

namespace quarnex {

void AppendArcSides(SideSink& sink, const SphericalMirror& m, int kind, int index) {
    if (static_cast<double>(m.r) * sink.Frame().scale == 0) return;
    sink.Side(m.xs, m.ys, m.xe, m.ye, kind, index);
}

Arc ArcOf(const SphericalMirror& m, const UserFrame& frame) {
    const PointF centre = frame.ToUser(m.cx, m.cy);
    Arc a;
    a.cx = centre.x;
    a.cy = centre.y;
    a.fromAngle = m.fromAngle;
    a.toAngle = m.toAngle;
    a.radius = static_cast<float>(frame.Length(m.r));
    return a;
}

}  // namespace quarnex
