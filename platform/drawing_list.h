// SPDX-License-Identifier: GPL-3.0-or-later
// What has been drawn on the work area since it was last painted over, as a list of
// drawing calls that another canvas can draw again at any scale (the smooth view
// of a projector or a zoomed window). Exclusive-or drawing, which the exact canvas
// erases by drawing the same again, is kept only while it shows: a second equal
// call takes the first away, and what stays is drawn in copy mode.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace quarnex {

class DrawingList final : public Canvas {
  public:
    // For a `width` by `height` work area: a solid box over all of it in copy mode
    // covers everything before it, which the list then forgets.
    DrawingList(int width, int height) : width_(width), height_(height) {}

    // Draws every call that shows, in order, on `target`, in copy mode throughout.
    void DrawOn(Canvas& target) const;
    // The calls kept, for tests.
    std::size_t Size() const;
    // Starts empty again.
    void Clear();

    void SetPenMode(PenMode mode) override { state_.mode = mode; }
    void SetPenColor(Color color) override { state_.penColor = color; }
    void SetPenStyle(PenStyle style) override { state_.penStyle = style; }
    void SetBrushStyle(BrushStyle style) override { state_.brushStyle = style; }
    void SetBrushColor(Color color) override { state_.brushColor = color; }
    void SetFont(const std::string& name, int pointSize, Color color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    // Measures nothing: the exact canvas beside it measures.
    TextSize TextExtent(const std::string&) override { return {}; }

    // A kept call: its kind, its numbers in the call's order, its text and the pen,
    // brush and font it was made with.
    struct State {
        PenMode mode = PenMode::kCopy;
        Color penColor = 0;
        PenStyle penStyle = PenStyle::kSolid;
        BrushStyle brushStyle = BrushStyle::kSolid;
        Color brushColor = 0xFFFFFF;
        std::string fontName;
        int fontSize = 0;
        Color fontColor = 0;

        friend bool operator==(const State&, const State&) = default;
    };
    enum class Kind { kLine, kRectangle, kEllipse, kArc, kText };
    struct Call {
        Kind kind;
        int a, b, c, d, e, f, g, h;  // the call's numbers, in its order
        std::string text;
        State state;
        bool shown = true;

        bool SameAs(const Call& other) const {
            return kind == other.kind && a == other.a && b == other.b && c == other.c &&
                   d == other.d && e == other.e && f == other.f && g == other.g && h == other.h &&
                   text == other.text && state == other.state;
        }
    };

  private:
    void Add(Call call);

    const int width_, height_;
    State state_;
    int penX_ = 0, penY_ = 0;
    std::vector<Call> calls_;
};

}  // namespace quarnex
