// SPDX-License-Identifier: GPL-3.0-or-later
// The handle points of the selected element and how a handle is drawn.
#pragma once

#include "model/work_area_state.h"
#include "platform/canvas.h"
#include "render/symbols.h"

namespace quarnex {

HandleList HandlePoints(const WorkAreaState& state, int kindCode, int index);

// The selected element's handles; none when nothing is selected.
HandleList SelectionHandles(const WorkAreaState& state);

// A 10-pixel square centred on the point, with the canvas's current pen and brush.
void DrawHandle(Canvas& canvas, float x, float y);

}  // namespace quarnex
