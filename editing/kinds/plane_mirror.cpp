// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: plane mirror and the plain line:
// what it shows, what its OK refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"
#include "model/kinds.h"

namespace quarnex {

ElementFields Fill(const PlaneMirror& r, const UserFrame& frame, LineAngleError& error) {
    return FillSegment(r, frame, error);
}

void Store(const ElementFields& f, const UserFrame& frame, PlaneMirror& r) {
    StoreSegment(f, frame, r);
}

// Under the pointer: a segment (see family::segment).
bool Covers(const PlaneMirror& r, const HitProbe& p) {
    return family::segment::Covers(r, p.x, p.y);
}

PointF Reference(const PlaneMirror& r) {
    return {r.x1, r.y1};
}

void Place(PlaneMirror& r, int nx, int ny, double, double) {
    family::segment::Place(r, nx, ny);
}

void Translate(PlaneMirror& r, int dx, int dy) {
    family::segment::Translate(r, dx, dy);
}

void Outline(Canvas& c, const PlaneMirror& r, int ox, int oy, int, int) {
    family::segment::Outline(c, r, ox, oy);
}

void SetHandle(PlaneMirror& r, int& handle, int x, int y) {
    family::segment::SetHandle(r, handle, x, y);
}

void HandleOutline(Canvas& c, const PlaneMirror& r, int handle, int x, int y) {
    family::segment::HandleOutline(c, r, handle, x, y);
}

Pivot PivotOf(const PlaneMirror& r) {
    return family::segment::PivotOf(r);
}

void TurnPoints(PlaneMirror& r, const TurnStart& turn, int degrees) {
    family::segment::TurnPoints(r, turn.pivotX, turn.pivotY, degrees);
}

// Plane mirrors and plain lines share the record and differ in colour.
std::optional<PlaneMirror> NewRecord(std::type_identity<PlaneMirror>, int kind, const Gesture& g) {
    const PlaneMirror r = kind == kPlaneMirror ? family::Colored(PlaneMirror{}, 255, 128, 0)
                                               : family::Colored(PlaneMirror{}, 160, 160, 160);
    return family::segment::New(r, g.ax, g.ay, g.rx, g.ry);
}

void CreationOutline(std::type_identity<PlaneMirror>, Canvas& c, int ax, int ay, int px, int py) {
    family::Line(c, ax, ay, px, py);
}

}  // namespace quarnex
