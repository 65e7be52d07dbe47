// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the plane mirror.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

void DrawPlaneMirror(QPainter& p) {
    p.setPen(QPen(kHatch, 1));
    for (int i = 0; i < 4; ++i) {
        const double t = 5 + 3.5 * i;
        p.drawLine(QPointF(t, 22 - t), QPointF(t + 3, 22 - t + 3));
    }
    p.setPen(QPen(QColor(200, 100, 0), 2));
    p.drawLine(QPointF(3, 19), QPointF(19, 3));
}

}  // namespace quarnex::tool_pictures
