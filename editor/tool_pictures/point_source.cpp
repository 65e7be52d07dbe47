// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the point source.
#include <QtMath>

#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

// A dot with rays fanning out from it to the right.
void DrawPointSource(QPainter& p) {
    p.setPen(QPen(kRayColor, 1));
    for (const double degrees : {-30.0, -10.0, 10.0, 30.0}) {
        const double a = qDegreesToRadians(degrees);
        p.drawLine(QPointF(5, 11), QPointF(5 + 16 * std::cos(a), 11 - 16 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kRayColor);
    p.drawEllipse(QPointF(5, 11), 3, 3);
}

}  // namespace quarnex::tool_pictures
