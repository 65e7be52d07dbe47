// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "editing/element_access.h"
#include "editing/element_families.h"
#include "engine/arc_ends.h"
#include "render/pixels.h"

namespace quarnex {
namespace {

template <class R>
PointF Reference(const R& r) {
    return {r.x1, r.y1};
}
PointF Reference(const SphericalMirror& r) {
    return {r.cx, r.cy};
}

template <SegmentRecord R>
void Place(R& r, int nx, int ny, double, double) {
    r.x2 = static_cast<float>(nx + (static_cast<double>(r.x2) - r.x1));
    r.y2 = static_cast<float>(ny + (static_cast<double>(r.y2) - r.y1));
    r.x1 = static_cast<float>(nx);
    r.y1 = static_cast<float>(ny);
}

void Place(Prism& r, int nx, int ny, double, double) {
    const double dx = nx - static_cast<double>(r.x1), dy = ny - static_cast<double>(r.y1);
    r.x2 = static_cast<float>(r.x2 + dx), r.y2 = static_cast<float>(r.y2 + dy);
    r.x3 = static_cast<float>(r.x3 + dx), r.y3 = static_cast<float>(r.y3 + dy);
    r.x1 = static_cast<float>(nx);
    r.y1 = static_cast<float>(ny);
}

template <BoxRecord R>
void Place(R& r, int nx, int ny, double width, double height) {
    r.x1 = static_cast<float>(nx);
    r.y1 = static_cast<float>(ny);
    r.x2 = static_cast<float>(nx + width);
    r.y2 = static_cast<float>(ny + height);
}

// The arc ends come from the angles again; the radius and the angles stay.
void Place(SphericalMirror& r, int nx, int ny, double, double) {
    r.cx = static_cast<float>(nx);
    r.cy = static_cast<float>(ny);
    SetArcEnds<float>(r);
}

template <SegmentRecord R>
void SetHandle(R& r, int& handle, int x, int y) {
    float& hx = handle == 1 ? r.x1 : r.x2;
    float& hy = handle == 1 ? r.y1 : r.y2;
    hx = static_cast<float>(x);
    hy = static_cast<float>(y);
}

void SetHandle(Prism& r, int& handle, int x, int y) {
    float* const xs[3] = {&r.x1, &r.x2, &r.x3};
    float* const ys[3] = {&r.y1, &r.y2, &r.y3};
    if (handle < 1 || handle > 3) return;
    *xs[handle - 1] = static_cast<float>(x);
    *ys[handle - 1] = static_cast<float>(y);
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

}  // namespace

int MovedReference(int pointer, int grab) {
    const std::int64_t moved = static_cast<std::int64_t>(pointer) - grab;
    return static_cast<int>(std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

PointF ReferencePoint(const WorkAreaState& s) {
    PointF p;
    VisitSelected(s, [&](const auto& r) { p = Reference(r); });
    return p;
}

void PlaceSelection(WorkAreaState& s, int nx, int ny) {
    VisitSelected(s, [&](auto& r) { Place(r, nx, ny, s.grabW, s.grabH); });
}

void ShiftSelectionTo(WorkAreaState& s, int x, int y) {
    VisitSelected(s, [&](auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (BoxRecord<R>)
            Place(r, x, y, static_cast<double>(r.x2) - r.x1, static_cast<double>(r.y2) - r.y1);
        else
            Place(r, x, y, 0, 0);
    });
}

void PlaceGrabbedHandle(WorkAreaState& s, int x, int y) {
    VisitSelected(s, [&](auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (ReshapeableRecord<R>) SetHandle(r, s.grabHandle, x, y);
    });
}

}  // namespace quarnex
