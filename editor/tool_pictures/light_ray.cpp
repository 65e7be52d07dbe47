// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the light ray.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

void DrawRay(QPainter& p) {
    p.setPen(QPen(kRayColor, 2));
    p.drawLine(QPointF(3, 17), QPointF(18, 5));
    p.setBrush(kRayColor);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(20, 3.5), QPointF(13, 5.5), QPointF(17, 10)}));
}

}  // namespace quarnex::tool_pictures
