// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/double_click.h"
#include "editing/element_families.h"
#include "editing/feedback.h"
#include "editing/mouse.h"
#include "editing/placement.h"
#include "editing/rotation.h"
#include "editing/status_texts.h"
#include "render/handles.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// The crosshair moves only when the pointer does.
void FollowWithCrosshair(WorkAreaState& s, Canvas& c, int x, int y) {
    if (x == s.lastX && y == s.lastY) return;
    DrawCrosshair(c, s.lastX, s.lastY);
    DrawCrosshair(c, x, y);
    s.lastX = x;
    s.lastY = y;
}

// The angle the segment would have with the grabbed end at (x, y).
std::string ReshapedAngleText(const WorkAreaState& s, LineAngleError& error, int x, int y) {
    const HandleList ends = SelectionHandles(s);
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    if (s.grabHandle == 1) return AngleText(px, py, ends.points[1].x, ends.points[1].y, error);
    return AngleText(ends.points[0].x, ends.points[0].y, px, py, error);
}

// The outline of the moved element, from the last drawn point to (x, y).
void FollowMove(WorkAreaState& s, Canvas& c, int x, int y) {
    DrawMoveOutline(s, c, MovedReference(s.lastX, s.grabDX), MovedReference(s.lastY, s.grabDY));
    DrawMoveOutline(s, c, MovedReference(x, s.grabDX), MovedReference(y, s.grabDY));
    s.lastX = x;
    s.lastY = y;
}

// The outline of the element reshaped by its grabbed handle; segments show their
// new direction.
void FollowHandle(WorkAreaState& s, Canvas& c, LineAngleError& error, int x, int y,
                  MouseOutcome& out) {
    DrawHandleOutline(s, c, s.lastX, s.lastY);
    DrawHandleOutline(s, c, x, y);
    if (IsSegmentKind(s.selKind)) out.panels[kAnglePanel] = ReshapedAngleText(s, error, x, y);
    s.lastX = x;
    s.lastY = y;
}

// The outline of the element turned as the pointer says, and the turn in degrees.
void FollowTurn(WorkAreaState& s, Canvas& c, const TurnStart& turn, int x, int y,
                MouseOutcome& out) {
    const int degrees = TurnDegrees(s, turn, x, y);
    DrawTurnOutline(s, c, turn, TurnDegrees(s, turn, s.lastX, s.lastY));
    DrawTurnOutline(s, c, turn, degrees);
    out.panels[kAnglePanel] = TurnText(degrees);
    s.lastX = x;
    s.lastY = y;
}

void FollowDrag(WorkAreaState& s, Canvas& c, WorkAreaLatches& latches, int x, int y,
                MouseOutcome& out) {
    if (s.dragMode == kDragMove)
        FollowMove(s, c, x, y);
    else if (s.dragMode == kDragHandle)
        FollowHandle(s, c, latches.lineAngle, x, y, out);
    else if (s.dragMode == kDragTurn)
        FollowTurn(s, c, latches.turn, x, y, out);
}

// The outline of the element being drawn, redrawn only when the pointer moved.
// Segments show their direction; on the anchor itself they have none, and the
// panel keeps its text.
void FollowWithCreationOutline(WorkAreaState& s, Canvas& c, LineAngleError& error, int x, int y,
                               MouseOutcome& out) {
    if (x == s.lastX && y == s.lastY) return;
    DrawCreationOutline(c, s.activeTool, s.anchorX, s.anchorY, s.lastX, s.lastY);
    DrawCreationOutline(c, s.activeTool, s.anchorX, s.anchorY, x, y);
    s.lastX = x;
    s.lastY = y;
    if (IsSegmentKind(s.activeTool) && (x != s.anchorX || y != s.anchorY))
        out.panels[kAnglePanel] =
            AngleText(static_cast<float>(s.anchorX), static_cast<float>(s.anchorY),
                      static_cast<float>(x), static_cast<float>(y), error);
}

// Live mode shows the drag as it will end: the record changes now, the scene is
// repainted and the light is traced anew.
void ApplyLive(WorkAreaState& s, Canvas& c, WorkAreaLatches& latches, int x, int y,
               MouseOutcome& out) {
    if (s.dragMode == kDragMove && FollowsLiveMove(s.selKind))
        PlaceSelection(s, MovedReference(x, s.grabDX), MovedReference(y, s.grabDY));
    else if (s.dragMode == kDragHandle && IsReshapeableKind(s.selKind))
        PlaceGrabbedHandle(s, x, y);
    else if (s.dragMode == kDragTurn)
        TurnSelection(s, latches.turn, TurnDegrees(s, latches.turn, x, y));
    ReDraw(s, c, latches.lineAngle);
    out.repainted = true;
    out.run = true;
}

}  // namespace

MouseOutcome MouseMove(WorkAreaState& s, Canvas& c, WorkAreaLatches& latches, int x, int y,
                       bool liveMode) {
    MouseOutcome out;
    s.mouseX = x;
    s.mouseY = y;
    out.panels[kPointerXPanel] = PointerXText(s, x);
    out.panels[kPointerYPanel] = PointerYText(s, y);

    if (TakeDoubleClickGuard(latches)) {
        s.activeTool = kToolIdle;
        s.dragMode = kDragNone;
        return out;
    }

    if (s.activeTool == kToolPickOrigin)
        FollowWithCrosshair(s, c, x, y);
    else if (s.activeTool == kToolIdle)
        FollowDrag(s, c, latches, x, y, out);
    else
        FollowWithCreationOutline(s, c, latches.lineAngle, x, y, out);

    if (liveMode) ApplyLive(s, c, latches, x, y, out);
    return out;
}

}  // namespace quarnex
