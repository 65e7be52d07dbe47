// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets do with every experiment they get: what the window does
// with it after 运行, on each canvas the programs draw on.
#pragma once

#include "model/work_area_state.h"

namespace quarnex {

// Starts the Qt application the raster canvas needs for its fonts, on the
// offscreen platform, and silences Qt's warnings about odd fonts. Call once,
// before RunAndDraw.
void StartOffscreenQt();

// Repaints the work area and runs the experiment, first on the recording canvas,
// then on an 800 x 600 raster image.
void RunAndDraw(const WorkAreaState& state);

}  // namespace quarnex
