// SPDX-License-Identifier: GPL-3.0-or-later
// The side of round glass that meets light: its whole circle.
#include "engine/angles.h"
#include "engine/sides.h"

namespace quarnex {

void AppendArcSides(SideSink& sink, const RoundGlass& g, int kind, int index) {
    if (static_cast<double>(g.r) * sink.Frame().scale == 0) return;
    sink.Side(static_cast<float>(g.cx - static_cast<double>(g.r)), g.cy,
              static_cast<float>(g.cx + static_cast<double>(g.r)), g.cy, kind, index);
}

Arc ArcOf(const RoundGlass& g, const UserFrame& frame) {
    const PointF centre = frame.ToUser(g.cx, g.cy);
    Arc a;
    a.cx = centre.x;
    a.cy = centre.y;
    // Every direction seen from the centre lies in [0, 2pi).
    a.fromAngle = 0;
    a.toAngle = static_cast<float>(kTwoPi);
    a.radius = static_cast<float>(frame.Length(g.r));
    return a;
}

}  // namespace quarnex
