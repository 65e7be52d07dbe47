#include "platform/painter_canvas.h"

#include <QFontMetrics>
#include <QList>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/text_codec.h"

namespace quarnex {
namespace {

// 96 dots per inch in dots per metre, rounded as QImage stores it.
constexpr int kCanvasDotsPerMeter = 3780;

QColor ToQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QString FromLocal(const std::string& text) {
    return QString::fromUtf8(LocalToUtf8(text));
}

// Dash and gap lengths in pixels, alternately; empty for a solid pen.
QList<qreal> DashPattern(PenStyle style) {
    switch (style) {
        case PenStyle::kDot:
            return {3, 3};
        case PenStyle::kDashDot:
            return {9, 6, 3, 6};
        case PenStyle::kSolid:
            break;
    }
    return {};
}

// Whether the pixel'th pixel of a line falls on a dash.
bool OnDash(const QList<qreal>& pattern, std::int64_t pixel) {
    if (pattern.isEmpty()) return true;
    qreal period = 0;
    for (qreal length : pattern) period += length;
    qreal at = std::fmod(static_cast<qreal>(pixel), period);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) return i % 2 == 0;
        at -= pattern[i];
    }
    return false;
}

// The box with left <= right and top <= bottom, as the canvas's shapes accept
// their corners in any order.
struct Box {
    int left, top, right, bottom;

    Box(int x1, int y1, int x2, int y2)
        : left(std::min(x1, x2)),
          top(std::min(y1, y2)),
          right(std::max(x1, x2)),
          bottom(std::max(y1, y2)) {}

    bool IsEmpty() const { return right == left || bottom == top; }
    // Qt's aliased outline of a rectangle covers its right and bottom edges too,
    // so the rectangle is one pixel smaller than the box.
    QRect Outline() const { return QRect(left, top, right - left - 1, bottom - top - 1); }
    QPointF Centre() const { return QPointF((left + right) / 2.0, (top + bottom) / 2.0); }
};

// Counter-clockwise angle in degrees, y up, of the radial from `centre` through `point`.
qreal RadialAngle(QPointF centre, QPoint point) {
    return qRadiansToDegrees(std::atan2(centre.y() - point.y(), point.x() - centre.x()));
}

// Qt's arc angles are parametric: angle t names the point (rx cos t, ry sin t), y up.
// That point lies on the radial of angle a when tan t = tan a * rx / ry.
qreal ParametricAngle(qreal radialDegrees, qreal rx, qreal ry) {
    const qreal a = qDegreesToRadians(radialDegrees);
    return qRadiansToDegrees(std::atan2(std::sin(a) * rx, std::cos(a) * ry));
}

}  // namespace

QImage NewCanvasImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kCanvasDotsPerMeter);
    image.setDotsPerMeterY(kCanvasDotsPerMeter);
    image.fill(Qt::black);
    return image;
}

void PrepareSvgGenerator(QSvgGenerator& generator, QSize size) {
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kCanvasDpi);
}

PainterCanvas::PainterCanvas(QPaintDevice* device)
    : painter_(device),
      raster_(painter_.paintEngine()->type() == QPaintEngine::Raster),
      bounds_(0, 0, device->width(), device->height()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    // Vector strokes on the pixel centres, where the raster puts them.
    if (!raster_) painter_.translate(0.5, 0.5);
    pen_.setColor(Qt::black);
    pen_.setWidth(1);
    pen_.setCosmetic(true);
    pen_.setCapStyle(Qt::FlatCap);
    pen_.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen_);
    ApplyBrush();
    QFont font = painter_.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter_.setFont(font);
}

PainterCanvas::~PainterCanvas() = default;

void PainterCanvas::SetPenMode(PenMode mode) {
    // Vector devices have no exclusive-or; they draw in copy mode.
    if (!raster_) return;
    painter_.setCompositionMode(mode == PenMode::kXor ? QPainter::RasterOp_SourceXorDestination
                                                      : QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::SetPenColor(Color color) {
    pen_.setColor(ToQColor(color));
    painter_.setPen(pen_);
}

void PainterCanvas::SetPenStyle(PenStyle style) {
    const QList<qreal> pattern = DashPattern(style);
    if (pattern.isEmpty()) {
        pen_.setStyle(Qt::SolidLine);
    } else {
        pen_.setDashPattern(pattern);
    }
    painter_.setPen(pen_);
}

void PainterCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    ApplyBrush();
}

void PainterCanvas::SetBrushColor(Color color) {
    brushColor_ = ToQColor(color);
    ApplyBrush();
}

void PainterCanvas::SetFont(const std::string& name, int pointSize, Color color) {
    QFont font(FromLocal(name));
    if (pointSize > 0) {
        font.setPointSize(pointSize);
    } else if (pointSize < 0) {
        font.setPixelSize(-pointSize);
    }
    // Whole-pixel glyphs: the work area has no antialiasing, and exclusive-or
    // must flip each pixel exactly once.
    font.setStyleStrategy(QFont::NoAntialias);
    painter_.setFont(font);
    fontColor_ = ToQColor(color);
}

void PainterCanvas::MoveTo(int x, int y) {
    penPosition_ = QPoint(x, y);
}

void PainterCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (to != penPosition_) {
        if (raster_) {
            RasterLine(penPosition_, to);
        } else {
            painter_.drawLine(penPosition_, to);
        }
    }
    penPosition_ = to;
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (!box.IsEmpty()) painter_.drawRect(box.Outline());
}

