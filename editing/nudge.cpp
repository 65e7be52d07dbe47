// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/nudge.h"

#include "engine/arc_ends.h"
#include "model/kind_table.h"

namespace quarnex {
namespace {

void Shift(float& x, float& y, int dx, int dy) {
    x = static_cast<float>(x + static_cast<double>(dx));
    y = static_cast<float>(y + static_cast<double>(dy));
}

template <class R>
void Translate(R& r, int dx, int dy) {
    Shift(r.x1, r.y1, dx, dy);
    Shift(r.x2, r.y2, dx, dy);
}

void Translate(Prism& r, int dx, int dy) {
    Shift(r.x1, r.y1, dx, dy);
    Shift(r.x2, r.y2, dx, dy);
    Shift(r.x3, r.y3, dx, dy);
}

// The arc ends come from the angles again, as after a drag.
void Translate(SphericalMirror& r, int dx, int dy) {
    Shift(r.cx, r.cy, dx, dy);
    SetArcEnds<float>(r);
}

}  // namespace

bool NudgeSelection(WorkAreaState& s, int dx, int dy) {
    if (s.activeTool != kToolIdle || s.dragMode != kDragNone) return false;
    return VisitSelected(s, [&](auto& r) { Translate(r, dx, dy); });
}

}  // namespace quarnex
