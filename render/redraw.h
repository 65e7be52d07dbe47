// SPDX-License-Identifier: GPL-3.0-or-later
// The full repaint of the work area from the element tables.
#pragma once

#include "engine/line_angle_error.h"
#include "engine/user_frame.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

// Black background, axes with ticks and labels, every element with its symbol,
// then the selection handles. Leaves the canvas with pen mode copy, solid red pen
// and clear brush for whatever draws next. An element symbol drawn along the
// direction of two coincident points raises `error`.
void ReDraw(const WorkAreaState& state, Canvas& canvas, LineAngleError& error);

}  // namespace quarnex
