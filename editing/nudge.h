// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the selected element by the keyboard: the arrow keys step it one pixel,
// with Shift ten.
#pragma once

#include "model/work_area_state.h"

namespace quarnex {

// Pixels one arrow key moves the selection, without and with Shift.
inline constexpr int kNudgeStep = 1;
inline constexpr int kShiftNudgeStep = 10;

// Moves every point of the selected element by (dx, dy) pixels, keeping its shape
// exactly; a mirror's arc ends follow its centre. False, with nothing changed, when
// nothing is selected or a press is under way (a drag, a creation or an origin pick).
bool NudgeSelection(WorkAreaState& state, int dx, int dy);

}  // namespace quarnex
