// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the reserved thick lenses.
#include <QPainterPath>

#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

// A thick lens of glass, bulging out or pinched in.
void DrawThickLens(QPainter& p, bool convex) {
    QPainterPath path;
    if (convex) {
        path.moveTo(11, 3);
        path.quadTo(18, 11, 11, 19);
        path.quadTo(4, 11, 11, 3);
    } else {
        path.moveTo(6, 3);
        path.lineTo(16, 3);
        path.quadTo(12, 11, 16, 19);
        path.lineTo(6, 19);
        path.quadTo(10, 11, 6, 3);
    }
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(kGlassFill);
    p.drawPath(path);
}

}  // namespace quarnex::tool_pictures
