// SPDX-License-Identifier: GPL-3.0-or-later
// Which element lies under a press.
#pragma once

#include "engine/line_angle_error.h"
#include "model/work_area_state.h"

namespace quarnex {

struct Hit {
    int kind = kNone;  // kNone: nothing under the pointer
    int index = 0;
};

// Searches light rays, plain lines, annotations, rectangular glass, triangular
// glass, convex and concave lenses, convex and concave mirrors and plane mirrors,
// in that order, each from index 0 upwards; the first element under (x, y) wins.
// A triangle with coincident vertices that the search reaches raises `error`.
Hit HitTest(const WorkAreaState& state, int x, int y, LineAngleError& error);

}  // namespace quarnex
