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

// Which pixels of a line fall on a dash, for one period of the pattern; empty
// for a solid pen.
std::vector<bool> DashMask(const QList<qreal>& pattern) {
    std::vector<bool> on;
    for (qsizetype i = 0; i < pattern.size(); ++i)
        on.insert(on.end(), static_cast<size_t>(pattern[i]), i % 2 == 0);
    return on;
}

// How far outside the device a straight box edge is kept (see Box::HeldNear).
constexpr int kEdgeMargin = 16;

// Qt keeps some font metrics in 16 bits: once the ascent passes 16384 pixels its
// line heights overflow and turn negative. Font sizes are held to this height, ten
// times the work area's width, where one glyph is far larger than the image anyway.
constexpr int kMaxFontPixels = 8192;
constexpr int kMaxFontPoints = kMaxFontPixels * 72 / kCanvasDpi;

// Wide enough for the product of two pixel distances of any int coordinates.
__extension__ typedef __int128 WideInt;

// Calls put(x, y) for the pixels of the line from `from` to `to` that lie inside
// an image of `size` and on a dash: one pixel per step along the longer axis, the
// start pixel drawn and the end pixel not.
template <class Put>
void ForEachLinePixel(QPoint from, QPoint to, QSize size, const std::vector<bool>& onDash,
                      Put&& put) {
    const std::int64_t dx = std::int64_t{to.x()} - from.x();
    const std::int64_t dy = std::int64_t{to.y()} - from.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (major == 0) return;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int majorFrom = xMajor ? from.x() : from.y();
    const int minorFrom = xMajor ? from.y() : from.x();
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int majorLimit = (xMajor ? size.width() : size.height()) - 1;
    const int minorLimit = (xMajor ? size.height() : size.width()) - 1;

    // Steps i with majorFrom + majorStep * i inside 0..majorLimit.
    std::int64_t first =
        majorStep > 0 ? -std::int64_t{majorFrom} : std::int64_t{majorFrom} - majorLimit;
    std::int64_t last = majorStep > 0 ? std::int64_t{majorLimit} - majorFrom : majorFrom;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, major - 1);
    if (first > last) return;

    // The pixel nearest to the ideal line at step i is minorDelta * i / major rounded,
    // a tie going to the side of the start.
    const std::int64_t slope = std::llabs(minorDelta);
    const int minorSign = minorDelta < 0 ? -1 : 1;
    auto minorAt = [&](std::int64_t i) {
        const WideInt product = static_cast<WideInt>(slope) * i;
        const auto whole = static_cast<std::int64_t>(product / major);
        const auto rest = static_cast<std::int64_t>(product % major);
        return minorFrom + minorSign * (whole + (2 * rest > major ? 1 : 0));
    };
    auto inside = [&](std::int64_t i) {
        const std::int64_t minor = minorAt(i);
        return minor >= 0 && minor <= minorLimit;
    };
    // The minor coordinate moves one way only, so the steps inside the image along
    // it form one run: find its ends by bisection.
    auto firstWhere = [](std::int64_t lo, std::int64_t hi, auto&& holds) {  // holds: F..F T..T
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (holds(mid)) hi = mid;
            else lo = mid + 1;
        }
        return lo;
    };
    std::int64_t entering = first, leaving = last + 1;
    if (!inside(first) || !inside(last)) {
        entering = firstWhere(first, last + 1, [&](std::int64_t i) {
            const std::int64_t m = minorAt(i);
            return minorSign > 0 ? m >= 0 : m <= minorLimit;
        });
        if (entering > last || !inside(entering)) return;
        leaving = firstWhere(entering, last + 1, [&](std::int64_t i) { return !inside(i); });
    }
    first = entering;
    last = leaving - 1;

    // From one step to the next the rounded offset grows by 0 or 1 (|minorDelta| <=
    // major); `excess` = 2 * remainder - major decides it exactly, without branching
    // on the slope's pattern.
    const WideInt firstProduct = static_cast<WideInt>(slope) * first;
    auto rounded = static_cast<std::int64_t>(firstProduct / major);
    std::int64_t excess = 2 * static_cast<std::int64_t>(firstProduct % major) - major;
    if (excess > 0) ++rounded;
    // excess then runs in (-major, major] relative to the rounded value.
    if (excess > 0) excess -= 2 * major;
    const size_t period = onDash.size();
    size_t phase = period ? static_cast<size_t>(first % static_cast<std::int64_t>(period)) : 0;
    for (std::int64_t i = first; i <= last; ++i) {
        if (!period || onDash[phase]) {
            const auto along = static_cast<int>(majorFrom + majorStep * i);
            const auto across = static_cast<int>(minorFrom + minorSign * rounded);
            if (xMajor) put(along, across);
            else put(across, along);
        }
        if (period && ++phase == period) phase = 0;
        excess += 2 * slope;
        const std::int64_t carry = excess > 0;
        rounded += carry;
        excess -= carry * 2 * major;
    }
}

