// SPDX-License-Identifier: GPL-3.0-or-later
// The ideal convex and concave lenses on the work area.
#include "engine/angles.h"
#include "engine/geometry.h"
#include "model/kinds.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {
namespace {

// Draws a lens from its two ends and focal length: barbs, foci and axis are all worked out from
// the line's direction and midpoint.
constexpr double kBarbConvex = 2.6179938779914944;   // 150 degrees
constexpr double kBarbConcave = 0.5235987755982988;  // 30 degrees

}  // namespace

void DrawSymbol(Canvas& c, const Lens& r, int kind, LineAngleError& error) {
    const double spread = kind == kConvexLens ? kBarbConvex : kBarbConcave;
    c.SetPenColor(RecordColor(r));
    Line(c, r.x1, r.y1, r.x2, r.y2);
    const float theta = LineAngle(r.x1, r.y1, r.x2, r.y2, error);
    Barbs(c, r.x2, r.y2, theta, spread);
    // The angle is taken again from end 2 to end 1, so the spread is measured from the outward
    // direction at this end too.
    Barbs(c, r.x1, r.y1, LineAngle(r.x2, r.y2, r.x1, r.y1, error), spread);
    const float cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    const Heading axis = HeadingOf(static_cast<float>(theta + kHalfPi));
    const ScreenPoint f1 = Toward(cx, cy, r.f, axis);
    const ScreenPoint f2 = Toward(cx, cy, -static_cast<double>(r.f), axis);
    Circle(c, f1.x, f1.y, 3);
    Circle(c, f2.x, f2.y, 3);
    // The axis reaches two focal lengths either way: f = 50 gives a 200-pixel line centred on the
    // lens.
    const ScreenPoint a1 = Toward(cx, cy, 2.0 * r.f, axis);
    const ScreenPoint a2 = Toward(cx, cy, -2.0 * r.f, axis);
    c.SetPenStyle(PenStyle::kDashDot);
    Line(c, a1.x, a1.y, a2.x, a2.y);
    // Later symbols inherit the pen style, so the dashes must end here.
    c.SetPenStyle(PenStyle::kSolid);
}

HandleList HandlesOf(const Lens& r) {
    return {2, {{{r.x1, r.y1}, {r.x2, r.y2}}}};
}

}  // namespace quarnex
