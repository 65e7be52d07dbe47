// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of a plane mirror that meet light.
#include "engine/sides.h"

namespace quarnex {

void AppendSides(SideSink& sink, const PlaneMirror& m, int kind, int index) {
    sink.Side(m.x1, m.y1, m.x2, m.y2, kind, index);
}

}  // namespace quarnex
