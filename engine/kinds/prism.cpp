// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of a prism that meet light.
#include "engine/sides.h"

namespace quarnex {

void AppendSides(SideSink& sink, const Prism& g, int kind, int index) {
    sink.Side(g.x1, g.y1, g.x2, g.y2, kind, index);
    sink.Side(g.x1, g.y1, g.x3, g.y3, kind, index);
    sink.Side(g.x3, g.y3, g.x2, g.y2, kind, index);
}

}  // namespace quarnex
