// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording_canvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quarnex {

// Setters only change the current state, and drawing calls copy that state into a new entry, so
// later changes leave recorded entries as they were. Lines go to `strokes`; boxes, arcs and text
// go through NewShape to `shapes`. Because the two lists are separate, the order between a line
// and a shape is not kept. Coordinates stay as given: corners are not sorted and empty boxes are
// recorded too.
void RecordingCanvas::SetFont(const std::string& name, int pointSize, Color color) {
    fontName_ = name;
    fontSize_ = pointSize;
    fontColor_ = color;
}

void RecordingCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void RecordingCanvas::LineTo(int x, int y) {
    // Recorded before MoveTo, which overwrites the start point; a line of no length is kept as
    // well.
    strokes.push_back({penX_, penY_, x, y, pen_});
    MoveTo(x, y);
}

Shape RecordingCanvas::NewShape(ShapeKind kind, int left, int top, int right, int bottom) const {
    Shape s;
    s.kind = kind;
    s.left = left, s.top = top, s.right = right, s.bottom = bottom;
    s.pen = pen_;
    s.brushStyle = brushStyle_;
    s.brushColor = brushColor_;
    s.fontName = fontName_;
    s.fontSize = fontSize_;
    s.fontColor = fontColor_;
    return s;
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
    shapes.push_back(NewShape(ShapeKind::kRectangle, left, top, right, bottom));
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
    shapes.push_back(NewShape(ShapeKind::kEllipse, left, top, right, bottom));
}

void RecordingCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2,
                          int y2) {
    Shape s = NewShape(ShapeKind::kArc, left, top, right, bottom);
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    shapes.push_back(s);
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
    const TextSize size = TextExtent(text);
    // Text near the end of the int range records its far corner at that end.
    const auto end = [](int from, int extent) {
        // Added in 64 bits, since an int sum could overflow before the limit applies: 2147483640 +
        // 16 is recorded as 2147483647.
        return static_cast<int>(
            std::min<std::int64_t>(std::int64_t{from} + extent, std::numeric_limits<int>::max()));
    };
    Shape s = NewShape(ShapeKind::kText, x, y, end(x, size.width), end(y, size.height));
    s.text = text;
    shapes.push_back(s);
}

TextSize RecordingCanvas::TextExtent(const std::string& text) {
    // Counts bytes, not characters: "abc" is 24 by 16, and empty text is 0 wide but still 16 high.
    return {static_cast<int>(text.size()) * kCharWidth, kLineHeight};
}

}  // namespace quarnex
