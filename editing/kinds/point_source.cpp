// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: point source: what it shows, what
// its OK refuses, what a confirmed edit stores.
#include <cmath>

#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"
#include "engine/sides.h"
#include "platform/numbers.h"

namespace quarnex {
namespace {

// How far a click without a drag puts the aim point, to the right.
constexpr float kClickAim = 50;
// A press this near the source picks it, besides the line to its aim point.
constexpr double kDiscReach = 6;

}  // namespace

ElementFields Fill(const PointSource& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f;
    FillPoint(r.x1, r.y1, frame, box::kX1, f);
    f.edits[box::kSourceRays] = IntToStr(r.rays);
    f.edits[box::kRangeFrom] = SingleText(r.fromAngle);
    f.edits[box::kRangeTo] = SingleText(r.toAngle);
    f.edits[box::kAim] = DegreesText(AimOf(r));
    f.edits[box::kIndex] = SingleText(r.nFactor);
    FillColor(r, f);
    return f;
}

CheckResult CheckPointSource(const EditTexts& e) {
    if (CheckResult failure = RunChecks(e, {{box::kX1, Rule::kNumber}, {box::kY1, Rule::kNumber}}))
        return failure;
    if (CheckResult failure = CheckCount(e, box::kSourceRays, kMinSourceRays, kMaxSourceRays))
        return failure;
    if (CheckResult failure =
            RunChecks(e, {{box::kRangeFrom, Rule::kNumber}, {box::kRangeTo, Rule::kNumber}}))
        return failure;
    if (std::fabs(NumberOf(e[box::kRangeTo]) - NumberOf(e[box::kRangeFrom])) > 360)
        return BadInput(
            box::kRangeTo,
            InterfaceText("Editing", QUARNEX_TEXT("Editing", "与前一个角度相差不超过 360 度")));
    if (CheckResult failure =
            RunChecks(e, {{box::kAim, Rule::kNumber}, {box::kAim, Rule::kDegrees}}))
        return failure;
    return CheckIndex(e);
}

void Store(const ElementFields& f, const UserFrame& frame, PointSource& r) {
    const bool aimTyped = f.edits[box::kAim] != DegreesText(AimOf(r));
    // The aim point keeps its offset from the source.
    const double dx = static_cast<double>(r.x2) - r.x1, dy = static_cast<double>(r.y2) - r.y1;
    StorePoint(f, box::kX1, frame, r.x1, r.y1);
    r.x2 = static_cast<float>(r.x1 + dx);
    r.y2 = static_cast<float>(r.y1 + dy);
    if (aimTyped) {
        if (r.x1 == r.x2 && r.y1 == r.y2) r.x2 = r.x1 + kClickAim;
        // The screen's y grows downwards: the turn is made with y negated.
        const PointF end =
            TurnedEnd(r.x1, -static_cast<double>(r.y1), r.x2, -static_cast<double>(r.y2),
                      NumberOf(f.edits[box::kAim]) * (kPi / 180));
        r.x2 = end.x;
        r.y2 = -end.y;
    }
    r.rays = *StrToInt(f.edits[box::kSourceRays]);
    r.fromAngle = SingleOf(f.edits[box::kRangeFrom]);
    r.toAngle = SingleOf(f.edits[box::kRangeTo]);
    r.nFactor = SingleOf(f.edits[box::kIndex]);
    StoreColor(f, r);
}

// Under the pointer: the line to the aim point (see family::segment) or the source's disc.
bool Covers(const PointSource& r, const HitProbe& p) {
    return family::segment::Covers(r, p.x, p.y) ||
           std::hypot(static_cast<double>(p.x) - r.x1, static_cast<double>(p.y) - r.y1) <
               kDiscReach;
}

PointF Reference(const PointSource& r) {
    return {r.x1, r.y1};
}

void Place(PointSource& r, int nx, int ny, double, double) {
    family::segment::Place(r, nx, ny);
}

void Translate(PointSource& r, int dx, int dy) {
    family::segment::Translate(r, dx, dy);
}

void Outline(Canvas& c, const PointSource& r, int ox, int oy, int, int) {
    family::segment::Outline(c, r, ox, oy);
}

void SetHandle(PointSource& r, int& handle, int x, int y) {
    family::segment::SetHandle(r, handle, x, y);
}

void HandleOutline(Canvas& c, const PointSource& r, int handle, int x, int y) {
    family::segment::HandleOutline(c, r, handle, x, y);
}

// A point source turns about itself: its fan turns with its aim point.
Pivot PivotOf(const PointSource& r) {
    return {r.x1, r.y1};
}

void TurnPoints(PointSource& r, const TurnStart& turn, int degrees) {
    family::segment::TurnPoints(r, turn.pivotX, turn.pivotY, degrees);
}

// The source at the anchor aiming at the release; a click aims to the right. Nine rays
// over 30 degrees about the axis.
std::optional<PointSource> NewRecord(std::type_identity<PointSource>, int, const Gesture& g) {
    PointSource r;
    r.rays = 9;
    r.fromAngle = -15;
    r.toAngle = 15;
    r.nFactor = 1.0f;
    r.x1 = g.ax, r.y1 = g.ay;
    r.x2 = g.Moved() ? g.rx : g.ax + kClickAim, r.y2 = g.Moved() ? g.ry : g.ay;
    return family::Colored(r, 255, 0, 0);
}

void CreationOutline(std::type_identity<PointSource>, Canvas& c, int ax, int ay, int px, int py) {
    family::Line(c, ax, ay, px, py);
}

}  // namespace quarnex
