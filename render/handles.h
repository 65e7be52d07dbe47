// SPDX-License-Identifier: GPL-3.0-or-later
// The handle points of the selected element and how a handle is drawn.
#pragma once

#include <array>

#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

struct HandlePoint {
    float x = 0, y = 0;
};

// Handle points in their numbering order (handle 1 first). Mirrors show their arc
// start and end points; kinds without handles give none.
struct HandleList {
    int count = 0;
    std::array<HandlePoint, 4> points{};
};

HandleList HandlePoints(const WorkAreaState& state, int kindCode, int index);

// The selected element's handles; none when nothing is selected.
HandleList SelectionHandles(const WorkAreaState& state);

// A 10-pixel square centred on the point, with the canvas's current pen and brush.
void DrawHandle(Canvas& canvas, float x, float y);

}  // namespace quarnex
