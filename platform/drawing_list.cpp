// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drawing_list.h"

#include <algorithm>

namespace quarnex {

// Records drawing calls as data and replays them on another Canvas. The setters change only the
// current state, and each shape or text call stores a copy of it, so later setters leave recorded
// calls as they were. Add either appends a call or lets it cancel an equal exclusive-or one, and
// DrawOn replays what still shows, oldest first.
void DrawingList::SetFont(const std::string& name, int pointSize, Color color) {
    state_.fontName = name;
    state_.fontSize = pointSize;
    state_.fontColor = color;
}

void DrawingList::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void DrawingList::LineTo(int x, int y) {
    // The start point is stored with the line, so a replay needs no earlier MoveTo.
    Add({Kind::kLine, penX_, penY_, x, y, 0, 0, 0, 0, {}, state_});
    penX_ = x;
    penY_ = y;
}

void DrawingList::Rectangle(int left, int top, int right, int bottom) {
    // Such a rectangle hides everything before it, so the older calls can go. Corners may come in
    // either order, hence min and max.
    const bool coversAll = state_.mode == PenMode::kCopy &&
                           state_.brushStyle == BrushStyle::kSolid && std::min(left, right) <= 0 &&
                           std::min(top, bottom) <= 0 && std::max(left, right) >= width_ &&
                           std::max(top, bottom) >= height_;
    if (coversAll) calls_.clear();
    Add({Kind::kRectangle, left, top, right, bottom, 0, 0, 0, 0, {}, state_});
}

void DrawingList::Ellipse(int left, int top, int right, int bottom) {
    Add({Kind::kEllipse, left, top, right, bottom, 0, 0, 0, 0, {}, state_});
}

void DrawingList::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    Add({Kind::kArc, left, top, right, bottom, x1, y1, x2, y2, {}, state_});
}

void DrawingList::TextOut(int x, int y, const std::string& text) {
    Add({Kind::kText, x, y, 0, 0, 0, 0, 0, 0, text, state_});
}

void DrawingList::Add(Call call) {
    if (call.state.mode == PenMode::kXor) {
        // Drawn again, exclusive-or takes it away: the latest equal call that shows.
        for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
            // Hidden calls are passed over: of three equal calls the first is appended, the second
            // hides it and the third is appended anew.
            if (it->shown && it->state.mode == PenMode::kXor && it->SameAs(call)) {
                it->shown = false;
                return;
            }
        }
    }
    calls_.push_back(std::move(call));
}

std::size_t DrawingList::Size() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.shown; }));
}

void DrawingList::Clear() {
    // The pen position and current state survive, so drawing continues with the same settings.
    calls_.clear();
}

void DrawingList::DrawOn(Canvas& target) const {
    // Exclusive-or pairs were already resolved in Add, so the survivors are drawn as plain strokes
    // in their own colours.
    target.SetPenMode(PenMode::kCopy);
    for (const Call& c : calls_) {
        if (!c.shown) continue;
        const State& s = c.state;
        target.SetPenColor(s.penColor);
        target.SetPenStyle(s.penStyle);
        target.SetBrushStyle(s.brushStyle);
        target.SetBrushColor(s.brushColor);
        switch (c.kind) {
            case Kind::kLine:
                target.MoveTo(c.a, c.b);
                target.LineTo(c.c, c.d);
                break;
            case Kind::kRectangle: target.Rectangle(c.a, c.b, c.c, c.d); break;
            case Kind::kEllipse: target.Ellipse(c.a, c.b, c.c, c.d); break;
            case Kind::kArc: target.Arc(c.a, c.b, c.c, c.d, c.e, c.f, c.g, c.h); break;
            case Kind::kText:
                target.SetFont(s.fontName, s.fontSize, s.fontColor);
                target.TextOut(c.a, c.b, c.text);
                break;
        }
    }
}

}  // namespace quarnex
