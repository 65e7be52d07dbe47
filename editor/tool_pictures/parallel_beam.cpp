// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the parallel beam.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

// Three rays heading right from a bar.
void DrawParallelBeam(QPainter& p) {
    p.setPen(QPen(kRayColor, 1));
    p.drawLine(QPointF(4, 4), QPointF(4, 18));
    for (const double y : {5.0, 11.0, 17.0}) {
        p.drawLine(QPointF(4, y), QPointF(19, y));
        p.drawLine(QPointF(19, y), QPointF(16, y - 2));
        p.drawLine(QPointF(19, y), QPointF(16, y + 2));
    }
}

}  // namespace quarnex::tool_pictures
