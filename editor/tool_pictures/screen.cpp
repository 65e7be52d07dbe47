// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the screen.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

// A light grey bar, a ray ending on it with a dot.
void DrawScreen(QPainter& p) {
    p.setPen(QPen(kRayColor, 1));
    p.drawLine(QPointF(3, 11), QPointF(15, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(kRayColor);
    p.drawEllipse(QPointF(15, 11), 1.5, 1.5);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(16, 2, 3, 18));
}

}  // namespace quarnex::tool_pictures
