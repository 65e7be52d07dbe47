// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing calls drawn again smoothly, at any scale, into a buffer of pixels:
// antialiased strokes as wide as a picture pixel (or bolder), boxes, ellipses and
// arcs where the exact picture puts them, text as its host draws it at that size.
// Plain C++: the browser edition's smooth view; the desktop's draws the same paths
// (smooth_paths.h) with QPainter's fills and text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/raster/box.h"
#include "platform/raster/pixel_buffer.h"

namespace quarnex {

// A text's glyphs drawn large: how much of each pixel they cover (0 to 255), width
// by height, the first pixel `left` and `top` device pixels from the text's
// top-left corner.
struct TextCoverage {
    int left = 0, top = 0, width = 0, height = 0;
    const std::uint8_t* levels = nullptr;
};

// What the smooth picture's text needs of the host: the picture's measures and the
// glyphs at the device's size.
class SmoothTextHost {
  public:
    virtual ~SmoothTextHost() = default;
    virtual void SetFont(const std::string& name, int pointSize) = 0;
    // Advance and line height in picture pixels, as the exact picture measures.
    virtual TextSize Extent(const std::string& text) = 0;
    // The glyphs `scale` times as large, good until the next call.
    virtual TextCoverage Coverage(const std::string& text, double scale) = 0;
};

struct SmoothLook {
    double scale = 1;     // device pixels per picture pixel
    double penWidth = 1;  // of every stroke, in device pixels
    // The device point, in device pixels from the picture's top-left corner, of the
    // buffer's first pixel: the part of the picture the buffer shows.
    double left = 0, top = 0;
    // Pixels as the bytes red, green, blue, alpha (the browser's) rather than the
    // words 0xFFRRGGBB.
    bool bytesRgba = false;
};

class SmoothRasterCanvas final : public Canvas {
  public:
    // Draws a picture of `width` by `height` picture pixels on `device` as `look`
    // says; nothing reaches beyond the picture's edges. Starts with a black solid pen,
    // a white solid brush and the host's default font in black.
    SmoothRasterCanvas(PixelBuffer device, int width, int height, SmoothLook look,
                       SmoothTextHost& text);

    // Everything is drawn in copy mode.
    void SetPenMode(PenMode) override {}
    void SetPenColor(Color color) override { pen_ = PixelOf(color); }
    void SetPenStyle(PenStyle style) override { style_ = style; }
    void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
    void SetBrushColor(Color color) override { brush_ = PixelOf(color); }
    void SetFont(const std::string& name, int pointSize, Color color) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    // Coincident radials draw the whole ellipse.
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    TextSize TextExtent(const std::string& text) override { return text_.Extent(text); }

  private:
    std::uint32_t PixelOf(Color color) const;
    // Picture coordinates to the buffer's.
    double DeviceX(double x) const { return (x + 0.5) * scale_ - left_; }
    double DeviceY(double y) const { return (y + 0.5) * scale_ - top_; }
    void Stroke(double ax, double ay, double bx, double by) const;
    void SmoothLine(int x0, int y0, int x1, int y1);
    void Curve(const Box& box, double from, double sweep);
    // The buffer's pixels covered by x0 <= x < x1, y0 <= y < y1 (buffer pixels),
    // edge pixels by the share covered.
    void FillArea(double x0, double y0, double x1, double y1, std::uint32_t colour) const;
    void FillEllipse(double cx, double cy, double rx, double ry, std::uint32_t colour) const;

    PixelBuffer pixels_;  // the picture's part of the buffer
    const int width_, height_;
    const double scale_, penWidth_;
    double left_, top_;  // of pixels_, as SmoothLook says
    const bool bytesRgba_;
    SmoothTextHost& text_;
    std::uint32_t pen_, brush_, font_;
    PenStyle style_ = PenStyle::kSolid;
    BrushStyle brushStyle_ = BrushStyle::kSolid;
    int penX_ = 0, penY_ = 0;
};

}  // namespace quarnex
