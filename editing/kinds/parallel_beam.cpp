// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: parallel beam: what it shows, what
// its OK refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"
#include "platform/numbers.h"

namespace quarnex {

ElementFields Fill(const ParallelBeam& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kBeamRays] = IntToStr(r.rays);
    f.edits[box::kIndex] = SingleText(r.nFactor);
    return f;
}

CheckResult CheckParallelBeam(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    if (CheckResult failure = CheckCount(e, box::kBeamRays, kMinBeamRays, kMaxBeamRays))
        return failure;
    return CheckIndex(e);
}

void Store(const ElementFields& f, const UserFrame& frame, ParallelBeam& r) {
    StoreEnds(f, frame, r);
    r.rays = *StrToInt(f.edits[box::kBeamRays]);
    r.nFactor = SingleOf(f.edits[box::kIndex]);
}

// Under the pointer: a segment (see family::segment).
bool Covers(const ParallelBeam& r, const HitProbe& p) {
    return family::segment::Covers(r, p.x, p.y);
}

PointF Reference(const ParallelBeam& r) {
    return {r.x1, r.y1};
}

void Place(ParallelBeam& r, int nx, int ny, double, double) {
    family::segment::Place(r, nx, ny);
}

void Translate(ParallelBeam& r, int dx, int dy) {
    family::segment::Translate(r, dx, dy);
}

void Outline(Canvas& c, const ParallelBeam& r, int ox, int oy, int, int) {
    family::segment::Outline(c, r, ox, oy);
}

void SetHandle(ParallelBeam& r, int& handle, int x, int y) {
    family::segment::SetHandle(r, handle, x, y);
}

void HandleOutline(Canvas& c, const ParallelBeam& r, int handle, int x, int y) {
    family::segment::HandleOutline(c, r, handle, x, y);
}

Pivot PivotOf(const ParallelBeam& r) {
    return family::segment::PivotOf(r);
}

void TurnPoints(ParallelBeam& r, const TurnStart& turn, int degrees) {
    family::segment::TurnPoints(r, turn.pivotX, turn.pivotY, degrees);
}

// Seven rays from the anchor's end to the release's.
std::optional<ParallelBeam> NewRecord(std::type_identity<ParallelBeam>, int, const Gesture& g) {
    ParallelBeam r;
    r.rays = 7;
    r.nFactor = 1.0f;
    return family::segment::New(family::Colored(r, 255, 0, 0), g.ax, g.ay, g.rx, g.ry);
}

void CreationOutline(std::type_identity<ParallelBeam>, Canvas& c, int ax, int ay, int px, int py) {
    family::Line(c, ax, ay, px, py);
}

}  // namespace quarnex
