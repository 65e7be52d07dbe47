// SPDX-License-Identifier: GPL-3.0-or-later
// The work area's canvas on the desktop: the rasteriser drawing into a QImage,
// with Qt drawing the text's glyphs into the same pixels. The window shows the
// image, the PNG export saves it.
#pragma once

#include <QImage>
#include <QSize>
#include <string>

#include "platform/canvas.h"
#include "platform/raster/raster_canvas.h"
#include "qt/qt_text_drawer.h"

namespace quarnex {

// A black image the canvas can draw on: 32-bit RGB, the rasteriser's pixel layout,
// and 96 dots per inch, so that point sizes match the screen.
QImage NewCanvasImage(QSize size);

class ImageCanvas final : public Canvas {
  public:
    // Draws on `image` until destroyed; an image of another format than 32-bit RGB
    // is converted first. Starts as RasterCanvas does, with the application's font.
    explicit ImageCanvas(QImage* image);

    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    void SetPenMode(PenMode mode) override { raster_.SetPenMode(mode); }
    void SetPenColor(Color color) override { raster_.SetPenColor(color); }
    void SetPenStyle(PenStyle style) override { raster_.SetPenStyle(style); }
    void SetBrushStyle(BrushStyle style) override { raster_.SetBrushStyle(style); }
    void SetBrushColor(Color color) override { raster_.SetBrushColor(color); }
    void SetFont(const std::string& name, int pointSize, Color color) override {
        raster_.SetFont(name, pointSize, color);
    }

    void MoveTo(int x, int y) override { raster_.MoveTo(x, y); }
    void LineTo(int x, int y) override { raster_.LineTo(x, y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        raster_.Rectangle(left, top, right, bottom);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        raster_.Ellipse(left, top, right, bottom);
    }
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override {
        raster_.Arc(left, top, right, bottom, x1, y1, x2, y2);
    }
    void TextOut(int x, int y, const std::string& text) override { raster_.TextOut(x, y, text); }
    TextSize TextExtent(const std::string& text) override { return raster_.TextExtent(text); }

    // Copies `picture` with its top-left corner at (x, y), whatever the pen mode.
    void DrawPicture(int x, int y, const QImage& picture) { text_.DrawPicture(x, y, picture); }

  private:
    QtTextDrawer text_;
    RasterCanvas raster_;
};

}  // namespace quarnex