// The device as an image whose pixels lines can be written to directly.
QImage* RgbImage(QPaintDevice* device) {
    if (device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->format() == QImage::Format_RGB32 ? image : nullptr;
}

// The box with left <= right and top <= bottom, as the canvas's shapes accept
// their corners in any order. Held in 64 bits, so that the extent and centre of
// any int corners are exact.
struct Box {
    std::int64_t left, top, right, bottom;

    Box(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
        : left(std::min(x1, x2)),
          top(std::min(y1, y2)),
          right(std::max(x1, x2)),
          bottom(std::max(y1, y2)) {}

    bool IsEmpty() const { return right == left || bottom == top; }

    // Whether the box's pixels, left..right-1 by top..bottom-1, all lie more than
    // a pixel outside `area`: nothing drawn in the box can show there.
    bool Misses(const QRect& area) const {
        return right < area.left() || left > area.right() + 1 || bottom < area.top() ||
               top > area.bottom() + 1;
    }

    // The box with every edge that lies farther than kEdgeMargin outside `area`
    // moved in to that distance; for a box that does not miss `area`. Straight
    // edges and fills draw the same: the parts that move never show, and Qt's
    // aliased stroker clips each line a pixel or two outside the device and starts
    // its dashes there, so an edge far out or at the margin gives the same pixels.
    // The result's extent fits an int.
    Box HeldNear(const QRect& area) const {
        return Box(std::max<std::int64_t>(left, area.left() - kEdgeMargin),
                   std::max<std::int64_t>(top, area.top() - kEdgeMargin),
                   std::min<std::int64_t>(right, area.right() + 1 + kEdgeMargin),
                   std::min<std::int64_t>(bottom, area.bottom() + 1 + kEdgeMargin));
    }

    // For boxes held near the device. Qt's aliased outline of a rectangle covers
    // its right and bottom edges too, so the rectangle is one pixel smaller than
    // the box; a fill covers the box's pixels.
    QRect Outline() const {
        return QRect(static_cast<int>(left), static_cast<int>(top),
                     static_cast<int>(right - left - 1), static_cast<int>(bottom - top - 1));
    }
    QRect Area() const {
        return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top));
    }
    // The outline for any box: Qt takes it in floating point and clips it itself.
    QRectF OutlineF() const {
        return QRectF(static_cast<qreal>(left), static_cast<qreal>(top),
                      static_cast<qreal>(right - left - 1), static_cast<qreal>(bottom - top - 1));
    }
    QPointF Centre() const {
        return QPointF(static_cast<qreal>(left + right) / 2, static_cast<qreal>(top + bottom) / 2);
    }
};

// The pixels that text written at (x, y) may touch: the box of its advance and
// line height (its opaque background) and its glyphs' ink, which can reach past it.
Box TextBox(const QFontMetrics& metrics, const QString& text, int x, int y) {
    const QRect ink = metrics.boundingRect(text).translated(0, metrics.ascent());
    return Box(std::int64_t{x} + std::min(0, ink.left()), std::int64_t{y} + std::min(0, ink.top()),
               std::int64_t{x} + std::max(metrics.horizontalAdvance(text), ink.right() + 1),
               std::int64_t{y} + std::max(metrics.height(), ink.bottom() + 1));
}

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
      bounds_(0, 0, device->width(), device->height()),
      image_(RgbImage(device)) {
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

// The painter gets the pen only when it draws with it: lines on an image never
// need it, and the run changes the pen for almost every line.
void PainterCanvas::SetPenColor(Color color) {
    pen_.setColor(ToQColor(color));
    penApplied_ = false;
}

void PainterCanvas::SetPenStyle(PenStyle style) {
    const QList<qreal> pattern = DashPattern(style);
    if (pattern.isEmpty()) {
        pen_.setStyle(Qt::SolidLine);
    } else {
        pen_.setDashPattern(pattern);
    }
    dash_ = DashMask(pattern);
    penApplied_ = false;
}

void PainterCanvas::UsePen() {
    if (penApplied_) return;
    painter_.setPen(pen_);
    penApplied_ = true;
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
        font.setPointSize(std::min(pointSize, kMaxFontPoints));
    } else if (pointSize < 0) {
        font.setPixelSize(
            static_cast<int>(std::min<std::int64_t>(-std::int64_t{pointSize}, kMaxFontPixels)));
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
            UsePen();
            painter_.drawLine(penPosition_, to);
        }
    }
    penPosition_ = to;
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || box.Misses(bounds_)) return;
    UsePen();
    painter_.drawRect(box.HeldNear(bounds_).Outline());
}

