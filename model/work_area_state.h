// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one work area, as both programs' windows and the page hold it: the
// experiment, what the pointer and the tools are doing, and how runs go.
// Everything starts zeroed and empty; the windows add behaviour, not fields.
#pragma once

#include <string>

#include "model/experiment.h"
#include "model/kinds.h"

namespace quarnex {

// Values of dragMode.
inline constexpr int kDragNone = 0;
inline constexpr int kDragMove = 1;    // the selected element follows the pointer
inline constexpr int kDragHandle = 2;  // one handle of the selected element does
inline constexpr int kDragTurn = 3;    // the selected element turns about its pivot

// Values of activeTool besides the kind codes of an element being drawn.
inline constexpr int kToolIdle = 0;
inline constexpr int kToolPickOrigin = -1;

// What the pointer, the tools, the selection and the clipboard are doing. The
// selected record of a kind is its table's sel, the clipboard's copy its table's clip.
struct Interaction {
    int anchorX = 0, anchorY = 0;  // where the press of a drag or creation was
    int lastX = 0, lastY = 0;      // the pointer's last position in the drag
    int activeTool = kToolIdle;    // kToolIdle, kToolPickOrigin or the kind being drawn
    int dragMode = kDragNone;
    int armedTool = kNone;       // the kind of the creation tool chosen on the tool bar
    int selKind = 0;             // the kind of the selected element; 0 for none
    int clipKind = 0;            // the kind of the element on the clipboard; 0 for none
    int mouseX = 0, mouseY = 0;  // the pointer over the work area
    // The grab of a drag: the pointer's offset from the element, the size of a
    // box, and the handle held.
    int grabDX = 0, grabDY = 0;
    int grabW = 0, grabH = 0;
    int grabHandle = 0;
    // The view's grid: drawn under the scene; and whether the press under way, its
    // moves and its release snap to it (positions to its points, turns to 5 degrees).
    bool showGrid = false;
    bool snapping = false;
};

// How runs go: what pause and stop set, and the slow-run pace.
struct RunControls {
    int runState = 0;   // 0 running, 1 paused, -1 stop requested
    int slowSteps = 0;  // slow-run pace 0..1000, milliseconds a piece
};

struct WorkAreaState : Experiment, Interaction, RunControls {
    std::string fileName;  // the experiment's file; empty when it was never saved

    // Empties the experiment and clears the selection. Records, sel, the
    // clipboard, origin, scale, pace, file name and the pointer and tool fields keep
    // their values.
    void ClearExperiment();
};

}  // namespace quarnex
