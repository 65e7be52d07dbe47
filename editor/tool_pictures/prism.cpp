// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the prism.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

void DrawPrism(QPainter& p) {
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(kGlassFill);
    p.drawPolygon(QPolygonF({QPointF(11, 3), QPointF(19, 18), QPointF(3, 18)}));
}

}  // namespace quarnex::tool_pictures
