// SPDX-License-Identifier: GPL-3.0-or-later
// Where a touch takes hold: a finger covers more than the mouse's pixel, so a touch
// that lands beside an element or a handle of the selection takes the nearest one
// within its reach, as if it had landed on it.
#pragma once

#include "model/work_area_state.h"

namespace quarnex {

struct TouchShift {
    int dx = 0, dy = 0;
};

// How far the touch at (x, y) is to be moved to land where a press takes hold of a
// handle of the selection or of an element: (0, 0) when it already does there, when
// nothing lies within `reach` pixels, or while a creation tool is armed (a new
// element starts under the finger) or the origin is being picked. Of the points
// within reach the nearest wins; of equally near ones the first from the top left.
TouchShift TouchTarget(const WorkAreaState& state, int x, int y, int reach);

}  // namespace quarnex
