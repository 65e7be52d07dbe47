// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: spherical mirrors: what it shows,
// what its OK refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/dialog_values.h"
#include "editing/kind_rules.h"
#include "engine/arc_ends.h"
#include "engine/geometry.h"
#include "platform/numbers.h"
#include "render/pixels.h"

namespace quarnex {

namespace {

// The boxes that place the arc: centre, radius and the two angles.
constexpr int kArcBoxes[] = {box::kCentreX, box::kCentreY, box::kRadius, box::kFromAngle,
                             box::kToAngle};

void FillArc(const SphericalMirror& r, const UserFrame& frame, EditTexts& e) {
    e[box::kCentreX] = UserXText(r.cx, frame);
    e[box::kCentreY] = UserYText(r.cy, frame);
    e[box::kRadius] = RadiusText(r.r, frame);
    e[box::kFromAngle] = DegreesText(r.fromAngle);
    e[box::kToAngle] = DegreesText(r.toAngle);
}

// Centre and radius as entered in the experiment's coordinates, the angles, and the
// arc's end points computed from them. Boxes as the dialog showed them store
// nothing new: an angle shown rounded keeps its value, and an arc whose boxes all
// stand as shown keeps its end points.
void StoreArc(const EditTexts& e, const UserFrame& frame, SphericalMirror& r) {
    EditTexts shown;
    FillArc(r, frame, shown);
    bool changed = false;
    for (const int n : kArcBoxes) changed = changed || e[n] != shown[n];
    if (!changed) return;
    r.cx = PixelX(NumberOf(e[box::kCentreX]), frame);
    r.cy = PixelY(NumberOf(e[box::kCentreY]), frame);
    r.r = PixelRadius(NumberOf(e[box::kRadius]), frame, r.r);
    if (e[box::kFromAngle] != shown[box::kFromAngle])
        r.fromAngle = RadiansOf(NumberOf(e[box::kFromAngle]));
    if (e[box::kToAngle] != shown[box::kToAngle]) r.toAngle = RadiansOf(NumberOf(e[box::kToAngle]));
    SetArcEnds<double>(r);
}

}  // namespace

ElementFields Fill(const SphericalMirror& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f;
    FillArc(r, frame, f.edits);
    f.edits[box::kFocalLength] = SingleText(r.f);
    FillColor(r, f);
    return f;
}

CheckResult CheckSphericalMirror(const EditTexts& e) {
    if (CheckResult failure = RunChecks(e, {{box::kCentreX, Rule::kNumber},
                                            {box::kCentreY, Rule::kNumber},
                                            {box::kRadius, Rule::kNumber},
                                            {box::kRadius, Rule::kPositive},
                                            {box::kFromAngle, Rule::kNumber},
                                            {box::kToAngle, Rule::kNumber}}))
        return failure;
    // The arc runs counter-clockwise from the start angle, less than half a turn.
    const double from = NumberOf(e[box::kFromAngle]), to = NumberOf(e[box::kToAngle]);
    if (to <= from || to - from >= 180)
        return BadInput(
            box::kFromAngle,
            InterfaceText("Editing",
                          QUARNEX_TEXT("Editing", "应小于后一个角度, 且相差不到 180 度")));
    // A centre and radius that are each a number can still put an arc end beyond
    // single precision (3E38 + 3E38); the centre coordinate that overflows is refused.
    // Checked as typed: in pixels the values are no larger.
    SphericalMirror arc;
    StoreArc(e, UserFrame{0, 0, 1}, arc);
    const auto arcWithin = [] {
        return InterfaceText(
            "Editing", QUARNEX_TEXT("Editing", "与半径一起, 应使弧的端点不超出单精度数的范围"));
    };
    if (!std::isfinite(arc.xs) || !std::isfinite(arc.xe))
        return BadInput(box::kCentreX, arcWithin());
    if (!std::isfinite(arc.ys) || !std::isfinite(arc.ye))
        return BadInput(box::kCentreY, arcWithin());
    return std::nullopt;
}

void Store(const ElementFields& f, const UserFrame& frame, SphericalMirror& r) {
    StoreArc(f.edits, frame, r);
    r.f = SingleOf(f.edits[box::kFocalLength]);
    StoreColor(f, r);
}

// Under the pointer: a ring 10 pixels either side of the whole circle, the missing
// part of the arc included. The distance from the circle is taken as
// (d^2 - r^2) / (d + r), with d^2 - r^2 = (cx^2 + cy^2 - r^2) + x^2 + y^2 -
// 2 (x cx + y cy): the squares of singles are exact in double and their sum is kept
// exact, so that a centre and radius far larger than the work area (a circle that
// crosses it as a line) still give a distance exact to a fraction of a pixel.
bool Covers(const SphericalMirror& r, const HitProbe& p) {
    const double cx = r.cx, cy = r.cy, radius = r.r, x = p.x, y = p.y;
    const double d = std::hypot(x - cx, y - cy);
    // cx^2 + cy^2 as a sum and its rounding error (Knuth's two-sum).
    const double a = cx * cx, b = cy * cy, sum = a + b;
    const double bPart = sum - a, error = (a - (sum - bPart)) + (b - bPart);
    const double far = (sum - radius * radius) + error;
    const double squares = far + (x * x + y * y) - 2 * (x * cx + y * cy);
    const double beside = d + std::fabs(radius) > 0 ? squares / (d + std::fabs(radius)) : 0;
    return std::fabs(beside) < 10;
}

PointF Reference(const SphericalMirror& r) {
    return {r.cx, r.cy};
}

// The arc ends come from the angles again; the radius and the angles stay.
void Place(SphericalMirror& r, int nx, int ny, double, double) {
    r.cx = static_cast<float>(nx);
    r.cy = static_cast<float>(ny);
    SetArcEnds<float>(r);
}

// The arc ends come from the angles again, as after a drag.
void Translate(SphericalMirror& r, int dx, int dy) {
    family::Shift(r.cx, r.cy, dx, dy);
    SetArcEnds<float>(r);
}

void Outline(Canvas& c, const SphericalMirror& r, int ox, int oy, int, int) {
    const float cx = static_cast<float>(ox), cy = static_cast<float>(oy);
    const PointF start = ArcPoint<float>(cx, cy, r.r, r.fromAngle);
    const PointF end = ArcPoint<float>(cx, cy, r.r, r.toAngle);
    c.Arc(Pixel(ox - r.r), Pixel(oy - r.r), Pixel(ox + r.r), Pixel(oy + r.r), Pixel(start.x),
          Pixel(start.y), Pixel(end.x), Pixel(end.y));
}

// A spherical mirror turns about its centre.
Pivot PivotOf(const SphericalMirror& r) {
    return {r.cx, r.cy};
}

// Both angles move by the same whole number of turns, chosen to put toAngle in
// [0, 2pi): the engine's arc test takes arcs in that form.
void TurnPoints(SphericalMirror& r, const TurnStart&, int degrees) {
    const double turn = family::RadiansOfDegrees(degrees);
    const double to = r.toAngle + turn;
    const double wraps = std::floor(to / kTwoPi) * kTwoPi;
    r.fromAngle = static_cast<float>(r.fromAngle + turn - wraps);
    r.toAngle = static_cast<float>(to - wraps);
    SetArcEnds<double>(r);
}

// The centre at the anchor, the radius to the release, the arc of 60 degrees around
// the upward direction; the focal length shown is half the radius.
std::optional<SphericalMirror> NewRecord(std::type_identity<SphericalMirror>, int,
                                         const Gesture& g) {
    SphericalMirror r;
    r.r = Distance(g.ax, g.ay, g.rx, g.ry);
    if (!(r.r > 0)) return std::nullopt;
    r.cx = g.ax, r.cy = g.ay;
    r.fromAngle = static_cast<float>(kPi / 3);
    r.toAngle = static_cast<float>(2 * kPi / 3);
    SetArcEnds<double>(r);
    r.f = r.r / 2;
    return family::Colored(r, 255, 255, 0);
}

// The whole circle about the anchor through the pointer.
void CreationOutline(std::type_identity<SphericalMirror>, Canvas& c, int ax, int ay, int px,
                     int py) {
    const float d = Distance(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(px),
                             static_cast<float>(py));
    c.Ellipse(Pixel(ax - d), Pixel(ay - d), Pixel(ax + d), Pixel(ay + d));
}

}  // namespace quarnex
