// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/label_layout.h"

#include <algorithm>

namespace quarnex {
namespace {

// Labels keep this many pixels apart.
constexpr double kGap = 2;

}  // namespace

bool Overlap(const ScreenBox& a, const ScreenBox& b, double gap) {
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap &&
           b.top < a.bottom + gap;
}

bool LabelLayout::Overlaps(const ScreenBox& box) const {
    return std::any_of(boxes_.begin(), boxes_.end(),
                       [&box](const ScreenBox& b) { return Overlap(box, b, kGap); });
}

// Liang and Barsky's clip: the part of the segment inside the box is not empty.
bool SegmentCrosses(double x1, double y1, double x2, double y2, const ScreenBox& box) {
    const double dx = x2 - x1, dy = y2 - y1;
    double from = 0, to = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to) return false;
    }
    return true;
}

}  // namespace quarnex
