// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: rectangular glass block: what it
// shows, what its OK refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/kind_rules.h"
#include "platform/numbers.h"
#include "render/pixels.h"

namespace quarnex {

ElementFields Fill(const RectangularGlass& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kIndex] = SingleText(r.n);
    return f;
}

CheckResult CheckRectangularGlass(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return CheckIndex(e);
}

void Store(const ElementFields& f, const UserFrame& frame, RectangularGlass& r) {
    StoreEnds(f, frame, r);
    r.n = SingleOf(f.edits[box::kIndex]);
}

// Under the pointer: a box (see family::box).
bool Covers(const RectangularGlass& r, const HitProbe& p) {
    return family::box::Covers(r, p.x, p.y);
}

PointF Reference(const RectangularGlass& r) {
    return {r.x1, r.y1};
}

void Place(RectangularGlass& r, int nx, int ny, double width, double height) {
    family::box::Place(r, nx, ny, width, height);
}

void Translate(RectangularGlass& r, int dx, int dy) {
    family::box::Translate(r, dx, dy);
}

void Outline(Canvas& c, const RectangularGlass&, int ox, int oy, int width, int height) {
    family::box::Outline(c, ox, oy, width, height);
}

// Handles 1 to 4 are the corners (x1, y1), (x1, y2), (x2, y1), (x2, y2).
void SetHandle(RectangularGlass& r, int& handle, int x, int y) {
    if (handle < 1 || handle > 4) return;
    const bool onX2 = handle >= 3, onY2 = handle % 2 == 0;
    (onX2 ? r.x2 : r.x1) = static_cast<float>(x);
    (onY2 ? r.y2 : r.y1) = static_cast<float>(y);
    const float fixedX = onX2 ? r.x1 : r.x2, fixedY = onY2 ? r.y1 : r.y2;

    const float left = std::min(r.x1, r.x2), right = std::max(r.x1, r.x2);
    const float top = std::min(r.y1, r.y2), bottom = std::max(r.y1, r.y2);
    r.x1 = static_cast<float>(Pixel(left)), r.x2 = static_cast<float>(Pixel(right));
    r.y1 = static_cast<float>(Pixel(top)), r.y2 = static_cast<float>(Pixel(bottom));

    // The pointer's corner is on the far side of the fixed one where it crossed it.
    const bool nowX2 = x == fixedX ? onX2 : x > fixedX;
    const bool nowY2 = y == fixedY ? onY2 : y > fixedY;
    handle = (nowX2 ? 3 : 1) + (nowY2 ? 1 : 0);
}

// Against the corner diagonally opposite the grabbed one, which stays.
void HandleOutline(Canvas& c, const RectangularGlass& r, int handle, int x, int y) {
    const bool onX2 = handle >= 3, onY2 = handle % 2 == 0;
    c.Rectangle(x, y, Pixel(onX2 ? r.x1 : r.x2), Pixel(onY2 ? r.y1 : r.y2));
}

// Hit testing and reshaping expect x1 <= x2 and y1 <= y2.
std::optional<RectangularGlass> NewRecord(std::type_identity<RectangularGlass>, int,
                                          const Gesture& g) {
    if (g.ax == g.rx || g.ay == g.ry) return std::nullopt;
    RectangularGlass r;
    r.x1 = std::min(g.ax, g.rx), r.x2 = std::max(g.ax, g.rx);
    r.y1 = std::min(g.ay, g.ry), r.y2 = std::max(g.ay, g.ry);
    r.n = 1.5f;
    return family::Colored(r, 200, 200, 255);
}

void CreationOutline(std::type_identity<RectangularGlass>, Canvas& c, int ax, int ay, int px,
                     int py) {
    c.Rectangle(ax, ay, px, py);
}

}  // namespace quarnex
