// SPDX-License-Identifier: GPL-3.0-or-later
// The screen on the work area.
#include <cmath>

#include "render/pixels.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {

void DrawSymbol(Canvas& c, const Screen& r, int, LineAngleError&) {
    c.SetPenColor(RecordColor(r));
    // The line and one beside it on either side, a pixel across its steeper axis.
    const bool steep =
        std::fabs(static_cast<double>(r.y2) - r.y1) > std::fabs(static_cast<double>(r.x2) - r.x1);
    for (const int side : {-1, 0, 1}) {
        const float dx = steep ? static_cast<float>(side) : 0,
                    dy = steep ? 0 : static_cast<float>(side);
        Line(c, r.x1 + dx, r.y1 + dy, r.x2 + dx, r.y2 + dy);
    }
}

HandleList HandlesOf(const Screen& r) {
    return {2, {{{r.x1, r.y1}, {r.x2, r.y2}}}};
}

}  // namespace quarnex
