// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the main window that both programs share, in declared order.
// Everything starts zeroed and empty; the windows add behaviour, not fields.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"
#include "model/tables.h"

namespace quarnex {

// Values of dragMode.
inline constexpr int kDragNone = 0;
inline constexpr int kDragMove = 1;    // the selected element follows the pointer
inline constexpr int kDragHandle = 2;  // one handle of the selected element does
inline constexpr int kDragTurn = 3;    // the selected element turns about its pivot

// Values of activeTool besides the kind codes of an element being drawn.
inline constexpr int kToolIdle = 0;
inline constexpr int kToolPickOrigin = -1;

struct WorkAreaState {
    int runState = 0;   // 0 running, 1 paused, -1 stop requested
    int slowSteps = 0;  // slow-run pace 0..1000
    std::string fileName;
    int anchorX = 0, anchorY = 0;
    int lastX = 0, lastY = 0;
    int activeTool = kToolIdle;  // kToolIdle, kToolPickOrigin or the kind being drawn
    int dragMode = kDragNone;
    int armedTool = kNone;  // the kind of the creation tool chosen on the tool bar
    int selKind = 0;
    int clipKind = 0;
    int originX = 0, originY = 0;
    int scale = 0;  // user units per pixel
    std::string description;
    int mouseX = 0, mouseY = 0;

    Table<RectangularGlass> rectangularGlasses;
    Table<Prism> prisms;
    Table<LightRay> lightRays;
    Table<PlainLine> plainLines;
    Table<Note> notes;
    Table<PlaneMirror> planeMirrors;
    Table<SphericalMirror> convexMirrors;
    Table<SphericalMirror> concaveMirrors;
    Table<Lens> convexLenses;
    Table<Lens> concaveLenses;
    Table<ThickLens> thickLenses;

    int grabDX = 0, grabDY = 0;
    int grabW = 0, grabH = 0;
    int grabHandle = 0;

    // Empties the experiment: the ten stored tables' counts, the selection and the
    // description. Records, sel, the clipboard, origin, scale, pace, file name and
    // the mouse and tool fields keep their values.
    void ClearExperiment();
};

}  // namespace quarnex
