// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/painter_canvas.h"

#include <QFontMetrics>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/raster/box.h"
#include "platform/raster/dashes.h"
#include "platform/raster/picture_shapes.h"
#include "platform/raster/smooth_paths.h"
#include "platform/raster/smooth_strokes.h"
#include "qt/canvas_qt_text.h"

namespace quarnex {
namespace {

// Dash and gap lengths in pixels, alternately; empty for a solid pen.
QList<qreal> DashPattern(PenStyle style) {
    switch (style) {
        case PenStyle::kDot: return {3, 3};
        case PenStyle::kDashDot: return {9, 6, 3, 6};
        case PenStyle::kSolid: break;
    }
    return {};
}

// For boxes held near the picture. Qt's outline of a rectangle covers its right
// and bottom edges too, so the rectangle is one pixel smaller than the box; a fill
// covers the box's pixels.
QRect Outline(const Box& box) {
    return QRect(static_cast<int>(box.left), static_cast<int>(box.top),
                 static_cast<int>(box.right - box.left - 1),
                 static_cast<int>(box.bottom - box.top - 1));
}
QRect Area(const Box& box) {
    return QRect(static_cast<int>(box.left), static_cast<int>(box.top),
                 static_cast<int>(box.right - box.left), static_cast<int>(box.bottom - box.top));
}
// The outline for any box: Qt takes it in floating point.
QRectF OutlineF(const Box& box) {
    return QRectF(static_cast<qreal>(box.left), static_cast<qreal>(box.top),
                  static_cast<qreal>(box.right - box.left - 1),
                  static_cast<qreal>(box.bottom - box.top - 1));
}
// The pixels that text written at (x, y) may touch: the box of its advance and
// line height (its opaque background) and its glyphs' ink, which can reach past it.
Box TextBox(const QFontMetrics& metrics, const QString& text, int x, int y) {
    const QRect ink = metrics.boundingRect(text).translated(0, metrics.ascent());
    return Box(std::int64_t{x} + std::min(0, ink.left()), std::int64_t{y} + std::min(0, ink.top()),
               std::int64_t{x} + std::max(metrics.horizontalAdvance(text), ink.right() + 1),
               std::int64_t{y} + std::max(metrics.height(), ink.bottom() + 1));
}

}  // namespace

void PrepareSvgGenerator(QSvgGenerator& generator, QSize size) {
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kCanvasDpi);
}

PainterCanvas::PainterCanvas(QPaintDevice* device, QSize picture, PainterLook look)
    : painter_(device),
      bounds_(QPoint(0, 0), picture),
      smooth_(look.smooth),
      dashScale_(look.scale / look.penWidth),
      firstRow_(look.firstRow),
      scale_(look.scale),
      penWidth_(look.penWidth) {
    auto* image = dynamic_cast<QImage*>(device);
    if (smooth_ && image && image->format() == QImage::Format_RGB32)
        strokes_ = {reinterpret_cast<std::uint32_t*>(image->bits()), image->width(),
                    image->height(), image->bytesPerLine() / 4};
    painter_.setRenderHint(QPainter::Antialiasing, look.smooth);
    painter_.setRenderHint(QPainter::TextAntialiasing, look.smooth);
    painter_.translate(0, -firstRow_);
    painter_.scale(look.scale, look.scale);
    // Strokes on the pixel centres, where the raster puts them.
    painter_.translate(0.5, 0.5);
    // Smoothed, what lies beyond the picture's edges (the frame of the background
    // box, drawn a pixel outside them) stays off the picture whatever the pen's width.
    if (look.smooth) painter_.setClipRect(QRectF(-0.5, -0.5, picture.width(), picture.height()));
    pen_.setColor(Qt::black);
    pen_.setWidthF(look.penWidth);
    pen_.setCosmetic(true);
    pen_.setCapStyle(Qt::FlatCap);
    pen_.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen_);
    ApplyBrush();
    painter_.setFont(LookOf(painter_.font()));
}

