// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the ideal lenses.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

// The symbol of an ideal lens: its line with arrow heads pointing out (converging)
// or in (diverging) at both ends.
void DrawIdealLens(QPainter& p, bool converging) {
    p.setPen(QPen(kLensColor, 2));
    p.drawLine(QPointF(11, 3), QPointF(11, 19));
    const double tip = converging ? 3 : 7, back = converging ? 7 : 3;
    for (const double sign : {1.0, -1.0}) {
        const double yTip = 11 - sign * (11 - tip), yBack = 11 - sign * (11 - back);
        p.drawLine(QPointF(11, yTip), QPointF(7, yBack));
        p.drawLine(QPointF(11, yTip), QPointF(15, yBack));
    }
}

}  // namespace quarnex::tool_pictures
