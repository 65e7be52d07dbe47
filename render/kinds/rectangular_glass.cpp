// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangular glass block on the work area.
#include "render/pixels.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {

void DrawSymbol(Canvas& c, const RectangularGlass& r, int, LineAngleError&) {
    c.SetPenColor(RecordColor(r));
    c.Rectangle(Pixel(r.x1), Pixel(r.y1), Pixel(r.x2), Pixel(r.y2));
}

HandleList HandlesOf(const RectangularGlass& r) {
    return {4, {{{r.x1, r.y1}, {r.x1, r.y2}, {r.x2, r.y1}, {r.x2, r.y2}}}};
}

}  // namespace quarnex
