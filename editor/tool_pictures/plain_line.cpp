// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the plain line.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

void DrawPlainLine(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawLine(QPointF(3, 15), QPointF(19, 7));
}

}  // namespace quarnex::tool_pictures
