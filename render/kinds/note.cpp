// SPDX-License-Identifier: GPL-3.0-or-later
// The note on the work area.
#include "render/pixels.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {

void DrawSymbol(Canvas& c, const Note& r, int, LineAngleError&) {
    c.SetFont(r.fontName, r.fontSize, RecordColor(r));
    c.TextOut(Pixel(r.x1), Pixel(r.y1), r.label);
}

HandleList HandlesOf(const Note& r) {
    return {4, {{{r.x1, r.y1}, {r.x1, r.y2}, {r.x2, r.y1}, {r.x2, r.y2}}}};
}

}  // namespace quarnex
