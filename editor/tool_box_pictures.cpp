// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/tool_box_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "model/kinds.h"

namespace quarnex {
namespace {

constexpr int kSize = 22;
const QColor kGlassFill(200, 215, 255), kGlassEdge(70, 90, 160);
const QColor kLensColor(0, 150, 190), kMirrorColor(150, 120, 0), kHatch(120, 120, 120);

void DrawPointer(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(6, 17), QPointF(9.5, 13.5), QPointF(12, 19),
                             QPointF(14, 18), QPointF(11.5, 12.5), QPointF(16, 12.5)}));
}

void DrawBlock(QPainter& p) {
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(kGlassFill);
    p.drawRect(QRectF(3.5, 6.5, 15, 10));
}

void DrawPrism(QPainter& p) {
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(kGlassFill);
    p.drawPolygon(QPolygonF({QPointF(11, 3), QPointF(19, 18), QPointF(3, 18)}));
}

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

void DrawPlaneMirror(QPainter& p) {
    p.setPen(QPen(kHatch, 1));
    for (int i = 0; i < 4; ++i) {
        const double t = 5 + 3.5 * i;
        p.drawLine(QPointF(t, 22 - t), QPointF(t + 3, 22 - t + 3));
    }
    p.setPen(QPen(QColor(200, 100, 0), 2));
    p.drawLine(QPointF(3, 19), QPointF(19, 3));
}

void DrawRay(QPainter& p) {
    p.setPen(QPen(QColor(220, 0, 0), 2));
    p.drawLine(QPointF(3, 17), QPointF(18, 5));
    p.setBrush(QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(20, 3.5), QPointF(13, 5.5), QPointF(17, 10)}));
}

void DrawPlainLine(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawLine(QPointF(3, 15), QPointF(19, 7));
}

}  // namespace

QIcon ToolBoxPicture(int kind) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
        case kNone: DrawPointer(p); break;
        case kRectangularGlass: DrawBlock(p); break;
        case kPrism: DrawPrism(p); break;
        case kThickConvexLens: DrawThickLens(p, true); break;
        case kThickConcaveLens: DrawThickLens(p, false); break;
        case kConvexLens: DrawIdealLens(p, true); break;
        case kConcaveLens: DrawIdealLens(p, false); break;
        case kConvexMirror: DrawSphericalMirror(p, true); break;
        case kConcaveMirror: DrawSphericalMirror(p, false); break;
        case kPlaneMirror: DrawPlaneMirror(p); break;
        case kLightRay: DrawRay(p); break;
        case kPlainLine: DrawPlainLine(p); break;
        default: break;
    }
    return QIcon(pixmap);
}

}  // namespace quarnex
