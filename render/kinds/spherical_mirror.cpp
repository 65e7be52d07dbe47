// SPDX-License-Identifier: GPL-3.0-or-later
// The convex and concave mirrors on the work area.
#include "engine/geometry.h"
#include "model/kinds.h"
#include "render/pixels.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {
namespace {

// A spherical mirror spans less than half a turn; this only stops absurd angle
// ranges from files drawing forever.
constexpr int kMaxHatchStrokes = 1000;

}  // namespace

void DrawSymbol(Canvas& c, const SphericalMirror& r, int kind, LineAngleError& error) {
    const bool concave = kind == kConcaveMirror;
    c.SetPenColor(RecordColor(r));
    c.Arc(Pixel(r.cx - r.r), Pixel(r.cy - r.r), Pixel(r.cx + r.r), Pixel(r.cy + r.r), Pixel(r.xs),
          Pixel(r.ys), Pixel(r.xe), Pixel(r.ye));
    // Hatching outside the circle for a concave mirror, inside for a convex one.
    const double hatchRadius = concave ? r.r + 10.0 : r.r - 10.0;
    float a = r.fromAngle;
    for (int strokes = 0; a < r.toAngle && strokes < kMaxHatchStrokes; ++strokes) {
        const Heading radial = HeadingOf(a);
        const ScreenPoint from = Toward(r.cx, r.cy, r.r, radial);
        const ScreenPoint to = Toward(r.cx, r.cy, hatchRadius, radial);
        Line(c, from.x, from.y, to.x, to.y);
        const float next = a + 0.2f;
        if (next == a) break;
        a = next;
    }
    // Vertex on the circle in the direction of the chord's midpoint; focus halfway.
    const float mx = (r.xs + r.xe) / 2, my = (r.ys + r.ye) / 2;
    const ScreenPoint v = Toward(r.cx, r.cy, r.r, LineAngle(r.cx, r.cy, mx, my, error));
    const float fx = (v.x + r.cx) / 2, fy = (v.y + r.cy) / 2;
    Circle(c, fx, fy, 3);
    Circle(c, r.cx, r.cy, 1);
    c.SetPenStyle(PenStyle::kDashDot);
    if (concave)
        Line(c, r.cx, r.cy, v.x, v.y);
    else
        Line(c, r.cx, r.cy, 2 * v.x - fx, 2 * v.y - fy);
    c.SetPenStyle(PenStyle::kSolid);
}

HandleList HandlesOf(const SphericalMirror& r) {
    return {2, {{{r.xs, r.ys}, {r.xe, r.ye}}}};
}

}  // namespace quarnex
