// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tool_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace quarnex {
namespace {

// Each picture is painted in literal pixel coordinates, y growing downwards, onto a transparent
// square that ToolIcon turns into an icon and NewSpeedButton puts on a button. ToolIcon makes a
// new painter for every call and switches antialiasing on before it picks the drawing function, so
// those functions may leave pen, brush, font and transform changed. Within a function the order of
// calls matters, since later shapes cover earlier ones. Of the drawing functions only
// DrawTurnArrow uses this size, so changing it does not rescale the pictures.
constexpr int kSize = 20;

void DrawRun(QPainter& p) {
    // A ray entering a prism and leaving it bent: "run the light".
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(190, 225, 255));
    p.drawPolygon(QPolygonF({QPointF(10, 3), QPointF(17, 16), QPointF(3, 16)}));
    p.setPen(QPen(QColor(220, 30, 30), 2));
    // Drawn after the prism so that the ray lies over the fill. It starts at x = 0 and ends at x =
    // 20, the edges of the picture, and so seems to come from outside and go on.
    p.drawPolyline(QPolygonF({QPointF(0, 8), QPointF(7, 10), QPointF(13, 11), QPointF(20, 16)}));
}

void DrawStop(QPainter& p) {
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(215, 40, 40));
    p.drawRect(4, 4, 12, 12);
}

void DrawPause(QPainter& p) {
    // With no outline the bars keep their exact width: 5 to 8 and 12 to 15, which leaves 5 pixels
    // free on either side.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(5, 4, 3, 12);
    p.drawRect(12, 4, 3, 12);
}

void DrawSlow(QPainter& p) {
    // A ray drawn piece by piece: dashes of growing length with an arrow.
    p.setPen(QPen(QColor(230, 120, 0), 2));
    p.drawLine(2, 15, 5, 12);
    p.drawLine(7, 10, 10, 7);
    p.drawLine(12, 5, 16, 2);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // A clock face: the circle spans 10 to 18 both ways, and both hands start at its centre (14,
    // 14).
    p.drawEllipse(QPointF(14, 14), 4, 4);
    p.drawLine(14, 14, 14, 11);
    p.drawLine(14, 14, 16, 15);
}

void DrawLive(QPainter& p) {
    // A hand-held mirror with the light following it.
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(12, 3, 17, 12);
    p.setPen(QPen(QColor(0, 170, 60), 2));
    // The ray turns at (14, 7), which lies on the mirror: at y = 7 the line from (12, 3) to (17,
    // 12) has x of about 14.2. The dotted line starts there too, so the three move together.
    p.drawPolyline(QPolygonF({QPointF(1, 6), QPointF(14, 7), QPointF(4, 17)}));
    p.setPen(QPen(QColor(0, 170, 60), 1, Qt::DotLine));
    p.drawLine(14, 7, 19, 18);
}

void DrawProperties(QPainter& p) {
    // A property sheet: a page with three rows of label and value.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 250, 235));
    // Half-pixel edges let the one-pixel pen fill whole pixels: centred on 3.5 it covers 3 to 4.
    // On whole coordinates antialiasing would smear it over two.
    p.drawRect(QRectF(3.5, 2.5, 13, 15));
    for (int row = 0; row < 3; ++row) {
        // The rows lie at 6.5, 10.5 and 14.5, inside the page, which ends at 17.5.
        const double y = 6.5 + 4 * row;
        p.setPen(QPen(QColor(40, 70, 160), 1.5));
        p.drawLine(QPointF(6, y), QPointF(8, y));
        p.setPen(QPen(QColor(120, 120, 120), 1.5));
        p.drawLine(QPointF(10, y), QPointF(14, y));
    }
}

void DrawHomePage(QPainter& p) {
    // A house.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(230, 80, 60));
    p.drawPolygon(QPolygonF({QPointF(10, 2), QPointF(18, 9), QPointF(2, 9)}));
    p.setBrush(QColor(245, 235, 200));
    p.drawRect(4, 9, 12, 9);
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(8, 12, 4, 6);
}

void DrawMail(QPainter& p) {
    // An envelope.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 250, 235));
    p.drawRect(2, 5, 16, 11);
    // A polyline is never filled, so the flap leaves the body's colour alone; its ends are the
    // body's upper corners.
    p.drawPolyline(QPolygonF({QPointF(2, 5), QPointF(10, 11), QPointF(18, 5)}));
}

void DrawExit(QPainter& p) {
    // A door with an arrow leaving it.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(150, 110, 70));
    p.drawRect(3, 2, 9, 16);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(8, 10, 18, 10);
    p.drawLine(15, 7, 18, 10);
    p.drawLine(15, 13, 18, 10);
}

void DrawNew(QPainter& p) {
    // A blank page with a folded corner.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(12.5, 2.5), QPointF(16.5, 6.5),
                             QPointF(16.5, 17.5), QPointF(4.5, 17.5)}));
    // The outline cuts the corner off diagonally; these two strokes add the other sides of the
    // fold's triangle.
    p.drawPolyline(QPolygonF({QPointF(12.5, 2.5), QPointF(12.5, 6.5), QPointF(16.5, 6.5)}));
}

