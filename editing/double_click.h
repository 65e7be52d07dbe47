// SPDX-License-Identifier: GPL-3.0-or-later
// The double click on the work area and the guard it leaves for the next move.
#pragma once

#include "editing/work_area_latches.h"
#include "model/work_area_state.h"

namespace quarnex {

// With an element selected, raises the work area's double-click guard and answers
// true: the caller then runs the properties command.
bool DoubleClick(const WorkAreaState& state, WorkAreaLatches& latches);

// True once after a double click raised the guard; lowers it. The press that
// follows a double click is released while its dialog is open, so the next move
// must end that press's drag instead of continuing it.
bool TakeDoubleClickGuard(WorkAreaLatches& latches);

}  // namespace quarnex
