// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/tool_box_pictures.h"

#include <QPainter>
#include <QPixmap>

#include "editor/tool_pictures/tool_pictures.h"
#include "model/kinds.h"

namespace quarnex {
namespace {

// Turns a kind code into an icon: ToolBoxPicture prepares a transparent square pixmap and an
// antialiasing painter, then hands the painter to the one routine that matches the kind. The
// routines share nothing but that painter, and each sets its own pen before drawing.
constexpr int kSize = 22;

void DrawPointer(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The arrow's tip is at (6, 3), with y growing downwards; drawPolygon joins the last point
    // back to it.
    p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(6, 17), QPointF(9.5, 13.5), QPointF(12, 19),
                             QPointF(14, 18), QPointF(11.5, 12.5), QPointF(16, 12.5)}));
}

}  // namespace

QIcon ToolBoxPicture(int kind) {
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's contents are undefined, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Needed for slanted edges and fractional coordinates; a 1-pixel line centred on x = 3.5 still
    // fills exactly the column from 3 to 4.
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
        case kNone: DrawPointer(p); break;
        case kRectangularGlass: tool_pictures::DrawBlock(p); break;
        case kPrism: tool_pictures::DrawPrism(p); break;
        case kThickConvexLens: tool_pictures::DrawThickLens(p, true); break;
        case kThickConcaveLens: tool_pictures::DrawThickLens(p, false); break;
        case kConvexLens: tool_pictures::DrawIdealLens(p, true); break;
        case kConcaveLens: tool_pictures::DrawIdealLens(p, false); break;
        case kConvexMirror: tool_pictures::DrawSphericalMirror(p, true); break;
        case kConcaveMirror: tool_pictures::DrawSphericalMirror(p, false); break;
        case kPlaneMirror: tool_pictures::DrawPlaneMirror(p); break;
        case kLightRay: tool_pictures::DrawRay(p); break;
        case kPlainLine: tool_pictures::DrawPlainLine(p); break;
        case kPointSource: tool_pictures::DrawPointSource(p); break;
        case kParallelBeam: tool_pictures::DrawParallelBeam(p); break;
        case kSemicircularGlass: tool_pictures::DrawSemicircle(p); break;
        case kRoundGlass: tool_pictures::DrawRoundGlass(p); break;
        case kScreen: tool_pictures::DrawScreen(p); break;
        // A kind without a routine, such as kNote, yields a fully transparent icon.
        default: break;
    }
    return QIcon(pixmap);
}

}  // namespace quarnex
