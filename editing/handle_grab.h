// SPDX-License-Identifier: GPL-3.0-or-later
// Which handle of the selected element a press takes hold of.
#pragma once

#include "model/work_area_state.h"

namespace quarnex {

// The number of the selected element's handle under (x, y), or 0. A handle is
// under the press when the press is less than 5 pixels from it in both x and y.
// Segments prefer their second end, rectangles and triangles their lowest
// handle number; mirrors and annotations never give a handle.
int GrabbedHandle(const WorkAreaState& state, int x, int y);

}  // namespace quarnex
