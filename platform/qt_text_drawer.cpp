#include "platform/qt_text_drawer.h"

#include <QFontMetrics>
#include <QPointF>
#include <QRect>
#include <cstdint>

#include "platform/canvas_qt_text.h"

namespace quarnex {

QtTextDrawer::QtTextDrawer(QImage* image) : painter_(image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(WholePixelFont(painter_.font()));
}

const QString& QtTextDrawer::Unicode(const std::string& text) {
    if (text != lastText_ || lastUnicode_.isNull()) {
        lastText_ = text;
        lastUnicode_ = CanvasString(text);
    }
    return lastUnicode_;
}

void QtTextDrawer::SetFont(const std::string& name, int pointSize) {
    painter_.setFont(CanvasFont(name, pointSize));
}

TextSize QtTextDrawer::Extent(const std::string& text) {
    const QFontMetrics metrics = painter_.fontMetrics();
    return TextSize{metrics.horizontalAdvance(Unicode(text)), metrics.height()};
}

TextInk QtTextDrawer::Ink(const std::string& text) {
    const QFontMetrics metrics = painter_.fontMetrics();
    const QRect ink = metrics.boundingRect(Unicode(text)).translated(0, metrics.ascent());
    return TextInk{ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1};
}

void QtTextDrawer::DrawGlyphs(int x, int y, const std::string& text, Color color, PenMode mode) {
    painter_.setCompositionMode(mode == PenMode::kXor ? QPainter::RasterOp_SourceXorDestination
                                                      : QPainter::CompositionMode_SourceOver);
    painter_.setPen(ToQColor(color));
    const int ascent = painter_.fontMetrics().ascent();
    painter_.drawText(QPointF(x, static_cast<qreal>(std::int64_t{y} + ascent)), Unicode(text));
}

void QtTextDrawer::DrawPicture(int x, int y, const QImage& picture) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(x, y, picture);
}

}  // namespace quarnex
