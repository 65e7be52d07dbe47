#include "platform/qt_text_drawer.h"

#include <QFontMetrics>
#include <QPointF>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/canvas_qt_text.h"
#include "platform/upper_vector_halves.h"

namespace quarnex {
namespace {

// Room round a text's ink in its scratch image, for glyphs that reach a pixel past
// what Qt measures.
constexpr int kScratchMargin = 4;
// Texts whose scratch image would be larger are drawn by Qt each time (only huge
// fonts make them).
constexpr qint64 kMostScratchPixels = qint64{1} << 20;
// Texts kept before the store starts afresh: the labels of a scene and its notes
// are far fewer.
constexpr size_t kMostTexts = 1024;

QPainter::CompositionMode CompositionOf(PenMode mode) {
    return mode == PenMode::kXor ? QPainter::RasterOp_SourceXorDestination
                                 : QPainter::CompositionMode_SourceOver;
}

// Taken once the painter paints on the image: from then on the pixels stay put.
PixelBuffer PixelsOf(QImage* image) {
    return PixelBuffer{reinterpret_cast<std::uint32_t*>(image->bits()), image->width(),
                       image->height(), image->bytesPerLine() / 4};
}

}  // namespace

QtTextDrawer::QtTextDrawer(QImage* image)
    : painter_(image),
      pixels_(PixelsOf(image)),
      dotsPerMeterX_(image->dotsPerMeterX()),
      dotsPerMeterY_(image->dotsPerMeterY()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(WholePixelFont(painter_.font()));
    fontKey_ = painter_.font().key().toStdString();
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
    fontKey_ = painter_.font().key().toStdString();
}

TextSize QtTextDrawer::Extent(const std::string& text) {
    const UpperVectorHalvesClearedOnExit cleared;  // Qt's code runs in the frame
    return KnownOf(text).extent;
}

TextInk QtTextDrawer::Ink(const std::string& text) {
    const UpperVectorHalvesClearedOnExit cleared;  // Qt's code runs in the frame
    const QFontMetrics metrics = painter_.fontMetrics();
    const QRect ink = metrics.boundingRect(Unicode(text)).translated(0, metrics.ascent());
    return TextInk{ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1};
}

// Qt's glyphs at whole-pixel positions are the same wherever they are drawn and in
// whatever colour, so drawing the pixels Qt drew once gives exactly what Qt would
// draw, at a fraction of its cost.
void QtTextDrawer::DrawGlyphs(int x, int y, const std::string& text, Color color, PenMode mode) {
    const UpperVectorHalvesClearedOnExit cleared;  // Qt's code runs in the frame
    const std::vector<GlyphRun>* runs = RunsOf(text, mode);
    if (!runs) {
        painter_.setCompositionMode(CompositionOf(mode));
        painter_.setPen(ToQColor(color));
        const int ascent = painter_.fontMetrics().ascent();
        painter_.drawText(QPointF(x, static_cast<qreal>(std::int64_t{y} + ascent)), Unicode(text));
        return;
    }
    const quarnex::Ink ink{PixelOf(color), mode == PenMode::kXor};
    for (const GlyphRun& run : *runs) {
        const std::int64_t row = std::int64_t{y} + run.dy;
        if (row < 0 || row >= pixels_.height) continue;
        const std::int64_t from = std::max<std::int64_t>(std::int64_t{x} + run.dx, 0);
        const std::int64_t to =
            std::min<std::int64_t>(std::int64_t{x} + run.dx + run.length, pixels_.width) - 1;
        if (from <= to) ink.ApplyRun(pixels_, row, from, to);
    }
}

QtTextDrawer::Known& QtTextDrawer::KnownOf(const std::string& text) {
    std::string key = fontKey_;
    key += '\n';
    key += text;
    auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    if (known_.size() >= kMostTexts) known_.clear();
    const QFontMetrics metrics = painter_.fontMetrics();
    Known known;
    known.extent = TextSize{metrics.horizontalAdvance(Unicode(text)), metrics.height()};
    return known_.emplace(std::move(key), std::move(known)).first->second;
}

const std::vector<QtTextDrawer::GlyphRun>* QtTextDrawer::RunsOf(const std::string& text,
                                                                PenMode mode) {
    Known& known = KnownOf(text);
    if (known.tooLarge) return nullptr;
    const bool flips = mode == PenMode::kXor;
    if (!known.drawn || (flips && !known.flippedKnown)) {
        const QFontMetrics metrics = painter_.fontMetrics();
        const QString& unicode = Unicode(text);
        const QRect area =
            metrics.boundingRect(unicode)
                .translated(0, metrics.ascent())
                .adjusted(-kScratchMargin, -kScratchMargin, kScratchMargin, kScratchMargin);
        if (qint64{area.width()} * area.height() > kMostScratchPixels) {
            known.tooLarge = true;
            return nullptr;
        }
        if (!known.drawn) {
            known.set = DrawnByQt(unicode, area, PenMode::kCopy);
            known.drawn = true;
        }
        if (flips && !known.flippedKnown) {
            known.flipped = DrawnByQt(unicode, area, PenMode::kXor);
            known.flippedKnown = true;
        }
    }
    return flips ? &known.flipped : &known.set;
}

// White on black in a scratch image that holds `area` (from the text's top-left
// corner), in the work area's resolution so that the font has the same size.
std::vector<QtTextDrawer::GlyphRun> QtTextDrawer::DrawnByQt(const QString& text, const QRect& area,
                                                            PenMode mode) {
    QImage scratch(area.size(), QImage::Format_RGB32);
    scratch.setDotsPerMeterX(dotsPerMeterX_);
    scratch.setDotsPerMeterY(dotsPerMeterY_);
    scratch.fill(Qt::black);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(painter_.font());
        painter.setCompositionMode(CompositionOf(mode));
        painter.setPen(Qt::white);
        painter.drawText(QPointF(-area.left(), -area.top() + painter.fontMetrics().ascent()), text);
    }
    std::vector<GlyphRun> runs;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if ((row[x] & 0xFFFFFF) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && (row[x] & 0xFFFFFF) != 0) ++x;
            runs.push_back({y + area.top(), start + area.left(), x - start});
        }
    }
    return runs;
}

void QtTextDrawer::DrawPicture(int x, int y, const QImage& picture) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(x, y, picture);
}

}  // namespace quarnex
