// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/handles.h"

#include "model/kind_table.h"
#include "render/pixels.h"

namespace quarnex {
namespace {

HandleList Two(float x1, float y1, float x2, float y2) {
    return {2, {{{x1, y1}, {x2, y2}}}};
}

HandleList Corners(float x1, float y1, float x2, float y2) {
    return {4, {{{x1, y1}, {x1, y2}, {x2, y1}, {x2, y2}}}};
}

// Rays, lenses, plane mirrors and plain lines: their two ends.
template <class R>
HandleList HandlesOf(const R& r) {
    return Two(r.x1, r.y1, r.x2, r.y2);
}

HandleList HandlesOf(const RectangularGlass& r) {
    return Corners(r.x1, r.y1, r.x2, r.y2);
}

HandleList HandlesOf(const Note& r) {
    return Corners(r.x1, r.y1, r.x2, r.y2);
}

HandleList HandlesOf(const Prism& r) {
    return {3, {{{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}}}};
}

HandleList HandlesOf(const SphericalMirror& r) {
    return Two(r.xs, r.ys, r.xe, r.ye);
}

}  // namespace

HandleList HandlePoints(const WorkAreaState& s, int kindCode, int index) {
    if (index < 0 || index >= kTableCapacity) return {};
    HandleList handles;
    VisitTable(s, kindCode, [&](const auto& table) { handles = HandlesOf(table.item[index]); });
    return handles;
}

HandleList SelectionHandles(const WorkAreaState& s) {
    HandleList handles;
    VisitSelected(s, [&](const auto& r) { handles = HandlesOf(r); });
    return handles;
}

void DrawHandle(Canvas& canvas, float x, float y) {
    canvas.Rectangle(Pixel(x - 5.0f), Pixel(y - 5.0f), Pixel(x + 5.0f), Pixel(y + 5.0f));
}

}  // namespace quarnex
