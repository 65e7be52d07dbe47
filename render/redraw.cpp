// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/redraw.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "model/kind_table.h"
#include "platform/upper_vector_halves.h"
#include "render/grid.h"
#include "render/handles.h"
#include "render/pixels.h"
#include "render/symbols.h"

namespace quarnex {
namespace {

constexpr char kLabelFont[] = "Ms Scans Seris";
constexpr int kLabelFontSize = 8;
// Ticks farther than this outside the work area cannot show, not even their label.
constexpr std::int64_t kTickMargin = 1000;

// First tick at or beyond `from` in the walk from `origin` in steps of `step`.
std::int64_t FirstTick(std::int64_t origin, std::int64_t from, std::int64_t step) {
    // The product is positive only when `from` lies ahead in the direction of the step, whichever
    // sign that has. Otherwise the walk starts at the origin itself.
    if ((from - origin) * step <= 0) return origin;
    // Division drops the remainder, so the walk starts on the last tick that does not pass `from`:
    // origin -3020, `from` -1000 and step 50 skip 40 steps and start at -1020. Whole steps keep
    // the ticks aligned with the origin.
    const std::int64_t skipped = (from - origin) / step;
    return origin + skipped * step;
}

// The tick from (x1, y1) to (x2, y2) and its number written at (tx, ty). They lie a
// few pixels beside the axis, so an axis at an end of the int range puts them
// beyond it.
void Tick(Canvas& c, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
          std::int64_t tx, std::int64_t ty, std::int64_t value) {
    c.MoveTo(ClampedPixel(x1), ClampedPixel(y1));
    c.LineTo(ClampedPixel(x2), ClampedPixel(y2));
    c.TextOut(ClampedPixel(tx), ClampedPixel(ty), std::to_string(value));
}

void Ticks(const WorkAreaState& s, Canvas& c) {
    const std::int64_t ox = s.originX, oy = s.originY, scale = s.scale;
    // Along the x axis: rightwards from the origin, then leftwards.
    for (std::int64_t x = FirstTick(ox, -kTickMargin, kTickSpacing); x < kWorkAreaWidth;
         x += kTickSpacing) {
        Tick(c, x, oy - kTickLength, x, oy, x, oy + kTickLength, (x - ox) * scale);
    }
    for (std::int64_t x = FirstTick(ox, kWorkAreaWidth + kTickMargin, -kTickSpacing); x > 0;
         x -= kTickSpacing) {
        Tick(c, x, oy - kTickLength, x, oy, x, oy + kTickLength, (x - ox) * scale);
    }
    // Along the y axis: downwards, then upwards; numbers count upwards.
    for (std::int64_t y = FirstTick(oy, -kTickMargin, kTickSpacing); y < kWorkAreaHeight;
         y += kTickSpacing) {
        Tick(c, ox - kTickLength, y, ox, y, ox + kTickLength, y, (oy - y) * scale);
    }
    for (std::int64_t y = FirstTick(oy, kWorkAreaHeight + kTickMargin, -kTickSpacing); y > 0;
         y -= kTickSpacing) {
        Tick(c, ox - kTickLength, y, ox, y, ox + kTickLength, y, (oy - y) * scale);
    }
}

}  // namespace

void ReDraw(const WorkAreaState& s, Canvas& c, LineAngleError& error) {
    ClearUpperVectorHalves();
    c.SetPenMode(PenMode::kCopy);
    c.SetPenStyle(PenStyle::kSolid);
    c.SetBrushStyle(BrushStyle::kSolid);
    c.SetBrushColor(kBlack);
    c.Rectangle(-1, -1, kWorkAreaWidth + 1, kWorkAreaHeight + 1);
    if (s.showGrid) DrawGrid(s, c);

    c.SetPenColor(kWhite);
    c.MoveTo(s.originX, 0);
    c.LineTo(s.originX, kWorkAreaHeight - 1);
    c.MoveTo(0, s.originY);
    c.LineTo(kWorkAreaWidth - 1, s.originY);

    // Labels on an opaque black background: the brush is still solid black.
    c.SetFont(kLabelFont, kLabelFontSize, kWhite);
    c.SetPenColor(kWhite);
    Ticks(s, c);

    c.SetBrushStyle(BrushStyle::kClear);
    c.SetPenColor(kRed);
    ForEachTableIn<DrawingOrder>(s, [&](const auto& table, int kind) {
        for (int i = 0; i < table.count; ++i) DrawSymbol(c, table.item[i], kind, error);
    });

    c.SetPenColor(kBlue);
    c.SetBrushStyle(BrushStyle::kSolid);
    const HandleList handles = SelectionHandles(s);
    for (int i = 0; i < handles.count; ++i) DrawHandle(c, handles.points[i].x, handles.points[i].y);

    c.SetPenColor(kRed);
    c.SetBrushStyle(BrushStyle::kClear);
}

}  // namespace quarnex
