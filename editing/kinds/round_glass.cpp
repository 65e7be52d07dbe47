// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: round glass: what it shows, what
// its OK refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"
#include "render/pixels.h"

namespace quarnex {

ElementFields Fill(const RoundGlass& r, const UserFrame& frame, LineAngleError&) {
    return FillCircle(r, frame);
}

CheckResult CheckRoundGlass(const EditTexts& e) {
    if (CheckResult failure = CheckCentreAndRadius(e)) return failure;
    return CheckIndex(e);
}

void Store(const ElementFields& f, const UserFrame& frame, RoundGlass& r) {
    StoreCircle(f, frame, r);
}

// Under the pointer: the disc (see family::circle).
bool Covers(const RoundGlass& r, const HitProbe& p) {
    return family::circle::Covers(r, p.x, p.y);
}

PointF Reference(const RoundGlass& r) {
    return {r.cx, r.cy};
}

void Place(RoundGlass& r, int nx, int ny, double, double) {
    family::circle::Place(r, nx, ny);
}

void Translate(RoundGlass& r, int dx, int dy) {
    family::circle::Translate(r, dx, dy);
}

void Outline(Canvas& c, const RoundGlass& r, int ox, int oy, int, int) {
    family::circle::Outline(c, ox, oy, r.r);
}

// Handle 1 moves the centre, handle 2 sets the radius.
void SetHandle(RoundGlass& r, int& handle, int x, int y) {
    if (handle == 1) return family::circle::Place(r, x, y);
    const float radius = Distance(r.cx, r.cy, static_cast<float>(x), static_cast<float>(y));
    if (radius > 0) r.r = radius;
}

void HandleOutline(Canvas& c, const RoundGlass& r, int handle, int x, int y) {
    if (handle == 1) return family::circle::Outline(c, x, y, r.r);
    family::circle::Outline(c, Pixel(r.cx), Pixel(r.cy),
                            Distance(r.cx, r.cy, static_cast<float>(x), static_cast<float>(y)));
}

// The centre at the anchor, the radius to the release.
std::optional<RoundGlass> NewRecord(std::type_identity<RoundGlass>, int, const Gesture& g) {
    RoundGlass r;
    r.n = 1.5f;
    return family::circle::New(family::Colored(r, 200, 200, 255), g.ax, g.ay, g.rx, g.ry);
}

void CreationOutline(std::type_identity<RoundGlass>, Canvas& c, int ax, int ay, int px, int py) {
    family::circle::Outline(c, ax, ay,
                            Distance(static_cast<float>(ax), static_cast<float>(ay),
                                     static_cast<float>(px), static_cast<float>(py)));
}

}  // namespace quarnex
