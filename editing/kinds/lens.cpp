// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: ideal lenses: what it shows, what
// its OK refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"
#include "platform/numbers.h"

namespace quarnex {

// Gives lenses their dialog and pointer behaviour by adding a focal length to the shared segment
// code. In the dialog, Fill turns the record into texts, CheckLens judges the edited texts and
// Store parses them back, so the check has to pass before Store runs. Pointer edits go straight to
// the segment family, with the first end as reference.
ElementFields Fill(const Lens& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillSegment(r, frame, error);
    f.edits[box::kFocalLength] = SingleText(r.f);
    return f;
}

CheckResult CheckLens(const EditTexts& e) {
    // The segment's failure is returned first, so a bad focal length is reported only once the
    // segment's own fields pass.
    if (CheckResult failure = CheckSegment(e)) return failure;
    // The same box has two rules: a text such as "-5" is a number but still fails as not positive.
    return RunChecks(e, {{box::kFocalLength, Rule::kNumber}, {box::kFocalLength, Rule::kPositive}});
}

void Store(const ElementFields& f, const UserFrame& frame, Lens& r) {
    StoreSegment(f, frame, r);
    r.f = SingleOf(f.edits[box::kFocalLength]);
}

// Under the pointer: a segment (see family::segment).
bool Covers(const Lens& r, const HitProbe& p) {
    return family::segment::Covers(r, p.x, p.y);
}

PointF Reference(const Lens& r) {
    return {r.x1, r.y1};
}

// The unnamed size matters only to boxes; a segment is placed by its reference point alone.
void Place(Lens& r, int nx, int ny, double, double) {
    family::segment::Place(r, nx, ny);
}

void Translate(Lens& r, int dx, int dy) {
    family::segment::Translate(r, dx, dy);
}

void Outline(Canvas& c, const Lens& r, int ox, int oy, int, int) {
    family::segment::Outline(c, r, ox, oy);
}

void SetHandle(Lens& r, int& handle, int x, int y) {
    family::segment::SetHandle(r, handle, x, y);
}

void HandleOutline(Canvas& c, const Lens& r, int handle, int x, int y) {
    family::segment::HandleOutline(c, r, handle, x, y);
}

Pivot PivotOf(const Lens& r) {
    return family::segment::PivotOf(r);
}

// The pivot comes from the start of the turn, not from r, so it stays fixed while the ends move.
void TurnPoints(Lens& r, const TurnStart& turn, int degrees) {
    family::segment::TurnPoints(r, turn.pivotX, turn.pivotY, degrees);
}

// The kind is ignored, so every kind stored as a Lens starts with the same focal length and
// colour.
std::optional<Lens> NewRecord(std::type_identity<Lens>, int, const Gesture& g) {
    Lens r;
    r.f = 100.0f;
    return family::segment::New(family::Colored(r, 0, 255, 255), g.ax, g.ay, g.rx, g.ry);
}

void CreationOutline(std::type_identity<Lens>, Canvas& c, int ax, int ay, int px, int py) {
    family::Line(c, ax, ay, px, py);
}

}  // namespace quarnex
