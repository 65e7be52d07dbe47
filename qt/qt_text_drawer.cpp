// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_text_drawer.h"

#include <QFontMetrics>
#include <QPointF>
#include <QRect>
#include <cstdint>

#include "platform/upper_vector_halves.h"
#include "qt/canvas_qt_text.h"

namespace quarnex {
namespace {

QPainter::CompositionMode CompositionOf(PenMode mode) {
    return mode == PenMode::kXor ? QPainter::RasterOp_SourceXorDestination
                                 : QPainter::CompositionMode_SourceOver;
}

// Taken just before the painter starts to paint on the image, with nothing
// between that could share the image: bits() has made its pixels the image's own,
// and while it is painted on they stay put.
PixelBuffer PixelsOf(QImage* image) {
    return PixelBuffer{reinterpret_cast<std::uint32_t*>(image->bits()), image->width(),
                       image->height(), image->bytesPerLine() / 4};
}

}  // namespace

QtTextDrawer::QtTextDrawer(QImage* image)
    : CachingTextDrawer(PixelsOf(image)),
      painter_(image),
      dotsPerMeterX_(image->dotsPerMeterX()),
      dotsPerMeterY_(image->dotsPerMeterY()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(WholePixelFont(painter_.font()));
    FontChanged(painter_.font().key().toStdString());
}

const QString& QtTextDrawer::Unicode(const std::string& text) {
    if (text != lastText_ || lastUnicode_.isNull()) {
        lastText_ = text;
        lastUnicode_ = CanvasString(text);
    }
    return lastUnicode_;
}

void QtTextDrawer::SetFont(const std::string& name, int pointSize) {
    const UpperVectorHalvesClearedOnExit cleared;  // Qt's code runs in the frame
    painter_.setFont(CanvasFont(name, pointSize));
    FontChanged(painter_.font().key().toStdString());
}

TextSize QtTextDrawer::Measure(const std::string& text) {
    const UpperVectorHalvesClearedOnExit cleared;  // Qt's code runs in the frame
    const QFontMetrics metrics = painter_.fontMetrics();
    return TextSize{metrics.horizontalAdvance(Unicode(text)), metrics.height()};
}

TextInk QtTextDrawer::Ink(const std::string& text) {
    const UpperVectorHalvesClearedOnExit cleared;  // Qt's code runs in the frame
    const QFontMetrics metrics = painter_.fontMetrics();
    const QRect ink = metrics.boundingRect(Unicode(text)).translated(0, metrics.ascent());
    return TextInk{ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1};
}

void QtTextDrawer::DrawDirectly(int x, int y, const std::string& text, Color color, PenMode mode) {
    const UpperVectorHalvesClearedOnExit cleared;  // Qt's code runs in the frame
    painter_.setCompositionMode(CompositionOf(mode));
    painter_.setPen(ToQColor(color));
    const int ascent = painter_.fontMetrics().ascent();
    painter_.drawText(QPointF(x, static_cast<qreal>(std::int64_t{y} + ascent)), Unicode(text));
}

// In the work area's resolution, so that the font has the same size.
void QtTextDrawer::DrawOnScratch(const std::string& text, const TextInk& area, PenMode mode,
                                 const PixelBuffer& scratch) {
    const UpperVectorHalvesClearedOnExit cleared;  // Qt's code runs in the frame
    QImage image(reinterpret_cast<uchar*>(scratch.pixels), scratch.width, scratch.height,
                 static_cast<qsizetype>(scratch.stride * 4), QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeterX_);
    image.setDotsPerMeterY(dotsPerMeterY_);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(painter_.font());
    painter.setCompositionMode(CompositionOf(mode));
    painter.setPen(Qt::white);
    painter.drawText(QPointF(-area.left, -area.top + painter.fontMetrics().ascent()),
                     Unicode(text));
}

void QtTextDrawer::DrawPicture(int x, int y, const QImage& picture) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(x, y, picture);
}

}  // namespace quarnex