PainterCanvas::~PainterCanvas() = default;

// Smooth text where the picture is smooth; whole-pixel glyphs where it matches the
// raster image.
QFont PainterCanvas::LookOf(const QFont& font) const {
    if (!smooth_) return WholePixelFont(font);
    QFont smooth = font;
    smooth.setStyleStrategy(QFont::PreferAntialias);
    return smooth;
}

SvgCanvas::SvgCanvas(QSvgGenerator* generator)
    : PainterCanvas(generator, QSize(generator->width(), generator->height())) {}

void PainterCanvas::SetPenMode(PenMode) {}

// The painter gets the pen only when it draws with it: the run changes the pen
// for almost every line.
void PainterCanvas::SetPenColor(Color color) {
    const QColor colour = ToQColor(color);
    if (colour == pen_.color()) return;
    pen_.setColor(colour);
    penApplied_ = false;
}

// Qt counts a cosmetic pen's dashes in pen widths on the device; the pattern's
// lengths are picture pixels.
void PainterCanvas::SetPenStyle(PenStyle style) {
    if (style == style_) return;
    style_ = style;
    // Smoothed, dashes are drawn as the raster's steps (SmoothLine); the pen is solid.
    if (smooth_) return;
    QList<qreal> pattern = DashPattern(style);
    if (pattern.isEmpty()) {
        pen_.setStyle(Qt::SolidLine);
    } else {
        for (qreal& length : pattern) length *= dashScale_;
        pen_.setDashPattern(pattern);
    }
    penApplied_ = false;
}

// Smoothed, a line is the strokes of the runs of steps the raster draws of it.
void PainterCanvas::SmoothLine(QPoint from, QPoint to) {
    const std::uint32_t colour = PixelOf(FromQColor(pen_.color()));
    ForEachShownRun(from.x(), from.y(), to.x(), to.y(), bounds_.width(), bounds_.height(),
                    DashesOf(style_), [&](double ax, double ay, double bx, double by) {
                        if (!strokes_.pixels) {  // a smooth look on a device that is not our image
                            UsePen();
                            return painter_.drawLine(QPointF(ax, ay), QPointF(bx, by));
                        }
                        // Picture pixel centres in the image's pixels.
                        SmoothStroke(strokes_, static_cast<float>((ax + 0.5) * scale_),
                                     static_cast<float>((ay + 0.5) * scale_),
                                     static_cast<float>((bx + 0.5) * scale_),
                                     static_cast<float>((by + 0.5) * scale_),
                                     static_cast<float>(penWidth_), colour, firstRow_);
                    });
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
    painter_.setFont(LookOf(CanvasFont(name, pointSize)));
    fontColor_ = ToQColor(color);
}

void PainterCanvas::MoveTo(int x, int y) {
    penPosition_ = QPoint(x, y);
}

void PainterCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (to != penPosition_) {
        if (smooth_) {
            SmoothLine(penPosition_, to);
        } else {
            UsePen();
            painter_.drawLine(penPosition_, to);
        }
    }
    penPosition_ = to;
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, bounds_.width(), bounds_.height())) return;
    if (!smooth_) {
        UsePen();
        painter_.drawRect(Outline(HeldNear(box, bounds_.width(), bounds_.height())));
        return;
    }
    // Smoothed: the fill, then the border as the raster's four lines round
    // left..right-1 by top..bottom-1, so that a border outside the picture stays so.
    const Box held = HeldNear(box, bounds_.width(), bounds_.height());
    if (brushStyle_ == BrushStyle::kSolid)
        painter_.fillRect(
            QRectF(held.left - 0.5, held.top - 0.5, held.right - held.left, held.bottom - held.top),
            brushColor_);
    const QPoint corners[] = {QPoint(held.left, held.top), QPoint(held.right - 1, held.top),
                              QPoint(held.right - 1, held.bottom - 1),
                              QPoint(held.left, held.bottom - 1)};
    for (int i = 0; i < 4; ++i) {
        const QPoint from = corners[i], to = corners[(i + 1) % 4];
        if (from != to) SmoothLine(from, to);
    }
}

