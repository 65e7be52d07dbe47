// SPDX-License-Identifier: GPL-3.0-or-later
// The point source on the work area.
#include "engine/sides.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {
namespace {

// Draws the dotted line to the aim point first, then a filled disc over its start, both in the
// record's colour.
constexpr float kDiscRadius = 4;

}  // namespace

void DrawSymbol(Canvas& c, const PointSource& r, int, LineAngleError&) {
    const Color color = RecordColor(r);
    c.SetPenColor(color);
    c.SetPenStyle(PenStyle::kDot);
    Line(c, r.x1, r.y1, r.x2, r.y2);
    c.SetPenStyle(PenStyle::kSolid);
    c.SetBrushStyle(BrushStyle::kSolid);
    c.SetBrushColor(color);
    Circle(c, r.x1, r.y1, kDiscRadius);
    // Symbols drawn next on the same canvas, such as round glass, would be filled if the brush
    // stayed solid.
    c.SetBrushStyle(BrushStyle::kClear);
}

HandleList HandlesOf(const PointSource& r) {
    return {2, {{{r.x1, r.y1}, {r.x2, r.y2}}}};
}

}  // namespace quarnex
