// SPDX-License-Identifier: GPL-3.0-or-later
// The outlines a drag draws over the picture. They are drawn with the canvas as
// the press left it (exclusive-or, red, clear brush), so drawing one a second time
// at the same place removes it.
#pragma once

#include "editing/rotation.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

// The selected element's shape translated so that its reference point lies at
// (ox, oy); boxes are drawn with the grab size.
void DrawMoveOutline(const WorkAreaState& state, Canvas& canvas, int ox, int oy);

// The element `turn` started from, turned by `degrees`, where it turns.
void DrawTurnOutline(const WorkAreaState& state, Canvas& canvas, const TurnStart& turn,
                     int degrees);

// What reshaping shows with the grabbed handle at (x, y): the segment to its
// fixed end, the rectangle to the opposite corner, or the triangle's two edges
// that meet at the moving vertex.
void DrawHandleOutline(const WorkAreaState& state, Canvas& canvas, int x, int y);

// What drawing an element of `kind` from the anchor (ax, ay) shows with the
// pointer at (px, py): the segment, the rectangle, the isosceles triangle with its
// apex at the anchor and its base through the pointer, or the full circle around
// the anchor through the pointer. Annotations and the reserved kinds show nothing.
void DrawCreationOutline(Canvas& canvas, int kind, int ax, int ay, int px, int py);

// The origin-picking crosshair through (x, y), across the whole work area.
void DrawCrosshair(Canvas& canvas, int x, int y);

}  // namespace quarnex
