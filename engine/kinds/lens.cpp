// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of an ideal lens that meet light.
#include "engine/sides.h"

namespace quarnex {

void AppendSides(SideSink& sink, const Lens& l, int kind, int index) {
    if (l.f != 0) sink.Side(l.x1, l.y1, l.x2, l.y2, kind, index);
}

}  // namespace quarnex
