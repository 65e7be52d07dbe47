// SPDX-License-Identifier: GPL-3.0-or-later
// Where the selected element sits, and moving it or one of its handles: the
// arithmetic of a release, which live mode also applies on every move, and of a
// paste.
#pragma once

#include "engine/geometry_records.h"
#include "model/work_area_state.h"

namespace quarnex {

// The point a move carries to whole pixels: (x1, y1), or a mirror's centre.
PointF ReferencePoint(const WorkAreaState& state);

// Where a move puts the reference point for the pointer at `pointer`, grabbed
// `grab` pixels away from it: pointer - grab, held to the integer range, since an
// element far beyond the work area is grabbed from as far away as an int reaches.
int MovedReference(int pointer, int grab);

// Moves the selected element so that its reference point lands on (nx, ny),
// keeping its shape: segments and triangles keep their other points' offsets,
// boxes take the grab size, mirrors recompute their arc ends from the angles.
void PlaceSelection(WorkAreaState& state, int nx, int ny);

// Moves the selected element so that its reference point lands on (x, y) with its
// shape exactly as it was: every other point moves by the same amount, a box keeps
// its own size, a mirror recomputes its arc ends from the angles. How a pasted
// copy is placed.
void ShiftSelectionTo(WorkAreaState& state, int x, int y);

// Puts the grabbed handle of the selected element on (x, y). A rectangular glass
// is normalised to whole pixels afterwards; when that swaps its corners, the
// grabbed handle follows the corner under the pointer, so that the opposite
// corner stays put for the rest of the drag.
void PlaceGrabbedHandle(WorkAreaState& state, int x, int y);

}  // namespace quarnex
