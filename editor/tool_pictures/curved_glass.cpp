// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box pictures of semicircular and round glass.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

// A half disc with its flat side facing right.
void DrawSemicircle(QPainter& p) {
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(kGlassFill);
    QPainterPath half;
    half.moveTo(14.5, 3.5);
    half.arcTo(QRectF(6.5, 3.5, 16, 16), 90, 180);
    half.closeSubpath();
    p.drawPath(half);
}

void DrawRoundGlass(QPainter& p) {
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(kGlassFill);
    p.drawEllipse(QRectF(3.5, 3.5, 15, 15));
}

}  // namespace quarnex::tool_pictures
