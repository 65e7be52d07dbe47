// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: semicircular glass: what it shows,
// what its OK refuses, what a confirmed edit stores.
#include <cmath>

#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"
#include "engine/arc_ends.h"
#include "render/pixels.h"

namespace quarnex {
namespace {

// The half disc's outline with its centre at (ox, oy): the curved side and the diameter.
void HalfDisc(Canvas& c, int ox, int oy, float radius, float facing) {
    const DiameterEnds d = DiameterOf(ox, oy, radius, facing);
    c.Arc(Pixel(ox - radius), Pixel(oy - radius), Pixel(ox + radius), Pixel(oy + radius),
          Pixel(d.from.x), Pixel(d.from.y), Pixel(d.to.x), Pixel(d.to.y));
    family::Line(c, Pixel(d.from.x), Pixel(d.from.y), Pixel(d.to.x), Pixel(d.to.y));
}

// A direction in degrees taken into [0, 360).
float WholeTurnDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    return static_cast<float>(d);
}

}  // namespace

ElementFields Fill(const SemicircularGlass& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillCircle(r, frame);
    f.edits[box::kFacing] = SingleText(r.facing);
    return f;
}

CheckResult CheckSemicircularGlass(const EditTexts& e) {
    if (CheckResult failure = CheckCentreAndRadius(e)) return failure;
    if (CheckResult failure = RunChecks(e, {{box::kFacing, Rule::kNumber}})) return failure;
    return CheckIndex(e);
}

void Store(const ElementFields& f, const UserFrame& frame, SemicircularGlass& r) {
    StoreCircle(f, frame, r);
    r.facing = SingleOf(f.edits[box::kFacing]);
}

// Under the pointer: the disc (see family::circle).
bool Covers(const SemicircularGlass& r, const HitProbe& p) {
    return family::circle::Covers(r, p.x, p.y);
}

PointF Reference(const SemicircularGlass& r) {
    return {r.cx, r.cy};
}

void Place(SemicircularGlass& r, int nx, int ny, double, double) {
    family::circle::Place(r, nx, ny);
}

void Translate(SemicircularGlass& r, int dx, int dy) {
    family::circle::Translate(r, dx, dy);
}

void Outline(Canvas& c, const SemicircularGlass& r, int ox, int oy, int, int) {
    HalfDisc(c, ox, oy, r.r, r.facing);
}

// Handle 1 moves the centre; handle 2, the middle of the curved side, sets the radius
// and turns the flat side to face away from it.
void SetHandle(SemicircularGlass& r, int& handle, int x, int y) {
    if (handle == 1) return family::circle::Place(r, x, y);
    const float radius = Distance(r.cx, r.cy, static_cast<float>(x), static_cast<float>(y));
    if (!(radius > 0)) return;
    r.r = radius;
    // From the pointer to the centre, y up.
    const double away = math::Atan2(y - static_cast<double>(r.cy), r.cx - static_cast<double>(x));
    r.facing = WholeTurnDegrees(away * (180 / kPi));
}

void HandleOutline(Canvas& c, const SemicircularGlass& r, int handle, int x, int y) {
    if (handle == 1) return HalfDisc(c, x, y, r.r, r.facing);
    SemicircularGlass reshaped = r;
    int held = handle;
    SetHandle(reshaped, held, x, y);
    HalfDisc(c, Pixel(r.cx), Pixel(r.cy), reshaped.r, reshaped.facing);
}

// Semicircular glass turns about its centre.
Pivot PivotOf(const SemicircularGlass& r) {
    return {r.cx, r.cy};
}

void TurnPoints(SemicircularGlass& r, const TurnStart&, int degrees) {
    r.facing = WholeTurnDegrees(static_cast<double>(r.facing) + degrees);
}

// The centre at the anchor, the radius to the release, the flat side facing right.
std::optional<SemicircularGlass> NewRecord(std::type_identity<SemicircularGlass>, int,
                                           const Gesture& g) {
    SemicircularGlass r;
    r.n = 1.5f;
    return family::circle::New(family::Colored(r, 200, 200, 255), g.ax, g.ay, g.rx, g.ry);
}

void CreationOutline(std::type_identity<SemicircularGlass>, Canvas& c, int ax, int ay, int px,
                     int py) {
    HalfDisc(c, ax, ay,
             Distance(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(px),
                      static_cast<float>(py)),
             0);
}

}  // namespace quarnex
