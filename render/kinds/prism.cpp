// SPDX-License-Identifier: GPL-3.0-or-later
// The prism (triangular glass block) on the work area.
#include "render/pixels.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {

void DrawSymbol(Canvas& c, const Prism& r, int, LineAngleError&) {
    c.SetPenColor(RecordColor(r));
    c.MoveTo(Pixel(r.x1), Pixel(r.y1));
    c.LineTo(Pixel(r.x2), Pixel(r.y2));
    c.LineTo(Pixel(r.x3), Pixel(r.y3));
    c.LineTo(Pixel(r.x1), Pixel(r.y1));
}

HandleList HandlesOf(const Prism& r) {
    return {3, {{{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}}}};
}

}  // namespace quarnex
