// SPDX-License-Identifier: GPL-3.0-or-later
// The light ray on the work area.
#include "engine/geometry.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {
namespace {

constexpr double kBarb = 2.6179938779914944;  // 150 degrees

}  // namespace

void DrawSymbol(Canvas& c, const LightRay& r, int, LineAngleError& error) {
    c.SetPenColor(RecordColor(r));
    Line(c, r.x1, r.y1, r.x2, r.y2);
    Barbs(c, r.x2, r.y2, LineAngle(r.x1, r.y1, r.x2, r.y2, error), kBarb);
}

HandleList HandlesOf(const LightRay& r) {
    return {2, {{{r.x1, r.y1}, {r.x2, r.y2}}}};
}

}  // namespace quarnex