void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (!box.IsEmpty()) painter_.drawEllipse(box.Outline());
}

void PainterCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty()) return;
    const qreal start = RadialAngle(box.Centre(), QPoint(x1, y1));
    qreal span = RadialAngle(box.Centre(), QPoint(x2, y2)) - start;
    if (span <= 0) span += 360;
    const QRect outline = box.Outline();
    if (raster_) {
        // The pixels of the ellipse inside the sector between the two radials, so
        // that an arc is exactly a piece of the ellipse in the same box.
        const qreal reach = 2.0 * (outline.width() + outline.height()) + 2;
        const QPointF centre = box.Centre();
        QPainterPath sector(centre);
        sector.arcTo(QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach), start,
                     span);
        sector.closeSubpath();
        painter_.save();
        painter_.setBrush(Qt::NoBrush);
        if (span < 360) painter_.setClipPath(sector);
        painter_.drawEllipse(outline);
        painter_.restore();
        return;
    }
    const qreal rx = outline.width() / 2.0;
    const qreal ry = outline.height() / 2.0;
    const qreal from = ParametricAngle(start, rx, ry);
    qreal sweep = ParametricAngle(start + span, rx, ry) - from;
    if (sweep <= 0) sweep += 360;
    QPainterPath arc;
    arc.arcMoveTo(outline, from);
    arc.arcTo(outline, from, sweep);
    painter_.strokePath(arc, pen_);
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
    const QString unicode = FromLocal(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    if (brushStyle_ == BrushStyle::kSolid) {
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(unicode), metrics.height()),
                          brushColor_);
    }
    painter_.setPen(fontColor_);
    painter_.drawText(QPoint(x, y + metrics.ascent()), unicode);
    painter_.setPen(pen_);
}

TextSize PainterCanvas::TextExtent(const std::string& text) {
    const QString unicode = FromLocal(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    return TextSize{metrics.horizontalAdvance(unicode), metrics.height()};
}

void PainterCanvas::ApplyBrush() {
    painter_.setBrush(brushStyle_ == BrushStyle::kSolid ? QBrush(brushColor_)
                                                        : QBrush(Qt::NoBrush));
}

// One pixel per step along the major axis, from the start pixel up to but not
// including the end pixel, so that joined lines meet without a pixel drawn twice;
// dashes count those pixels. Only the steps inside the device are visited, so a
// line to a far-away point costs no more than one across the image.
void PainterCanvas::RasterLine(QPoint from, QPoint to) {
    const std::int64_t dx = std::int64_t{to.x()} - from.x();
    const std::int64_t dy = std::int64_t{to.y()} - from.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int majorFrom = xMajor ? from.x() : from.y();
    const int minorFrom = xMajor ? from.y() : from.x();
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int majorLimit = (xMajor ? bounds_.width() : bounds_.height()) - 1;
    const int minorLimit = (xMajor ? bounds_.height() : bounds_.width()) - 1;

    // Steps i with majorFrom + majorStep * i inside 0..majorLimit.
    std::int64_t first =
        majorStep > 0 ? -std::int64_t{majorFrom} : std::int64_t{majorFrom} - majorLimit;
    std::int64_t last = majorStep > 0 ? std::int64_t{majorLimit} - majorFrom : majorFrom;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, major - 1);

    const QList<qreal> pattern =
        pen_.style() == Qt::SolidLine ? QList<qreal>{} : pen_.dashPattern();
    linePixels_.clear();
    for (std::int64_t i = first; i <= last; ++i) {
        if (!OnDash(pattern, i)) continue;
        // Nearest pixel to the ideal line, a tie going to the side of the start. The
        // product is exact in long double, so ties are found exactly.
        const long double offset = static_cast<long double>(minorDelta) * i / major;
        const long double nearest = std::copysign(std::ceil(std::fabs(offset) - 0.5L), offset);
        const std::int64_t minor = minorFrom + static_cast<std::int64_t>(nearest);
        if (minor < 0 || minor > minorLimit) continue;
        const auto along = static_cast<int>(majorFrom + majorStep * i);
        const auto across = static_cast<int>(minor);
        linePixels_.push_back(xMajor ? QPoint(along, across) : QPoint(across, along));
    }
    if (linePixels_.empty()) return;
    QPen dot = pen_;
    dot.setStyle(Qt::SolidLine);
    painter_.setPen(dot);
    painter_.drawPoints(linePixels_.data(), static_cast<int>(linePixels_.size()));
    painter_.setPen(pen_);
}

}  // namespace quarnex
