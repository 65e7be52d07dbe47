// SPDX-License-Identifier: GPL-3.0-or-later
// The view's grid under the scene: faint lines every 10 user units and brighter
// ones every 50, following the experiment's origin and scale; lines that would
// stand closer than a few pixels are left out.
#pragma once

#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

// Draws the grid of `state`'s frame across the work area in copy mode.
void DrawGrid(const WorkAreaState& state, Canvas& canvas);

}  // namespace quarnex
