// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of a rectangular glass block that meet light.
#include "engine/sides.h"

namespace quarnex {

void AppendSides(SideSink& sink, const RectangularGlass& g, int kind, int index) {
    sink.Side(g.x1, g.y1, g.x2, g.y1, kind, index);
    sink.Side(g.x2, g.y2, g.x2, g.y1, kind, index);
    sink.Side(g.x1, g.y2, g.x2, g.y2, kind, index);
    sink.Side(g.x1, g.y2, g.x1, g.y1, kind, index);
}

}  // namespace quarnex
