// The Canvas on a QPainter: one implementation for the work area's raster image
// (screen and PNG) and for vector devices such as QSvgGenerator (SVG export).
//
// Pixel rules on raster devices: antialiasing off; a line covers its start pixel
// and stops before its end pixel; a box (left, top, right, bottom) is outlined on
// left..right-1 and top..bottom-1; an arc is the part of that box's ellipse between
// its two radials; dotted is 3 pixels on, 3 off, dash-dot 9 on, 6 off, 3 on, 6 off;
// exclusive-or flips the destination bits, so a second identical drawing undoes
// the first.
//
// Any int coordinates are accepted: the canvas works them out in 64 bits, leaves
// out what cannot show and hands Qt only boxes near the device, except curves,
// whose box it keeps (in floating point).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "platform/canvas.h"

class QPaintDevice;
class QSvgGenerator;

namespace quarnex {

// Font point sizes are meant for a screen of this resolution.
inline constexpr int kCanvasDpi = 96;

// A black raster image the canvas can draw on: 32-bit RGB, so that exclusive-or
// flips colour bits only, and kCanvasDpi so that point sizes match the screen.
QImage NewCanvasImage(QSize size);

// Gives an SVG generator the size, view box and resolution that make its drawing
// match the raster image of the same size. The caller sets the output.
void PrepareSvgGenerator(QSvgGenerator& generator, QSize size);

class PainterCanvas final : public Canvas {
  public:
    // Paints on `device` until destroyed; an SVG generator writes its file then.
    // Starts with a black solid pen in copy mode, a white solid brush and the
    // application's font in black.
    explicit PainterCanvas(QPaintDevice* device);
    ~PainterCanvas() override;

    // False when the device could not be opened for painting (an unwritable SVG file).
    bool active() const { return painter_.isActive(); }

    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void SetPenMode(PenMode mode) override;
    void SetPenColor(Color color) override;
    void SetPenStyle(PenStyle style) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Color color) override;
    // A negative size is a height in pixels; zero keeps the default size. Sizes
    // beyond 8192 pixels (6144 points) draw at that size.
    void SetFont(const std::string& name, int pointSize, Color color) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    // Coincident radials draw the whole ellipse.
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    TextSize TextExtent(const std::string& text) override;

    // Copies `picture` with its top-left corner at (x, y), whatever the pen mode.
    void DrawPicture(int x, int y, const QImage& picture);

  private:
    void ApplyBrush();
    void RasterLine(QPoint from, QPoint to);
    void UsePen();

    QPainter painter_;
    // Raster devices get exclusive-or and lines and arcs placed pixel by pixel;
    // vector devices get line and path elements.
    const bool raster_;
    const QRect bounds_;
    // Set when the device is a 32-bit RGB image: lines are written into it directly.
    QImage* const image_;
    QPoint penPosition_;
    QPen pen_;
    bool penApplied_ = true;
    std::vector<bool> dash_;  // one period of the pen's dashes; empty when solid
    BrushStyle brushStyle_ = BrushStyle::kSolid;
    QColor brushColor_{Qt::white};
    QColor fontColor_{Qt::black};
    std::vector<QPoint> linePixels_;
};

}  // namespace quarnex
