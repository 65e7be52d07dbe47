// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of semicircular glass that meet light: the diameter and the half circle.
#include "engine/angles.h"
#include "engine/arc_ends.h"
#include "engine/sides.h"

namespace quarnex {
namespace {

bool Vanishes(const SemicircularGlass& g, const UserFrame& frame) {
    return static_cast<double>(g.r) * frame.scale == 0;
}

}  // namespace

void AppendSides(SideSink& sink, const SemicircularGlass& g, int kind, int index) {
    if (Vanishes(g, sink.Frame())) return;
    const DiameterEnds d = DiameterOf(g.cx, g.cy, g.r, g.facing);
    sink.Side(d.from.x, d.from.y, d.to.x, d.to.y, kind, index);
}

// The curved side's chord is the diameter too.
void AppendArcSides(SideSink& sink, const SemicircularGlass& g, int kind, int index) {
    AppendSides(sink, g, kind, index);
}

Arc ArcOf(const SemicircularGlass& g, const UserFrame& frame) {
    const PointF centre = frame.ToUser(g.cx, g.cy);
    Arc a;
    a.cx = centre.x;
    a.cy = centre.y;
    // The curved side covers the half turn from a quarter turn past the facing
    // direction; one that runs through the direction 0 starts below it.
    const float from = ReduceFully(g.facing * (kPi / 180) + kHalfPi);
    const bool throughZero = from + kPi > kTwoPi;
    a.fromAngle = throughZero ? static_cast<float>(from - kTwoPi) : from;
    a.toAngle = static_cast<float>(a.fromAngle + kPi);
    a.radius = static_cast<float>(frame.Length(g.r));
    return a;
}

}  // namespace quarnex
