// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: screen: what it shows, what its OK
// refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"

namespace quarnex {

ElementFields Fill(const Screen& r, const UserFrame& frame, LineAngleError& error) {
    return FillSegment(r, frame, error);
}

void Store(const ElementFields& f, const UserFrame& frame, Screen& r) {
    StoreSegment(f, frame, r);
}

// Under the pointer: a segment (see family::segment).
bool Covers(const Screen& r, const HitProbe& p) {
    return family::segment::Covers(r, p.x, p.y);
}

PointF Reference(const Screen& r) {
    return {r.x1, r.y1};
}

void Place(Screen& r, int nx, int ny, double, double) {
    family::segment::Place(r, nx, ny);
}

void Translate(Screen& r, int dx, int dy) {
    family::segment::Translate(r, dx, dy);
}

void Outline(Canvas& c, const Screen& r, int ox, int oy, int, int) {
    family::segment::Outline(c, r, ox, oy);
}

void SetHandle(Screen& r, int& handle, int x, int y) {
    family::segment::SetHandle(r, handle, x, y);
}

void HandleOutline(Canvas& c, const Screen& r, int handle, int x, int y) {
    family::segment::HandleOutline(c, r, handle, x, y);
}

Pivot PivotOf(const Screen& r) {
    return family::segment::PivotOf(r);
}

void TurnPoints(Screen& r, const TurnStart& turn, int degrees) {
    family::segment::TurnPoints(r, turn.pivotX, turn.pivotY, degrees);
}

std::optional<Screen> NewRecord(std::type_identity<Screen>, int, const Gesture& g) {
    return family::segment::New(family::Colored(Screen{}, 220, 220, 220), g.ax, g.ay, g.rx, g.ry);
}

void CreationOutline(std::type_identity<Screen>, Canvas& c, int ax, int ay, int px, int py) {
    family::Line(c, ax, ay, px, py);
}

}  // namespace quarnex
