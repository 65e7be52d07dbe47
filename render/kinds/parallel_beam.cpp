// SPDX-License-Identifier: GPL-3.0-or-later
// The parallel beam on the work area.
#include <optional>

#include "engine/sides.h"
#include "render/pixels.h"
#include "render/strokes.h"
#include "render/symbols.h"

namespace quarnex {
namespace {

constexpr double kArrowLength = 14;
constexpr double kBarb = 2.6179938779914944;  // 150 degrees

}  // namespace

void DrawSymbol(Canvas& c, const ParallelBeam& r, int, LineAngleError&) {
    c.SetPenColor(RecordColor(r));
    Line(c, r.x1, r.y1, r.x2, r.y2);
    const std::optional<float> heading = HeadingOf(r);
    if (!heading) return;
    // An arrow at each end and in the middle.
    for (const double t : {0.0, 0.5, 1.0}) {
        const float x = static_cast<float>(r.x1 + t * (static_cast<double>(r.x2) - r.x1));
        const float y = static_cast<float>(r.y1 + t * (static_cast<double>(r.y2) - r.y1));
        const ScreenPoint tip = Toward(x, y, kArrowLength, *heading);
        Line(c, x, y, tip.x, tip.y);
        Barbs(c, tip.x, tip.y, *heading, kBarb);
    }
}

HandleList HandlesOf(const ParallelBeam& r) {
    return {2, {{{r.x1, r.y1}, {r.x2, r.y2}}}};
}

}  // namespace quarnex
