// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the rectangular glass block.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

void DrawBlock(QPainter& p) {
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(kGlassFill);
    p.drawRect(QRectF(3.5, 6.5, 15, 10));
}

}  // namespace quarnex::tool_pictures
