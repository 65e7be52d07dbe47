// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: prism: what it shows, what its OK
// refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/dialog_values.h"
#include "editing/kind_rules.h"
#include "engine/geometry.h"
#include "platform/numbers.h"
#include "render/pixels.h"

namespace quarnex {

// Keeps a prism as three free corners and an index, and lets the dialog, a drag, a handle or a
// turn change them. Fill writes the record out as box texts, CheckPrism vets the edited texts, and
// Store then parses them back, so Store relies on the check having passed. The first corner is the
// reference point: placing and outlining carry the other two along by their offsets from it.
ElementFields Fill(const Prism& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kX3] = UserXText(r.x3, frame);
    f.edits[box::kY3] = UserYText(r.y3, frame);
    f.edits[box::kIndex] = SingleText(r.n);
    return f;
}

// The two shared corners are vetted first, so their failure is reported before one in the third
// corner or the index, which must be a number of at least one.
CheckResult CheckPrism(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return RunChecks(e, {{box::kX3, Rule::kNumber},
                         {box::kY3, Rule::kNumber},
                         {box::kIndex, Rule::kNumber},
                         {box::kIndex, Rule::kAtLeastOne}});
}

void Store(const ElementFields& f, const UserFrame& frame, Prism& r) {
    StoreEnds(f, frame, r);
    r.x3 = PixelX(NumberOf(f.edits[box::kX3]), frame);
    r.y3 = PixelY(NumberOf(f.edits[box::kY3]), frame);
    r.n = SingleOf(f.edits[box::kIndex]);
}

// Under the pointer: a triangle.
bool Covers(const Prism& r, const HitProbe& p) {
    return PointInTriangle(Pixel(r.x1), Pixel(r.y1), Pixel(r.x2), Pixel(r.y2), Pixel(r.x3),
                           Pixel(r.y3), p.px, p.py, p.frame, p.error);
}

PointF Reference(const Prism& r) {
    return {r.x1, r.y1};
}

void Place(Prism& r, int nx, int ny, double, double) {
    // The shift must be taken before x1 and y1 are overwritten below. With x1 = 10, x2 = 30 and nx
    // = 15 it is 5, and x2 becomes 35.
    const double dx = nx - static_cast<double>(r.x1), dy = ny - static_cast<double>(r.y1);
    r.x2 = static_cast<float>(r.x2 + dx), r.y2 = static_cast<float>(r.y2 + dy);
    r.x3 = static_cast<float>(r.x3 + dx), r.y3 = static_cast<float>(r.y3 + dy);
    r.x1 = static_cast<float>(nx);
    r.y1 = static_cast<float>(ny);
}

void Translate(Prism& r, int dx, int dy) {
    family::Shift(r.x1, r.y1, dx, dy);
    family::Shift(r.x2, r.y2, dx, dy);
    family::Shift(r.x3, r.y3, dx, dy);
}

void Outline(Canvas& c, const Prism& r, int ox, int oy, int, int) {
    c.MoveTo(ox, oy);
    c.LineTo(family::Offset(ox, r.x2, r.x1), family::Offset(oy, r.y2, r.y1));
    c.LineTo(family::Offset(ox, r.x3, r.x1), family::Offset(oy, r.y3, r.y1));
    c.LineTo(ox, oy);
}

void SetHandle(Prism& r, int& handle, int x, int y) {
    float* const xs[3] = {&r.x1, &r.x2, &r.x3};
    float* const ys[3] = {&r.y1, &r.y2, &r.y3};
    // Handles 1 to 3 are the corners in order; another number changes nothing. Corners are never
    // reordered, so the handle keeps its number during a drag.
    if (handle < 1 || handle > 3) return;
    *xs[handle - 1] = static_cast<float>(x);
    *ys[handle - 1] = static_cast<float>(y);
}

void HandleOutline(Canvas& c, const Prism& r, int handle, int x, int y) {
    const float xs[3] = {r.x1, r.x2, r.x3};
    const float ys[3] = {r.y1, r.y2, r.y3};
    // Draws just the two sides that meet at the dragged corner; the side between the fixed corners
    // does not move.
    for (int i = 1; i <= 3; ++i)
        if (i != handle) family::Line(c, x, y, Pixel(xs[i - 1]), Pixel(ys[i - 1]));
}

// A triangle turns about its centroid.
Pivot PivotOf(const Prism& r) {
    return {(static_cast<double>(r.x1) + r.x2 + r.x3) / 3,
            (static_cast<double>(r.y1) + r.y2 + r.y3) / 3};
}

void TurnPoints(Prism& r, const TurnStart& turn, int degrees) {
    // One rotation about the pivot held in the turn serves all three corners, so the triangle
    // keeps its shape.
    const family::Rotation rotation = family::RotationOf(turn.pivotX, turn.pivotY, degrees);
    rotation.Apply(r.x1, r.y1);
    rotation.Apply(r.x2, r.y2);
    rotation.Apply(r.x3, r.y3);
}

// The apex at the anchor, the base through the release, mirrored about the vertical
// through the apex.
std::optional<Prism> NewRecord(std::type_identity<Prism>, int, const Gesture& g) {
    // Without width or height the three corners would lie on one line, so no prism is made.
    if (g.ax == g.rx || g.ay == g.ry) return std::nullopt;
    Prism r;
    r.x1 = g.ax, r.y1 = g.ay;
    r.x2 = g.rx, r.y2 = g.ry;
    // An apex at x = 100 and a release at 130 put the third corner at 70.
    r.x3 = 2 * g.ax - g.rx, r.y3 = g.ry;
    r.n = 1.5f;
    return family::Colored(r, 200, 200, 255);
}

// The base is mirrored about the vertical through the apex.
void CreationOutline(std::type_identity<Prism>, Canvas& c, int ax, int ay, int px, int py) {
    c.MoveTo(ax, ay);
    c.LineTo(px, py);
    // The same mirroring as in NewRecord, so the preview matches the prism created.
    c.LineTo(2 * ax - px, py);
    c.LineTo(ax, ay);
}

}  // namespace quarnex
