// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that draws nothing, for timing the core on its own.
#pragma once

#include "platform/canvas.h"

namespace quarnex {

class NullCanvas final : public Canvas {
  public:
    void SetPenMode(PenMode) override {}
    void SetPenColor(Color) override {}
    void SetPenStyle(PenStyle) override {}
    void SetBrushStyle(BrushStyle) override {}
    void SetBrushColor(Color) override {}
    void SetFont(const std::string&, int, Color) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    TextSize TextExtent(const std::string&) override { return {}; }
};

}  // namespace quarnex
