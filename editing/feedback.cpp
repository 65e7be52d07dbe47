// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/feedback.h"

#include <type_traits>
#include <variant>

#include "editing/element_access.h"
#include "editing/element_families.h"
#include "engine/arc_ends.h"
#include "engine/geometry.h"
#include "render/pixels.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The point offset from (ox, oy) by the record's (dx, dy), on whole pixels.
int Offset(int o, float to, float from) {
    return Pixel(o + (static_cast<double>(to) - from));
}

template <SegmentRecord R>
void Outline(Canvas& c, const R& r, int ox, int oy, const WorkAreaState&) {
    Line(c, ox, oy, Offset(ox, r.x2, r.x1), Offset(oy, r.y2, r.y1));
}

template <BoxRecord R>
void Outline(Canvas& c, const R&, int ox, int oy, const WorkAreaState& s) {
    c.Rectangle(ox, oy, Pixel(static_cast<double>(ox) + s.grabW),
                Pixel(static_cast<double>(oy) + s.grabH));
}

void Outline(Canvas& c, const Prism& r, int ox, int oy, const WorkAreaState&) {
    c.MoveTo(ox, oy);
    c.LineTo(Offset(ox, r.x2, r.x1), Offset(oy, r.y2, r.y1));
    c.LineTo(Offset(ox, r.x3, r.x1), Offset(oy, r.y3, r.y1));
    c.LineTo(ox, oy);
}

void Outline(Canvas& c, const SphericalMirror& r, int ox, int oy, const WorkAreaState&) {
    const float cx = static_cast<float>(ox), cy = static_cast<float>(oy);
    const PointF start = ArcPoint<float>(cx, cy, r.r, r.fromAngle);
    const PointF end = ArcPoint<float>(cx, cy, r.r, r.toAngle);
    c.Arc(Pixel(ox - r.r), Pixel(oy - r.r), Pixel(ox + r.r), Pixel(oy + r.r), Pixel(start.x),
          Pixel(start.y), Pixel(end.x), Pixel(end.y));
}

template <SegmentRecord R>
void HandleOutline(Canvas& c, const R& r, int handle, int x, int y) {
    if (handle == 1)
        Line(c, x, y, Pixel(r.x2), Pixel(r.y2));
    else
        Line(c, x, y, Pixel(r.x1), Pixel(r.y1));
}

// Against the corner diagonally opposite the grabbed one, which stays.
void HandleOutline(Canvas& c, const RectangularGlass& r, int handle, int x, int y) {
    const bool onX2 = handle >= 3, onY2 = handle % 2 == 0;
    c.Rectangle(x, y, Pixel(onX2 ? r.x1 : r.x2), Pixel(onY2 ? r.y1 : r.y2));
}

void HandleOutline(Canvas& c, const Prism& r, int handle, int x, int y) {
    const float xs[3] = {r.x1, r.x2, r.x3};
    const float ys[3] = {r.y1, r.y2, r.y3};
    for (int i = 1; i <= 3; ++i)
        if (i != handle) Line(c, x, y, Pixel(xs[i - 1]), Pixel(ys[i - 1]));
}

}  // namespace

void DrawMoveOutline(const WorkAreaState& s, Canvas& c, int ox, int oy) {
    VisitSelected(s, [&](const auto& r) { Outline(c, r, ox, oy, s); });
}

void DrawTurnOutline(const WorkAreaState& s, Canvas& c, const TurnStart& turn, int degrees) {
    std::visit(
        [&](const auto& original) {
            using R = std::remove_cvref_t<decltype(original)>;
            if constexpr (TurnableRecord<R>) {
                const R r = Turned(original, turn, degrees);
                if constexpr (std::is_same_v<R, SphericalMirror>)
                    Outline(c, r, Pixel(r.cx), Pixel(r.cy), s);
                else
                    Outline(c, r, Pixel(r.x1), Pixel(r.y1), s);
            }
        },
        turn.element);
}

void DrawHandleOutline(const WorkAreaState& s, Canvas& c, int x, int y) {
    VisitSelected(s, [&](const auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (ReshapeableRecord<R>) HandleOutline(c, r, s.grabHandle, x, y);
    });
}

void DrawCreationOutline(Canvas& c, int kind, int ax, int ay, int px, int py) {
    if (IsSegmentKind(kind)) {
        Line(c, ax, ay, px, py);
    } else if (kind == kRectangularGlass) {
        c.Rectangle(ax, ay, px, py);
    } else if (kind == kPrism) {
        // The base is mirrored about the vertical through the apex.
        c.MoveTo(ax, ay);
        c.LineTo(px, py);
        c.LineTo(2 * ax - px, py);
        c.LineTo(ax, ay);
    } else if (kind == kConvexMirror || kind == kConcaveMirror) {
        const float d = Distance(static_cast<float>(ax), static_cast<float>(ay),
                                 static_cast<float>(px), static_cast<float>(py));
        c.Ellipse(Pixel(ax - d), Pixel(ay - d), Pixel(ax + d), Pixel(ay + d));
    }
}

void DrawCrosshair(Canvas& c, int x, int y) {
    Line(c, x, 0, x, kWorkAreaHeight - 1);
    Line(c, 0, y, kWorkAreaWidth - 1, y);
}

}  // namespace quarnex
