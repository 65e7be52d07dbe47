// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of the work area. The core draws only through this
// interface; the window and PNG export draw with our own rasteriser (RasterCanvas,
// on the desktop in ImageCanvas), SVG export with SvgCanvas, and tests record the
// strokes.
//
// Coordinates are whole work-area pixels. Colours are packed
// red + green * 256 + blue * 65536. Texts and font names are the experiment's
// 8-bit text; implementations decode them.
#pragma once

#include <cstdint>
#include <string>

namespace quarnex {

using Color = std::uint32_t;

// Packs the low bytes of three channels.
inline Color PackColor(int red, int green, int blue) {
    return (static_cast<Color>(red) & 0xFF) | ((static_cast<Color>(green) & 0xFF) << 8) |
           ((static_cast<Color>(blue) & 0xFF) << 16);
}

// The fixed colours of the work area: background, axes, outlines, handles.
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kBlue = 0xFF0000;

enum class PenMode { kCopy, kXor };
enum class PenStyle { kSolid, kDot, kDashDot };
enum class BrushStyle { kSolid, kClear };

struct TextSize {
    int width = 0;
    int height = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void SetPenMode(PenMode mode) = 0;
    virtual void SetPenColor(Color color) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual void SetBrushColor(Color color) = 0;
    virtual void SetFont(const std::string& name, int pointSize, Color color) = 0;

    virtual void MoveTo(int x, int y) = 0;
    // A line from the pen position to (x, y), which becomes the pen position.
    virtual void LineTo(int x, int y) = 0;
    // Outline with the pen, filled with the brush unless it is clear.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Part of the ellipse in the box, counter-clockwise on the screen from the
    // radial through (x1, y1) to the radial through (x2, y2).
    virtual void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
    // Text with its top-left corner at (x, y); opaque background in the brush
    // colour under a solid brush, transparent under a clear one.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual TextSize TextExtent(const std::string& text) = 0;
};

}  // namespace quarnex
