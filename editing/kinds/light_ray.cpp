// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: light ray: what it shows, what its
// OK refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"
#include "platform/numbers.h"

namespace quarnex {

// Gives light rays their dialog and pointer behaviour: the shared segment code handles the two
// ends, and this code adds the index factor. Fill, CheckLightRay and Store all use the same index
// box, so a change to one must be matched in the others. Moves, reshapes and turns change the
// record through the segment family without passing the dialog's check.
ElementFields Fill(const LightRay& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillSegment(r, frame, error);
    f.edits[box::kIndex] = SingleText(r.nFactor);
    return f;
}

CheckResult CheckLightRay(const EditTexts& e) {
    // A failure converts to true, so the index is looked at only when the segment's fields are
    // fine.
    if (CheckResult failure = CheckSegment(e)) return failure;
    return CheckIndex(e);
}

void Store(const ElementFields& f, const UserFrame& frame, LightRay& r) {
    // The segment part and the index are written separately; both are needed for the record to
    // match the dialog.
    StoreSegment(f, frame, r);
    r.nFactor = SingleOf(f.edits[box::kIndex]);
}

// Under the pointer: a segment (see family::segment).
bool Covers(const LightRay& r, const HitProbe& p) {
    return family::segment::Covers(r, p.x, p.y);
}

// The first end is the point a move places, and the grab offset is measured from it.
PointF Reference(const LightRay& r) {
    return {r.x1, r.y1};
}

void Place(LightRay& r, int nx, int ny, double, double) {
    family::segment::Place(r, nx, ny);
}

void Translate(LightRay& r, int dx, int dy) {
    family::segment::Translate(r, dx, dy);
}

void Outline(Canvas& c, const LightRay& r, int ox, int oy, int, int) {
    family::segment::Outline(c, r, ox, oy);
}

// The handle is passed by reference because the shared signature lets a reshape renumber it, as
// boxes do.
void SetHandle(LightRay& r, int& handle, int x, int y) {
    family::segment::SetHandle(r, handle, x, y);
}

void HandleOutline(Canvas& c, const LightRay& r, int handle, int x, int y) {
    family::segment::HandleOutline(c, r, handle, x, y);
}

Pivot PivotOf(const LightRay& r) {
    return family::segment::PivotOf(r);
}

void TurnPoints(LightRay& r, const TurnStart& turn, int degrees) {
    family::segment::TurnPoints(r, turn.pivotX, turn.pivotY, degrees);
}

// The result is empty when the gesture is too short for a segment, so callers must test it before
// storing the ray.
std::optional<LightRay> NewRecord(std::type_identity<LightRay>, int, const Gesture& g) {
    LightRay r;
    r.nFactor = 1.0f;
    return family::segment::New(family::Colored(r, 255, 0, 0), g.ax, g.ay, g.rx, g.ry);
}

// Works from the two points alone, since no record exists until the gesture ends.
void CreationOutline(std::type_identity<LightRay>, Canvas& c, int ax, int ay, int px, int py) {
    family::Line(c, ax, ay, px, py);
}

}  // namespace quarnex
