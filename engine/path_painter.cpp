#include "engine/path_painter.h"

#include <cmath>

namespace quarnex {
namespace {

constexpr double kArrowLength = 10;
constexpr double kArrowSpread = 2.6179938779914944;  // 150 degrees

}  // namespace

PointF PathPainter::Along(PointF from, float direction, double pixels) const {
    const double length = frame_.Length(pixels);
    const double a = direction;
    return {static_cast<float>(from.x + length * std::cos(a)),
            static_cast<float>(from.y + length * std::sin(a))};
}

void PathPainter::Line(PointF from, PointF to) {
    const PointF a = frame_.ToPixel(from);
    const PointF b = frame_.ToPixel(to);
    canvas_.MoveTo(TruncToPixel(a.x), TruncToPixel(a.y));
    canvas_.LineTo(TruncToPixel(b.x), TruncToPixel(b.y));
}

void PathPainter::ArrowHead(PointF from, PointF to, float direction) {
    const PointF a = frame_.ToPixel(from);
    const PointF b = frame_.ToPixel(to);
    const float mx = (a.x + b.x) / 2;
    const float my = (a.y + b.y) / 2;
    for (const double side : {kArrowSpread, -kArrowSpread}) {
        // Screen y grows downwards, hence the minus.
        const double ex = mx + kArrowLength * std::cos(direction + side);
        const double ey = my - kArrowLength * std::sin(direction + side);
        canvas_.MoveTo(TruncToPixel(mx), TruncToPixel(my));
        canvas_.LineTo(TruncToPixel(ex), TruncToPixel(ey));
    }
}

}  // namespace quarnex
