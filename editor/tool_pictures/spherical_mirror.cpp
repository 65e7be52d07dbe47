// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-box picture of the spherical mirrors.
#include "editor/tool_pictures/tool_pictures.h"

namespace quarnex::tool_pictures {

// A spherical mirror seen from the light's side, with its back hatched: convex
// bulges towards the light, concave curves away from it.
void DrawSphericalMirror(QPainter& p, bool convex) {
    const QRectF circle = convex ? QRectF(5, 2, 18, 18) : QRectF(-9, 2, 18, 18);
    const int start = convex ? 120 : -60;  // Qt counts degrees counter-clockwise
    p.setPen(QPen(kHatch, 1));
    for (int i = 0; i < 4; ++i) {
        const double y = 5 + 4 * i;
        const double x = convex ? 10 : 7;
        p.drawLine(QPointF(x, y), QPointF(x + 4, y - 3));
    }
    p.setPen(QPen(kMirrorColor, 2));
    p.drawArc(circle, start * 16, 120 * 16);
}

}  // namespace quarnex::tool_pictures