void DrawOpen(QPainter& p) {
    // An open folder.
    p.setPen(QPen(QColor(110, 80, 20), 1));
    p.setBrush(QColor(230, 190, 80));
    p.drawPolygon(QPolygonF({QPointF(2.5, 4.5), QPointF(7.5, 4.5), QPointF(9.5, 6.5),
                             QPointF(15.5, 6.5), QPointF(15.5, 16.5), QPointF(2.5, 16.5)}));
    p.setBrush(QColor(250, 215, 110));
    // The front flap shares its two lower corners with the back and must be drawn over it.
    p.drawPolygon(QPolygonF(
        {QPointF(5.5, 9.5), QPointF(18.5, 9.5), QPointF(15.5, 16.5), QPointF(2.5, 16.5)}));
}

void DrawSave(QPainter& p) {
    // A diskette: the shutter above, the label below.
    p.setPen(QPen(QColor(30, 40, 90), 1));
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(2.5, 2.5, 15, 15));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(6.5, 2.5, 7, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 10.5, 9, 7));
}

void DrawCopy(QPainter& p) {
    // Two overlapping pages.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(2.5, 2.5, 9, 11));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 6.5, 9, 11));
}

void DrawPaste(QPainter& p) {
    // A clipboard with a page on it.
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(190, 140, 70));
    p.drawRect(QRectF(3.5, 3.5, 11, 14));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(6.5, 1.5, 5, 3));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 8.5, 8, 10));
}

void DrawDelete(QPainter& p) {
    // A red cross.
    p.setPen(QPen(QColor(210, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(5, 5, 15, 15);
    p.drawLine(15, 5, 5, 15);
}

// A curved arrow from right to left (undo) or its mirror image (redo): the head at
// the start of the way back.
void DrawTurnArrow(QPainter& p, bool back) {
    // Maps x to 20 - x, so the head's tip at x = 2 lands at 18. Without the shift by kSize every x
    // would turn negative and nothing would show.
    if (!back) p.setTransform(QTransform(-1, 0, 0, 1, kSize, 0));
    QPainterPath arc;
    arc.moveTo(16, 15);
    arc.cubicTo(QPointF(17, 6), QPointF(9, 3), QPointF(5, 8));
    p.setPen(QPen(QColor(30, 110, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills an open path, as if it were closed, so a brush here would colour the
    // area between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 110, 60));
    // The head covers the arc's end at (5, 8), hiding its round cap.
    p.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(9, 11), QPointF(2, 12)}));
}

void DrawHelp(QPainter& p) {
    // A question mark in a blue disc.
    p.setPen(QPen(QColor(20, 50, 130), 1));
    p.setBrush(QColor(60, 120, 220));
    p.drawEllipse(QRectF(2, 2, 16, 16));
    QFont font;
    // A size in points would vary with the screen's resolution, while the disc stays 16 pixels
    // wide.
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 16, 16), Qt::AlignCenter, "?");
}

}  // namespace

QIcon ToolIcon(ToolPicture picture) {
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's content is undefined until it is filled; transparency lets the button show
    // around the picture.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no default case: a new ToolPicture value needs its own line here, or its icon stays
    // empty.
    switch (picture) {
        case ToolPicture::kRun: DrawRun(p); break;
        case ToolPicture::kStop: DrawStop(p); break;
        case ToolPicture::kPause: DrawPause(p); break;
        case ToolPicture::kSlow: DrawSlow(p); break;
        case ToolPicture::kLive: DrawLive(p); break;
        case ToolPicture::kProperties: DrawProperties(p); break;
        case ToolPicture::kHomePage: DrawHomePage(p); break;
        case ToolPicture::kMail: DrawMail(p); break;
        case ToolPicture::kExit: DrawExit(p); break;
        case ToolPicture::kNew: DrawNew(p); break;
        case ToolPicture::kOpen: DrawOpen(p); break;
        case ToolPicture::kSave: DrawSave(p); break;
        case ToolPicture::kCopy: DrawCopy(p); break;
        case ToolPicture::kPaste: DrawPaste(p); break;
        case ToolPicture::kDelete: DrawDelete(p); break;
        case ToolPicture::kUndo: DrawTurnArrow(p, true); break;
        case ToolPicture::kRedo: DrawTurnArrow(p, false); break;
        case ToolPicture::kHelp: DrawHelp(p); break;
    }
    return QIcon(pixmap);
}

}  // namespace quarnex

namespace quarnex {

QToolButton* NewSpeedButton(QWidget* parent, const char* name, ToolPicture picture, bool toggle,
                            const QString& hint) {
    // The parent owns the button and deletes it. No click is connected here, so the caller binds
    // it.
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(ToolIcon(picture));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setCheckable(toggle);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace quarnex