// Curves keep their whole box: moving an edge of it would move the part of the
// curve that shows.
void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, bounds_.width(), bounds_.height())) return;
    const QRectF outline = OutlineF(box);
    if (!SmoothCurves(outline)) {
        UsePen();
        painter_.drawEllipse(outline);
        return;
    }
    if (brushStyle_ == BrushStyle::kSolid) {
        painter_.setPen(Qt::NoPen);
        painter_.drawEllipse(outline);
        penApplied_ = false;
    }
    SmoothCurve(outline, 0, 360);
}

bool PainterCanvas::SmoothCurves(const QRectF& outline) const {
    // Beyond this radius in the image's pixels Qt's own curve is kept: its stroker
    // follows a huge circle's visible part, the polyline would not.
    constexpr double kLargestRadius = 4000;
    return strokes_.pixels != nullptr &&
           std::max(outline.width(), outline.height()) / 2 * scale_ <= kLargestRadius;
}

// Smoothed: the curve of `outline`'s ellipse from parametric angle `from` through
// `sweep` degrees (counter-clockwise, y up), as short strokes.
void PainterCanvas::SmoothCurve(const QRectF& outline, qreal from, qreal sweep) {
    const double rx = outline.width() / 2, ry = outline.height() / 2;
    const std::uint32_t colour = PixelOf(FromQColor(pen_.color()));
    ForEachCurvePiece(outline.left() + rx, outline.top() + ry, rx, ry, from, sweep, scale_,
                      [&](double ax, double ay, double bx, double by) {
                          SmoothStroke(strokes_, static_cast<float>(ax), static_cast<float>(ay),
                                       static_cast<float>(bx), static_cast<float>(by),
                                       static_cast<float>(penWidth_), colour, firstRow_);
                      });
}

void PainterCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, bounds_.width(), bounds_.height())) return;
    const auto [from, sweep] = ArcSweepOf(box, x1, y1, x2, y2);
    const QRectF outline = OutlineF(box);
    if (SmoothCurves(outline)) return SmoothCurve(outline, from, sweep);
    QPainterPath arc;
    arc.arcMoveTo(outline, from);
    arc.arcTo(outline, from, sweep);
    UsePen();
    painter_.strokePath(arc, pen_);
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
    const QString unicode = CanvasString(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    // Text that cannot show is left out, so that what Qt is given stays near the picture.
    if (!bounds_.contains(x, y) &&
        Misses(TextBox(metrics, unicode, x, y), bounds_.width(), bounds_.height()))
        return;
    if (brushStyle_ == BrushStyle::kSolid) {
        const Box background(x, y, std::int64_t{x} + metrics.horizontalAdvance(unicode),
                             std::int64_t{y} + metrics.height());
        if (!background.IsEmpty() && !Misses(background, bounds_.width(), bounds_.height()))
            painter_.fillRect(Area(HeldNear(background, bounds_.width(), bounds_.height())),
                              brushColor_);
    }
    painter_.setPen(fontColor_);
    painter_.drawText(QPointF(x, static_cast<qreal>(std::int64_t{y} + metrics.ascent())), unicode);
    penApplied_ = false;
}

TextSize PainterCanvas::TextExtent(const std::string& text) {
    const QFontMetrics metrics = painter_.fontMetrics();
    const QString unicode = CanvasString(text);
    return TextSize{metrics.horizontalAdvance(unicode), metrics.height()};
}

void PainterCanvas::ApplyBrush() {
    painter_.setBrush(brushStyle_ == BrushStyle::kSolid ? QBrush(brushColor_)
                                                        : QBrush(Qt::NoBrush));
}

}  // namespace quarnex
