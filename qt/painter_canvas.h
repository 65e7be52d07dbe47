// SPDX-License-Identifier: GPL-3.0-or-later
// The Canvas on a QPainter: on Qt's SVG generator for exports (every line one
// vector element with its colour and dash pattern, boxes as the raster canvas
// places them), and on an image at any scale, smoothed, for the work area seen
// on a projector or zoomed in.
//
// Any int coordinates are accepted: the canvas works them out in 64 bits, leaves
// out what cannot show and hands Qt only boxes near the picture, except curves,
// whose box it keeps (in floating point).
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

#include "platform/canvas.h"
#include "platform/raster/pixel_buffer.h"

class QSvgGenerator;

namespace quarnex {

// Gives an SVG generator the size, view box and resolution that make its drawing
// match the raster image of the same size. The caller sets the output.
void PrepareSvgGenerator(QSvgGenerator& generator, QSize size);

// How a picture is drawn on the device.
struct PainterLook {
    double scale = 1;     // device pixels per picture pixel
    bool smooth = false;  // antialiased lines, curves and text
    double penWidth = 1;  // of every stroke, in device pixels
    // The device holds the rows firstRow .. of the picture's device pixels: a band of
    // them, drawn exactly as the whole picture's device would show them.
    int firstRow = 0;
};

class PainterCanvas : public Canvas {
  public:
    // Paints a picture of `picture` pixels on `device` as `look` says, until
    // destroyed. Starts with a black solid pen, a white solid brush and the
    // application's font in black.
    PainterCanvas(QPaintDevice* device, QSize picture, PainterLook look = {});
    ~PainterCanvas() override;

    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    // SVG has no exclusive-or: everything is drawn in copy mode.
    void SetPenMode(PenMode mode) override;
    void SetPenColor(Color color) override;
    void SetPenStyle(PenStyle style) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Color color) override;
    void SetFont(const std::string& name, int pointSize, Color color) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    // Coincident radials draw the whole ellipse.
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    TextSize TextExtent(const std::string& text) override;

  private:
    void ApplyBrush();
    QFont LookOf(const QFont& font) const;
    void UsePen();
    void SmoothLine(QPoint from, QPoint to);
    // Whether a curve of `outline` is drawn by SmoothCurve rather than by Qt.
    bool SmoothCurves(const QRectF& outline) const;
    void SmoothCurve(const QRectF& outline, qreal from, qreal sweep);

    QPainter painter_;
    const QRect bounds_;
    const bool smooth_;
    const double dashScale_;  // device pen widths per picture pixel
    QPoint penPosition_;
    QPen pen_;
    bool penApplied_ = true;
    PenStyle style_ = PenStyle::kSolid;
    // Smoothed, lines and curves are stroked straight into the image's pixels
    // (platform/raster/smooth_strokes.h), dashes as the raster's runs of steps: Qt's
    // stroker takes several times as long for the many short dashes of a run.
    PixelBuffer strokes_;
    int firstRow_ = 0;
    double scale_ = 1;
    double penWidth_ = 1;
    BrushStyle brushStyle_ = BrushStyle::kSolid;
    QColor brushColor_{Qt::white};
    QColor fontColor_{Qt::black};
};

// Paints on `generator` until destroyed, when the generator writes its file.
class SvgCanvas final : public PainterCanvas {
  public:
    explicit SvgCanvas(QSvgGenerator* generator);
};

}  // namespace quarnex
