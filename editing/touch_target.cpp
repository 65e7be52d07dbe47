// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/touch_target.h"

#include <algorithm>
#include <vector>

#include "editing/handle_grab.h"
#include "editing/hit_test.h"

namespace quarnex {
namespace {

// The offsets within `reach` of the origin, nearest first, then by row and column.
std::vector<TouchShift> OffsetsWithin(int reach) {
    std::vector<TouchShift> offsets;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach) offsets.push_back({dx, dy});
    std::stable_sort(offsets.begin(), offsets.end(), [](TouchShift a, TouchShift b) {
        return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy;
    });
    return offsets;
}

// The search's own latch: the points it tries are no presses, and raise nothing.
bool TakesHold(const WorkAreaState& s, int x, int y) {
    LineAngleError unused;
    return GrabbedHandle(s, x, y) != 0 || HitTest(s, x, y, unused).kind != kNone;
}

}  // namespace

TouchShift TouchTarget(const WorkAreaState& s, int x, int y, int reach) {
    if (s.armedTool != kNone || s.activeTool == kToolPickOrigin || reach <= 0) return {};
    for (const TouchShift offset : OffsetsWithin(reach))
        if (TakesHold(s, x + offset.dx, y + offset.dy)) return offset;
    return {};
}

}  // namespace quarnex
