// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/grid.h"

#include <cmath>

#include "engine/user_frame.h"
#include "engine/user_grid.h"

namespace quarnex {
namespace {

constexpr Color kFineGrey = 38 + 38 * 256 + 38 * 65536;
constexpr Color kStrongGrey = 72 + 72 * 256 + 72 * 65536;
// Lines closer than this many pixels would grey the whole work area.
constexpr double kLeastGap = 4;

// The lines every `step` user units along one axis of `size` pixels from `origin`.
template <class Line>
void Lines(int origin, int scale, int size, int step, Line line) {
    const double gap = static_cast<double>(step) / scale;
    if (gap < kLeastGap) return;
    const int first = static_cast<int>(std::floor(-origin / gap));
    for (int i = first; origin + i * gap < size; ++i) {
        const int at = origin + static_cast<int>(std::lround(i * gap));
        if (at >= 0) line(at);
    }
}

}  // namespace

void DrawGrid(const WorkAreaState& s, Canvas& c) {
    if (s.scale <= 0) return;
    c.SetPenMode(PenMode::kCopy);
    c.SetPenStyle(PenStyle::kSolid);
    for (const auto& [step, colour] :
         {std::pair{kGridStep, kFineGrey}, std::pair{kStrongGridStep, kStrongGrey}}) {
        c.SetPenColor(colour);
        Lines(s.originX, s.scale, kWorkAreaWidth, step, [&](int x) {
            c.MoveTo(x, 0);
            c.LineTo(x, kWorkAreaHeight);
        });
        Lines(s.originY, s.scale, kWorkAreaHeight, step, [&](int y) {
            c.MoveTo(0, y);
            c.LineTo(kWorkAreaWidth, y);
        });
    }
}

}  // namespace quarnex
