// SPDX-License-Identifier: GPL-3.0-or-later
// Round glass on the work area.
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {

void DrawSymbol(Canvas& c, const RoundGlass& r, int, LineAngleError&) {
    c.SetPenColor(RecordColor(r));
    Circle(c, r.cx, r.cy, r.r);
}

HandleList HandlesOf(const RoundGlass& r) {
    return {2, {{{r.cx, r.cy}, {static_cast<float>(r.cx + static_cast<double>(r.r)), r.cy}}}};
}

}  // namespace quarnex