// Curves keep their whole box: moving an edge of it would move the part of the
// curve that shows.
void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || box.Misses(bounds_)) return;
    UsePen();
    painter_.drawEllipse(box.OutlineF());
}

void PainterCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || box.Misses(bounds_)) return;
    const qreal start = RadialAngle(box.Centre(), QPoint(x1, y1));
    qreal span = RadialAngle(box.Centre(), QPoint(x2, y2)) - start;
    if (span <= 0) span += 360;
    const QRectF outline = box.OutlineF();
    UsePen();
    if (raster_) {
        // The pixels of the ellipse inside the sector between the two radials, so
        // that an arc is exactly a piece of the ellipse in the same box.
        // The sector is a fan whose edges all stay outside the circle through the
        // box's corners, so inside the box it is exact; kept that small, the clip
        // costs little to build.
        constexpr qreal kFanStep = 30;
        const qreal reach = (std::hypot(outline.width(), outline.height()) / 2 + 2) /
                            std::cos(qDegreesToRadians(kFanStep / 2));
        const QPointF centre = box.Centre();
        QPolygonF fan{centre};
        const int steps = static_cast<int>(std::ceil(span / kFanStep));
        for (int i = 0; i <= steps; ++i) {
            const qreal angle = qDegreesToRadians(start + span * i / steps);
            fan << centre + QPointF(reach * std::cos(angle), -reach * std::sin(angle));
        }
        QPainterPath sector;
        sector.addPolygon(fan);
        sector.closeSubpath();
        painter_.setBrush(Qt::NoBrush);
        if (span < 360) painter_.setClipPath(sector);
        painter_.drawEllipse(outline);
        painter_.setClipping(false);
        ApplyBrush();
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
    // Text that cannot show is left out, so that what Qt is given stays near the device.
    if (!bounds_.contains(x, y) && TextBox(metrics, unicode, x, y).Misses(bounds_)) return;
    if (brushStyle_ == BrushStyle::kSolid) {
        const Box background(x, y, std::int64_t{x} + metrics.horizontalAdvance(unicode),
                             std::int64_t{y} + metrics.height());
        if (!background.IsEmpty() && !background.Misses(bounds_))
            painter_.fillRect(background.HeldNear(bounds_).Area(), brushColor_);
    }
    painter_.setPen(fontColor_);
    painter_.drawText(QPointF(x, static_cast<qreal>(std::int64_t{y} + metrics.ascent())), unicode);
    penApplied_ = false;
}

TextSize PainterCanvas::TextExtent(const std::string& text) {
    const QString unicode = FromLocal(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    return TextSize{metrics.horizontalAdvance(unicode), metrics.height()};
}

void PainterCanvas::DrawPicture(int x, int y, const QImage& picture) {
    const QPainter::CompositionMode mode = painter_.compositionMode();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(x, y, picture);
    painter_.setCompositionMode(mode);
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
    if (image_) {
        // Straight into the image, as the painter's own point drawing would: the pen
        // colour, or in exclusive-or mode the colour bits flipped.
        const QRgb color = pen_.color().rgb() & 0xFFFFFF;
        const bool xorMode =
            painter_.compositionMode() == QPainter::RasterOp_SourceXorDestination;
        uchar* bits = image_->bits();
        const qsizetype stride = image_->bytesPerLine();
        ForEachLinePixel(from, to, bounds_.size(), dash_, [&](int x, int y) {
            auto* pixel = reinterpret_cast<QRgb*>(bits + y * stride) + x;
            *pixel = 0xFF000000 | (xorMode ? (*pixel ^ color) & 0xFFFFFF : color);
        });
        return;
    }
    linePixels_.clear();
    ForEachLinePixel(from, to, bounds_.size(), dash_,
                     [&](int x, int y) { linePixels_.emplace_back(x, y); });
    if (linePixels_.empty()) return;
    QPen dot = pen_;
    dot.setStyle(Qt::SolidLine);
    painter_.setPen(dot);
    painter_.drawPoints(linePixels_.data(), static_cast<int>(linePixels_.size()));
    penApplied_ = false;
}

}  // namespace quarnex
