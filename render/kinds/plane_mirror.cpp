// SPDX-License-Identifier: GPL-3.0-or-later
// The plane mirror and the plain line on the work area: the same line, the mirror with
// its hatching.
#include "engine/geometry.h"
#include "model/kinds.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {
namespace {

constexpr double kHatchPlane = 2.356194490192345;  // 135 degrees

}  // namespace

void DrawSymbol(Canvas& c, const PlaneMirror& r, int kind, LineAngleError& error) {
    c.SetPenColor(RecordColor(r));
    Line(c, r.x1, r.y1, r.x2, r.y2);
    if (kind == kPlainLine) return;
    const float length = Distance(r.x1, r.y1, r.x2, r.y2);
    const float theta = LineAngle(r.x1, r.y1, r.x2, r.y2, error);
    const Heading along = HeadingOf(theta), hatch = HeadingOf(theta + kHatchPlane);
    for (int i = 0; i < 10; ++i) {
        const ScreenPoint base = Toward(r.x1, r.y1, i * length * 0.1, along);
        Stroke(c, base.x, base.y, 10, hatch);
    }
}

HandleList HandlesOf(const PlaneMirror& r) {
    return {2, {{{r.x1, r.y1}, {r.x2, r.y2}}}};
}

}  // namespace quarnex
