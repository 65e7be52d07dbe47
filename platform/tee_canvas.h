// SPDX-License-Identifier: GPL-3.0-or-later
// One canvas drawing on two: every call goes to the first and, while it is on, to
// the second; text is measured by the first.
#pragma once

#include "platform/canvas.h"

namespace quarnex {

// Repeats drawing calls on two canvases: each setter and drawing method wraps its own call in a
// lambda, and Both runs that on the first canvas and then, if switched on, on the second. Nothing
// is stored or replayed, so a pen, brush, font or position set while the second is off does not
// reach it when it is switched on later.
class TeeCanvas final : public Canvas {
  public:
    // Keeps references only, so both canvases must outlive this one. The second starts switched
    // off.
    TeeCanvas(Canvas& first, Canvas& second) : first_(first), second_(second) {}

    // Whether the second canvas gets the calls from now on.
    void SetSecondOn(bool on) { secondOn_ = on; }
    bool SecondOn() const { return secondOn_; }

    void SetPenMode(PenMode mode) override {
        Both([&](Canvas& c) { c.SetPenMode(mode); });
    }
    void SetPenColor(Color color) override {
        Both([&](Canvas& c) { c.SetPenColor(color); });
    }
    void SetPenStyle(PenStyle style) override {
        Both([&](Canvas& c) { c.SetPenStyle(style); });
    }
    void SetBrushStyle(BrushStyle style) override {
        Both([&](Canvas& c) { c.SetBrushStyle(style); });
    }
    void SetBrushColor(Color color) override {
        Both([&](Canvas& c) { c.SetBrushColor(color); });
    }
    void SetFont(const std::string& name, int pointSize, Color color) override {
        Both([&](Canvas& c) { c.SetFont(name, pointSize, color); });
    }
    void MoveTo(int x, int y) override {
        Both([&](Canvas& c) { c.MoveTo(x, y); });
    }
    void LineTo(int x, int y) override {
        Both([&](Canvas& c) { c.LineTo(x, y); });
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        Both([&](Canvas& c) { c.Rectangle(left, top, right, bottom); });
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        Both([&](Canvas& c) { c.Ellipse(left, top, right, bottom); });
    }
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override {
        Both([&](Canvas& c) { c.Arc(left, top, right, bottom, x1, y1, x2, y2); });
    }
    void TextOut(int x, int y, const std::string& text) override {
        Both([&](Canvas& c) { c.TextOut(x, y, text); });
    }
    // Asks one canvas only, so a layout computed from the result puts text at the same coordinates
    // on both.
    TextSize TextExtent(const std::string& text) override { return first_.TextExtent(text); }

  private:
    // Runs f up to twice, so f must leave its captures unchanged for the second run.
    template <class F>
    void Both(F f) {
        f(first_);
        if (secondOn_) f(second_);
    }

    Canvas& first_;
    Canvas& second_;
    bool secondOn_ = false;
};

}  // namespace quarnex
