// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment drawn as the work area shows it, on any canvas: what the exported
// pictures of the desktop and of the page hold. Plain C++.
#pragma once

#include "engine/line_angle_error.h"
#include "engine/run.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

// Repaints the experiment on `canvas` as the work area does and, when `run`, runs
// it over the picture with `options`.
void DrawWorkArea(WorkAreaState& state, Canvas& canvas, bool run, RunOptions options,
                  LineAngleError& error);

}  // namespace quarnex
