// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/path_painter.h"

#include "numeric/portable_math.h"
#include "platform/null_canvas.h"

namespace quarnex {
namespace {

constexpr double kArrowLength = 10;
constexpr double kArrowSpread = 2.6179938779914944;  // 150 degrees

}  // namespace

// Recognised by its dynamic type: a canvas that is neither a NullCanvas nor derived from one
// counts as drawing.
bool DrawsSomething(const Canvas& canvas) {
    return dynamic_cast<const NullCanvas*>(&canvas) == nullptr;
}

PointF PathPainter::Along(PointF from, float direction, double pixels) const {
    const math::SinAndCos sc = math::SinCos(direction);
    return Along(from, sc.cos, sc.sin, pixels);
}

// Length turns screen pixels into a user-frame length before the step is taken. A negative
// `pixels` steps the opposite way, which is how CentredLine gets its second end.
PointF PathPainter::Along(PointF from, double c, double s, double pixels) const {
    const double length = frame_.Length(pixels);
    return {static_cast<float>(from.x + length * c), static_cast<float>(from.y + length * s)};
}

void PathPainter::CentredLine(PointF centre, float direction, double halfPixels, Color color) {
    if (!drawing_) return;
    const math::SinAndCos sc = math::SinCos(direction);  // one pair for both ends
    SetColor(color);
    Line(Along(centre, sc.cos, sc.sin, halfPixels), Along(centre, sc.cos, sc.sin, -halfPixels));
}

void PathPainter::Line(PointF from, PointF to) {
    if (!drawing_) return;
    const PointF a = frame_.ToPixel(from);
    const PointF b = frame_.ToPixel(to);
    canvas_.MoveTo(TruncToPixel(a.x), TruncToPixel(a.y));
    canvas_.LineTo(TruncToPixel(b.x), TruncToPixel(b.y));
}

void PathPainter::Dot(PointF centre, double radius, Color color) {
    if (!drawing_) return;
    const PointF c = frame_.ToPixel(centre);
    // The radius is applied after ToPixel, so the disc keeps its size at any scale. With centre x
    // 10 and radius 2 the box runs from 8 to 13. The pen and brush set below stay set afterwards.
    const int left = TruncToPixel(c.x - radius), top = TruncToPixel(c.y - radius);
    const int right = TruncToPixel(c.x + radius) + 1, bottom = TruncToPixel(c.y + radius) + 1;
    canvas_.SetPenColor(color);
    canvas_.SetBrushStyle(BrushStyle::kSolid);
    canvas_.SetBrushColor(color);
    canvas_.Ellipse(left, top, right, bottom);
}

void PathPainter::ArrowHead(PointF from, PointF to, float direction) {
    if (!drawing_) return;
    const PointF a = frame_.ToPixel(from);
    const PointF b = frame_.ToPixel(to);
    // The midpoint is taken from the untruncated pixel positions; truncation comes only in the
    // canvas calls, so its error does not carry into the stroke ends.
    const float mx = (a.x + b.x) / 2;
    const float my = (a.y + b.y) / 2;
    for (const double side : {kArrowSpread, -kArrowSpread}) {
        // Screen y grows downwards, hence the minus.
        const math::SinAndCos sc = math::SinCos(direction + side);
        // For direction 0 both strokes end about 8.66 pixels left of the midpoint, one 5 pixels
        // above it and the other 5 below, so the tip points right.
        const double ex = mx + kArrowLength * sc.cos;
        const double ey = my - kArrowLength * sc.sin;
        canvas_.MoveTo(TruncToPixel(mx), TruncToPixel(my));
        canvas_.LineTo(TruncToPixel(ex), TruncToPixel(ey));
    }
}

}  // namespace quarnex
