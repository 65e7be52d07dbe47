// SPDX-License-Identifier: GPL-3.0-or-later
// The work area's pointer rules: what a press, a move and a release do to the
// selection, the drag state, the element records and the picture. The window only
// feeds its events in and carries out the outcome.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "editing/work_area_latches.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

enum class MouseButton { kLeft, kRight, kMiddle };

// The status bar's panels, left to right.
enum StatusPanel : int {
    kPointerXPanel = 0,  // the pointer's user x
    kPointerYPanel = 1,  // its user y
    kAnglePanel = 2,     // the direction or turn of what is being dragged
    kNoticePanel = 3,    // notices about the last action
    kStatusPanelCount = 4,
};
// Their object names in the windows, by panel.
inline constexpr const char* kStatusPanelNames[kStatusPanelCount] = {
    "pointerXPanel", "pointerYPanel", "anglePanel", "noticePanel"};

// What the window does after an event; everything else has been drawn on the
// canvas already.
struct MouseOutcome {
    bool repainted = false;  // the whole scene was drawn anew (ReDraw)
    bool run = false;        // live mode: run the experiment over the new picture
    bool openPopup = false;  // a right press: the editor prepares and opens its menu
    // A release placed a new annotation and selected it: the window asks for its
    // text in the annotation dialog and deletes it again when that is cancelled.
    bool editNewAnnotation = false;
    // New texts of the status panels; unset panels keep theirs.
    std::array<std::optional<std::string>, kStatusPanelCount> panels;
};

// A press at (x, y): grabs a handle of the selected element, or selects the
// element under the pointer and starts moving it, or clears the selection and
// starts the armed creation. With `turn` (Ctrl held) a left press on an element
// selects it and starts turning it instead (see rotation.h), showing the turn in
// the angle panel; an element that cannot turn is only selected, with a notice. Leaves the
// canvas in exclusive-or mode with a red pen and a clear brush for the drag feedback.
MouseOutcome MouseDown(WorkAreaState& state, Canvas& canvas, WorkAreaLatches& latches,
                       MouseButton button, int x, int y, bool turn = false);

// A move to (x, y), with or without a button held: the status coordinates, the
// origin crosshair, the drag or creation outline and, in live mode, the dragged element
// updated, the scene repainted and a run asked for. The first move after a double
// click takes its guard and only ends the drag.
MouseOutcome MouseMove(WorkAreaState& state, Canvas& canvas, WorkAreaLatches& latches, int x, int y,
                       bool liveMode);

// A release at (x, y): picks the origin, or writes the moved, turned or reshaped
// element into its record, or adds the element being drawn, and repaints; always clears
// the active and the armed tool.
MouseOutcome MouseUp(WorkAreaState& state, Canvas& canvas, WorkAreaLatches& latches, int x, int y);

}  // namespace quarnex
