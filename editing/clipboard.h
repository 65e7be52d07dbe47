// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's copy, paste and delete on the element tables. The clipboard is the
// window's own: the `clip` record of each table, and clipKind naming the one that
// holds the copy. Nothing clears it, neither New, Open nor Delete.
#pragma once

#include "engine/line_angle_error.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

// Copy (OnCopy): the selected record, strings and all, into its table's clip;
// clipKind := the selection's kind. Nothing is drawn. Without a selection nothing
// happens.
void CopySelection(WorkAreaState& state);

enum class PasteResult { kNothing, kPasted, kTableFull };

// Paste (OnPaste): a copy of the clip named by clipKind appended to its table,
// selected and placed with its reference point at the pointer (mouseX, mouseY),
// its shape kept; then the scene is repainted. kNothing with an empty clipboard;
// kTableFull, changing nothing, when the table already holds 30 elements.
PasteResult PasteAtPointer(WorkAreaState& state, Canvas& canvas, LineAngleError& error);

// Delete (OnDelete): the selected element leaves its table, the later ones move
// down one slot in their order, nothing stays selected and the scene is
// repainted. False, doing nothing, without a selection.
bool DeleteSelection(WorkAreaState& state, Canvas& canvas, LineAngleError& error);

}  // namespace quarnex
