// SPDX-License-Identifier: GPL-3.0-or-later
// The work area on white paper: its neutral colours turned round (the black
// background white, white and light grey strokes black and dark grey), every
// other colour as it is. For printing and exported pictures.
#pragma once

#include "platform/canvas.h"

namespace quarnex {

// A grey (red, green and blue alike) becomes its opposite grey; a colour stays.
constexpr Color OnPaper(Color c) {
    const Color red = c & 0xFF, green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
    if (red != green || green != blue) return c;
    const Color opposite = 255 - red;
    return opposite | (opposite << 8) | (opposite << 16);
}

// Draws on `target` with every colour passed through OnPaper.
class PaperCanvas final : public Canvas {
  public:
    explicit PaperCanvas(Canvas& target) : target_(target) {}

    void SetPenMode(PenMode mode) override { target_.SetPenMode(mode); }
    void SetPenColor(Color color) override { target_.SetPenColor(OnPaper(color)); }
    void SetPenStyle(PenStyle style) override { target_.SetPenStyle(style); }
    void SetBrushStyle(BrushStyle style) override { target_.SetBrushStyle(style); }
    void SetBrushColor(Color color) override { target_.SetBrushColor(OnPaper(color)); }
    void SetFont(const std::string& name, int pointSize, Color color) override {
        target_.SetFont(name, pointSize, OnPaper(color));
    }
    void MoveTo(int x, int y) override { target_.MoveTo(x, y); }
    void LineTo(int x, int y) override { target_.LineTo(x, y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        target_.Rectangle(left, top, right, bottom);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        target_.Ellipse(left, top, right, bottom);
    }
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override {
        target_.Arc(left, top, right, bottom, x1, y1, x2, y2);
    }
    void TextOut(int x, int y, const std::string& text) override { target_.TextOut(x, y, text); }
    TextSize TextExtent(const std::string& text) override { return target_.TextExtent(text); }

  private:
    Canvas& target_;
};

}  // namespace quarnex
