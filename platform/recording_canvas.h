// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that keeps every drawing operation with the pen and brush it was made
// with, for tests of what the core draws.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace quarnex {

struct PenState {
    PenMode mode = PenMode::kCopy;
    Color color = 0;
    PenStyle style = PenStyle::kSolid;

    friend bool operator==(const PenState&, const PenState&) = default;
};

// One LineTo: from the pen position before it to (x2, y2).
struct Stroke {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    PenState pen;

    friend bool operator==(const Stroke&, const Stroke&) = default;
};

enum class ShapeKind { kRectangle, kEllipse, kArc, kText };

// Every operation other than a line: its box (or text position in left, top),
// the arc's radial points, the text, and the pen, brush and font it was drawn with.
struct Shape {
    ShapeKind kind = ShapeKind::kRectangle;
    int left = 0, top = 0, right = 0, bottom = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    PenState pen;
    BrushStyle brushStyle = BrushStyle::kSolid;
    Color brushColor = 0;
    std::string fontName;
    int fontSize = 0;
    Color fontColor = 0;
};

class RecordingCanvas final : public Canvas {
  public:
    // Text is measured as if every byte were this many pixels wide, one line high.
    static constexpr int kCharWidth = 8;
    static constexpr int kLineHeight = 16;

    std::vector<Stroke> strokes;
    std::vector<Shape> shapes;

    const PenState& pen() const { return pen_; }

    void SetPenMode(PenMode mode) override { pen_.mode = mode; }
    void SetPenColor(Color color) override { pen_.color = color; }
    void SetPenStyle(PenStyle style) override { pen_.style = style; }
    void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
    void SetBrushColor(Color color) override { brushColor_ = color; }
    void SetFont(const std::string& name, int pointSize, Color color) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    TextSize TextExtent(const std::string& text) override;

  private:
    Shape NewShape(ShapeKind kind, int left, int top, int right, int bottom) const;

    PenState pen_;
    BrushStyle brushStyle_ = BrushStyle::kSolid;
    Color brushColor_ = 0xFFFFFF;
    std::string fontName_;
    int fontSize_ = 0;
    Color fontColor_ = 0;
    int penX_ = 0, penY_ = 0;
};

}  // namespace quarnex
