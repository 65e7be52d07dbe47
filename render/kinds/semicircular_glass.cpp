// SPDX-License-Identifier: GPL-3.0-or-later
// Semicircular glass on the work area.
#include "engine/angles.h"
#include "engine/arc_ends.h"
#include "render/pixels.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {

void DrawSymbol(Canvas& c, const SemicircularGlass& r, int, LineAngleError&) {
    c.SetPenColor(RecordColor(r));
    // Counter-clockwise from a quarter turn past the facing direction to a quarter
    // turn before it: the curved side, whose ends are the diameter's.
    const DiameterEnds d = DiameterOf(r.cx, r.cy, r.r, r.facing);
    c.Arc(Pixel(r.cx - r.r), Pixel(r.cy - r.r), Pixel(r.cx + r.r), Pixel(r.cy + r.r),
          Pixel(d.from.x), Pixel(d.from.y), Pixel(d.to.x), Pixel(d.to.y));
    Line(c, d.from.x, d.from.y, d.to.x, d.to.y);
}

HandleList HandlesOf(const SemicircularGlass& r) {
    const PointF apex = ArcPoint<double>(r.cx, r.cy, r.r, r.facing * (kPi / 180) + kPi);
    return {2, {{{r.cx, r.cy}, {apex.x, apex.y}}}};
}

}  // namespace quarnex
