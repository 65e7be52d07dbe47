// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/creation.h"
#include "editing/mouse.h"
#include "editing/placement.h"
#include "editing/rotation.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// The release of an origin pick: the origin goes under the pointer, one user unit
// a pixel.
void PickOrigin(WorkAreaState& s, Canvas& c, LineAngleError& error, int x, int y,
                MouseOutcome& out) {
    s.originX = x;
    s.originY = y;
    s.scale = 1;
    ReDraw(s, c, error);
    out.repainted = true;
}

// The release of a move, a turn or a reshape: the record takes the new position.
void Drop(WorkAreaState& s, Canvas& c, WorkAreaLatches& latches, int x, int y, MouseOutcome& out) {
    if (s.dragMode == kDragMove)
        PlaceSelection(s, MovedReference(x, s.grabDX), MovedReference(y, s.grabDY));
    else if (s.dragMode == kDragTurn)
        TurnSelection(s, latches.turn, TurnDegrees(s, latches.turn, x, y));
    else
        PlaceGrabbedHandle(s, x, y);
    s.dragMode = kDragNone;
    latches.turn = {};
    ReDraw(s, c, latches.lineAngle);
    out.repainted = true;
}

}  // namespace

MouseOutcome MouseUp(WorkAreaState& s, Canvas& c, WorkAreaLatches& latches, int x, int y) {
    MouseOutcome out;
    c.SetPenMode(PenMode::kCopy);
    if (s.activeTool == kToolPickOrigin)
        PickOrigin(s, c, latches.lineAngle, x, y, out);
    else if (s.activeTool == kToolIdle && s.dragMode != kDragNone)
        Drop(s, c, latches, x, y, out);
    else if (s.activeTool > kToolIdle)
        FinishCreation(s, c, latches.lineAngle, x, y, out);
    s.activeTool = kToolIdle;
    s.armedTool = kNone;
    return out;
}

}  // namespace quarnex
