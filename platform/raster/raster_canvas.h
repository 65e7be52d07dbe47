// SPDX-License-Identifier: GPL-3.0-or-later
// The Canvas on a buffer of 32-bit pixels, in plain C++: lines, rectangles,
// ellipses and arcs, pen styles and modes, brushes. Text goes to a TextDrawer of
// the host. The desktop's work area and the browser edition draw with it.
//
// Pixel rules:
// - A line covers its start pixel and stops before its end pixel.
// - A box (left, top, right, bottom), corners in any order, covers the pixels
//   left..right-1 by top..bottom-1; an empty box draws nothing. A rectangle's
//   outline is the border of those pixels, its dashes counted clockwise from the
//   second pixel of the top edge; a solid brush fills the box without its right
//   column and bottom row, under the outline's dashes. A box one pixel wide or high
//   is a single stroke with the dashes of both ways round; one pixel alone draws
//   nothing.
// - An ellipse touches all four sides of its box (see EllipseRows); a solid brush
//   fills the pixels inside its outline. An arc is the part of that outline in the
//   sector from the radial through its start point to the radial through its end
//   point (Sector); coincident radials give the whole ellipse. Curves are drawn
//   with a solid pen whatever the pen's style, and an arc is never filled.
// - Dotted is 3 pixels on, 3 off; dash-dot 9 on, 6 off, 3 on, 6 off.
// - Every operation touches each of its pixels once, so in exclusive-or mode a
//   second identical drawing restores the picture.
// - Any int coordinates: only the parts that can show are visited, so a shape far
//   outside the image costs nothing and one across the whole int range no more
//   than one across the image.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/raster/box.h"
#include "platform/raster/dashes.h"
#include "platform/raster/pixel_buffer.h"
#include "platform/raster/text_drawer.h"

namespace quarnex {

class Sector;

class RasterCanvas final : public Canvas {
  public:
    // Draws into `pixels`, text through `text`; both must outlive the canvas.
    // Starts with a black solid pen in copy mode, a white solid brush and black text.
    RasterCanvas(PixelBuffer pixels, TextDrawer& text);

    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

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
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    TextSize TextExtent(const std::string& text) override;

  private:
    bool Touches(const Box& box) const;
    // The pixels of `box` that lie inside the image.
    void FillBox(const Box& box, const Ink& ink);
    // A box one pixel wide or high.
    void ThinRectangle(const Box& box);
    void DashedOutline(const Box& box, bool filled);
    // The outline of the ellipse in `box`, or its part in `sector` if that is not
    // null; filled with the brush if `filled`.
    void Curve(const Box& box, bool filled, const Sector* sector);

    PixelBuffer pixels_;
    TextDrawer& text_;
    PenMode mode_ = PenMode::kCopy;
    Ink pen_{PixelOf(0), false};
    Dashes dashes_;
    BrushStyle brushStyle_ = BrushStyle::kSolid;
    Ink brush_{PixelOf(0xFFFFFF), false};
    Color fontColor_ = 0;
    int penX_ = 0, penY_ = 0;
};

}  // namespace quarnex
