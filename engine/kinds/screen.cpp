// SPDX-License-Identifier: GPL-3.0-or-later
// The side of a screen that meets light.
#include "engine/sides.h"

namespace quarnex {

void AppendSides(SideSink& sink, const Screen& s, int kind, int index) {
    sink.Side(s.x1, s.y1, s.x2, s.y2, kind, index);
}

}  // namespace quarnex
