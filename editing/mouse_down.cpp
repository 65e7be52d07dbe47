// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/element_access.h"
#include "editing/element_families.h"
#include "editing/handle_grab.h"
#include "editing/hit_test.h"
#include "editing/mouse.h"
#include "editing/placement.h"
#include "editing/rotation.h"
#include "editing/status_texts.h"
#include "render/handles.h"
#include "render/pixels.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// Exclusive-or, red pen, clear brush: what every drag and creation outline is
// drawn with, so that drawing it again erases it.
void PrepareDragPen(Canvas& c) {
    c.SetPenMode(PenMode::kXor);
    c.SetPenColor(kRed);
    c.SetBrushStyle(BrushStyle::kClear);
}

void SetSel(WorkAreaState& s, const Hit& hit) {
    s.selKind = hit.kind;
    VisitTable(s, hit.kind, [&](auto& table) { table.sel = hit.index; });
}

void GrabHandle(WorkAreaState& s, Canvas& c, int handle) {
    s.grabHandle = handle;
    const HandlePoint h = SelectionHandles(s).points[handle - 1];
    s.anchorX = s.lastX = Pixel(h.x);
    s.anchorY = s.lastY = Pixel(h.y);
    s.dragMode = kDragHandle;
    PrepareDragPen(c);
}

// The new selection's handles go straight onto the current picture; those of the
// previous one stay until the release repaints.
void SelectAndStartMove(WorkAreaState& s, Canvas& c, LineAngleError& error, const Hit& hit, int x,
                        int y, MouseOutcome& out) {
    SetSel(s, hit);
    c.SetPenColor(kBlue);
    c.SetBrushStyle(BrushStyle::kSolid);
    const HandleList handles = SelectionHandles(s);
    for (int i = 0; i < handles.count; ++i) DrawHandle(c, handles.points[i].x, handles.points[i].y);

    if (IsSegmentKind(hit.kind)) {
        const HandlePoint& end1 = handles.points[0];
        const HandlePoint& end2 = handles.points[1];
        out.panels[kAnglePanel] = AngleText(end1.x, end1.y, end2.x, end2.y, error);
    }

    c.SetPenColor(kRed);
    c.SetBrushStyle(BrushStyle::kClear);
    s.dragMode = kDragMove;
    s.anchorX = s.lastX = x;
    s.anchorY = s.lastY = y;
    const PointF ref = ReferencePoint(s);
    s.grabDX = Pixel(x - static_cast<double>(ref.x));
    s.grabDY = Pixel(y - static_cast<double>(ref.y));
    VisitSelected(s, [&](const auto& r) {
        if constexpr (BoxRecord<std::remove_cvref_t<decltype(r)>>) {
            s.grabW = Pixel(static_cast<double>(r.x2) - r.x1);
            s.grabH = Pixel(static_cast<double>(r.y2) - r.y1);
        }
    });
    c.SetPenMode(PenMode::kXor);
}

// With no tool active: grabs a handle of the selection or selects and starts moving
// the element under the pointer; false, with the selection cleared, on empty space.
bool PressOnElement(WorkAreaState& s, Canvas& c, LineAngleError& error, int x, int y,
                    MouseOutcome& out) {
    if (const int handle = GrabbedHandle(s, x, y)) {
        GrabHandle(s, c, handle);
        return true;
    }
    const Hit hit = HitTest(s, x, y, error);
    if (hit.kind != kNone) {
        SelectAndStartMove(s, c, error, hit, x, y, out);
        return true;
    }
    s.selKind = kNone;
    ReDraw(s, c, error);
    out.repainted = true;
    return false;
}

// Ctrl with no tool active: selects the element under the pointer and starts turning
// it; false on empty space, which a Ctrl press treats like any other press.
bool PressToTurn(WorkAreaState& s, Canvas& c, WorkAreaLatches& latches, int x, int y,
                 MouseOutcome& out) {
    const Hit hit = HitTest(s, x, y, latches.lineAngle);
    if (hit.kind == kNone) return false;
    SelectAndStartMove(s, c, latches.lineAngle, hit, x, y, out);
    if (StartTurn(s, x, y, latches.turn)) {
        s.dragMode = kDragTurn;
        out.panels[kAnglePanel] = TurnText(0);
    } else {
        s.dragMode = kDragNone;
        out.panels[kNoticePanel] = CannotTurnNotice(hit.kind);
    }
    return true;
}

// Empty space, or an origin pick or a creation already under way: the armed tool,
// if any, starts its creation here.
void PressOnEmptySpace(WorkAreaState& s, Canvas& c, int x, int y) {
    s.anchorX = s.lastX = x;
    s.anchorY = s.lastY = y;
    if (s.armedTool > kNone) s.activeTool = s.armedTool;
    PrepareDragPen(c);
}

}  // namespace

MouseOutcome MouseDown(WorkAreaState& s, Canvas& c, WorkAreaLatches& latches, MouseButton button,
                       int x, int y, bool turn) {
    MouseOutcome out;
    s.mouseX = x;
    s.mouseY = y;
    if (button != MouseButton::kLeft) {
        out.openPopup = button == MouseButton::kRight;
        return out;
    }

    if (s.activeTool == kToolIdle && turn && PressToTurn(s, c, latches, x, y, out)) return out;
    if (s.activeTool == kToolIdle && PressOnElement(s, c, latches.lineAngle, x, y, out)) return out;
    PressOnEmptySpace(s, c, x, y);
    return out;
}

}  // namespace quarnex
