// SPDX-License-Identifier: GPL-3.0-or-later
// The Canvas as an SVG document, for the page's exported pictures: the same
// vector elements the desktop's SVG canvas writes (one stroke for each run of
// lines in one pen, its colour and dash pattern, boxes and curves where the raster
// puts them, text with its background), without Qt. Text is measured by the
// page's own text drawer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/raster/text_drawer.h"

namespace quarnex::web {

class SvgDocument final : public Canvas {
  public:
    // A `width` by `height` picture titled `title` (UTF-8); `text` measures the
    // texts. Starts with a black solid pen, a white solid brush and the default font
    // in black.
    SvgDocument(int width, int height, const std::string& title, TextDrawer& text);

    // The document as drawn so far, closed.
    std::string Text();

    // SVG has no exclusive-or: everything is drawn in copy mode.
    void SetPenMode(PenMode) override {}
    void SetPenColor(Color color) override;
    void SetPenStyle(PenStyle style) override;
    void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
    void SetBrushColor(Color color) override { brushColor_ = color; }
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
    // The stroke attributes of the pen as it is now.
    std::string Stroke() const;
    std::string Fill() const;
    // Ends the polyline being written.
    void EndLines();

    const int width_, height_;
    TextDrawer& text_;
    std::string body_;
    // The polyline being written: its points, and the pen it is drawn with.
    std::string points_;
    std::string linesStroke_;
    std::int64_t penX_ = 0, penY_ = 0;
    Color penColor_ = 0;
    PenStyle penStyle_ = PenStyle::kSolid;
    BrushStyle brushStyle_ = BrushStyle::kSolid;
    Color brushColor_ = 0xFFFFFF;
    std::string fontFamily_;
    int fontPixels_ = 12;
    Color fontColor_ = 0;
};

}  // namespace quarnex::web
