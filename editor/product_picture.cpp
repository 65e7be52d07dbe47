// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/product_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "product/product_settings.h"

namespace quarnex {
namespace {

// The rays are painted first and the half-transparent glass last, so the light inside the prism
// shows through it. The coordinates are fixed pixels and do not follow the picture's size
// constants.
void DrawPrismAndLight(QPainter& p) {
    const QPolygonF prism({QPointF(240, 28), QPointF(306, 142), QPointF(174, 142)});
    // White light in from the left, bent towards the base at the first face.
    p.setPen(QPen(QColor(255, 255, 255), 3));
    // The ray ends halfway down the left face: between (240, 28) and (174, 142) lies (207, 85).
    p.drawLine(QPointF(20, 120), QPointF(207, 85));
    p.setPen(QPen(QColor(255, 255, 255, 140), 2));
    p.drawLine(QPointF(207, 85), QPointF(270, 92));
    // Out of the second face the colours fan out, red bent least.
    const QColor spectrum[] = {QColor(230, 30, 30), QColor(255, 140, 0),  QColor(250, 230, 0),
                               QColor(40, 200, 60), QColor(40, 150, 255), QColor(70, 60, 220),
                               QColor(160, 60, 220)};
    for (int i = 0; i < 7; ++i) {
        p.setPen(QPen(spectrum[i], 3));
        // The ends lie 13 pixels apart at x = 470, from y = 112 for red to 112 + 78 = 190 for
        // violet.
        p.drawLine(QPointF(270, 92), QPointF(470, 112 + 13 * i));
    }
    QLinearGradient glass(174, 28, 306, 142);
    glass.setColorAt(0, QColor(150, 200, 255, 120));
    glass.setColorAt(1, QColor(60, 110, 200, 90));
    p.setBrush(glass);
    p.setPen(QPen(QColor(200, 230, 255), 2));
    p.drawPolygon(prism);
}

// Sizes are in pixels, so the text fits its bands at any screen resolution. The bands do not
// overlap: y 176 to 220, 222 to 246 and 252 to 274.
void DrawTitle(QPainter& p) {
    QFont title;
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 240, 200));
    p.drawText(QRect(0, 176, kProductPictureWidth, 44), Qt::AlignCenter,
               QString::fromStdString(product::ProductName()));
    QFont subtitle;
    subtitle.setPixelSize(16);
    p.setFont(subtitle);
    p.setPen(QColor(190, 205, 230));
    p.drawText(QRect(0, 222, kProductPictureWidth, 24), Qt::AlignCenter,
               QString("%1  %2").arg(QString::fromUtf8(product::kApplicationTitle),
                                     QString::fromUtf8(product::kVersion)));
    subtitle.setPixelSize(13);
    p.setFont(subtitle);
    p.drawText(QRect(0, 252, kProductPictureWidth, 22), Qt::AlignCenter,
               QCoreApplication::translate("quarnex::ProductPicture", "中学物理几何光学实验室"));
}

}  // namespace

QImage ProductPicture() {
    QImage picture(kProductPictureWidth, kProductPictureHeight, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient night(0, 0, 0, kProductPictureHeight);
    night.setColorAt(0, QColor(10, 20, 50));
    night.setColorAt(1, QColor(30, 10, 45));
    // A new QImage holds uninitialised pixels, so the background must cover all of it first.
    p.fillRect(picture.rect(), night);
    DrawPrismAndLight(p);
    DrawTitle(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(120, 130, 170));
    // The painter still holds the glass gradient as its brush, which would otherwise tint the
    // whole picture.
    p.setBrush(Qt::NoBrush);
    // An outline one pixel wide extends one pixel past the given size, hence the - 1.
    p.drawRect(0, 0, kProductPictureWidth - 1, kProductPictureHeight - 1);
    return picture;
}

}  // namespace quarnex
