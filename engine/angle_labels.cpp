// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/angle_labels.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/angles.h"
#include "numeric/portable_math.h"
#include "platform/text_codec.h"

namespace quarnex {
namespace {

// The face and size of the axis labels: small enough to sit between the beam and
// the normal.
constexpr char kLabelFont[] = "Ms Scans Seris";
constexpr int kLabelFontSize = 8;
// From the hit to the label's centre, in screen pixels, nearest first.
constexpr double kLabelDistances[] = {36, 48, 62, 78, 96};
// How far the label's centre may move off the bisector, towards the normal first
// and then out past the ray (where a narrow angle leaves no room inside it),
// in screen pixels; never across the normal to the other angle's side.
constexpr double kSideSteps[] = {0, 12, -12, 24, -24, 36, -36, -48, -60};
// How far the light at a hit is kept clear of labels, in screen pixels.
constexpr double kLightLength = 400;
constexpr double kDegreesPerRadian = 180 / kPi;

struct Direction {
    double x, y;  // a unit vector in the user frame (y up)
};

Direction Along(double radians) {
    return {math::Cos(radians), math::Sin(radians)};
}

// Whether `box` meets one of the axes' numbers, written as the work area writes them
// every kTickSpacing pixels: under the x axis and right of the y axis.
bool MeetsAxisNumbers(Canvas& canvas, const ScreenBox& box, const UserFrame& frame) {
    const std::int64_t ox = frame.originX, oy = frame.originY, scale = frame.scale;
    auto meets = [&](std::int64_t left, std::int64_t top, std::int64_t value) {
        const TextSize size = canvas.TextExtent(std::to_string(value));
        return Overlap(
            box, {static_cast<double>(left), static_cast<double>(top),
                  static_cast<double>(left + size.width), static_cast<double>(top + size.height)});
    };
    // The ticks whose numbers can reach the box: a number is a few dozen pixels wide
    // and one line high.
    constexpr double kReach = 60;
    const auto first = [](double from, std::int64_t origin) {
        return origin +
               static_cast<std::int64_t>(std::floor((from - origin) / kTickSpacing)) * kTickSpacing;
    };
    for (std::int64_t x = first(box.left - kReach, ox); x <= box.right; x += kTickSpacing)
        if (meets(x, oy + kTickLength, (x - ox) * scale)) return true;
    for (std::int64_t y = first(box.top - kReach, oy); y <= box.bottom; y += kTickSpacing)
        if (meets(ox + kTickLength, y, (oy - y) * scale)) return true;
    return false;
}

// Whether `box` keeps clear of the axes' numbers, of the labels before it, and of
// the light at `at`.
bool Free(Canvas& canvas, const ScreenBox& box, PointF at, const UserFrame& frame,
          const LabelLayout& layout, std::initializer_list<float> light) {
    if (MeetsAxisNumbers(canvas, box, frame)) return false;
    if (layout.Overlaps(box)) return false;
    for (const float direction : light) {
        const Direction d = Along(direction);
        if (SegmentCrosses(at.x, at.y, at.x + kLightLength * d.x, at.y - kLightLength * d.y, box))
            return false;
    }
    return true;
}

}  // namespace

double DegreesFromNormal(float direction, float normal) {
    double gap = std::fmod(std::fabs(static_cast<double>(direction) - normal), kPi);
    if (gap > kHalfPi) gap = kPi - gap;
    return gap * kDegreesPerRadian;
}

std::string TotalReflectionLabel() {
    const std::string text = InterfaceText("Engine", kTotalReflectionText);
    return text == kTotalReflectionText ? std::string(kTotalReflectionLabel) : Utf8ToLocal(text);
}

std::string DegreesLabel(double degrees) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.1f", degrees);
    return std::string(digits) + "\xA1\xE3";  // the degree sign in GB18030
}

void DrawAngleLabel(Canvas& canvas, const UserFrame& frame, PointF p, float ray, float psi,
                    Color color, const std::string& text, LabelLayout& layout,
                    std::initializer_list<float> light) {
    const Direction r = Along(ray);
    Direction n = Along(psi);
    if (r.x * n.x + r.y * n.y < 0) n = {-n.x, -n.y};
    const PointF at = frame.ToPixel(p);

    canvas.SetFont(kLabelFont, kLabelFontSize, color);
    canvas.SetBrushStyle(BrushStyle::kClear);
    const TextSize size = canvas.TextExtent(text);
    // The bisector: both are unit vectors at most a quarter turn apart, so the sum
    // does not vanish. The side: from the ray towards the normal, or across the
    // bisector when the two (nearly) coincide.
    const double length = std::hypot(r.x + n.x, r.y + n.y);
    const Direction b{(r.x + n.x) / length, (r.y + n.y) / length};
    const double gap = std::hypot(n.x - r.x, n.y - r.y);
    const Direction side =
        gap > 1e-3 ? Direction{(n.x - r.x) / gap, (n.y - r.y) / gap} : Direction{-b.y, b.x};
    // The place of the label centred `distance` out and `step` to the side.
    auto placeAt = [&](double distance, double step) {
        // Screen y grows downwards, hence the minus.
        const double cx = at.x + distance * b.x + step * side.x;
        const double cy = at.y - distance * b.y - step * side.y;
        const int left = TruncToPixel(cx - size.width / 2.0);
        const int top = TruncToPixel(cy - size.height / 2.0);
        return ScreenBox{static_cast<double>(left), static_cast<double>(top),
                         static_cast<double>(left) + size.width,
                         static_cast<double>(top) + size.height};
    };
    // Whether the centre `distance` out and `step` aside stays on the ray's side of
    // the normal's line (any side when the two coincide).
    const double rayCross = n.x * r.y - n.y * r.x;
    auto onItsSide = [&](double distance, double step) {
        if (gap <= 1e-3) return true;
        const double vx = distance * b.x + step * side.x, vy = distance * b.y + step * side.y;
        return (n.x * vy - n.y * vx) * rayCross > 0;
    };
    ScreenBox chosen = placeAt(kLabelDistances[0], kSideSteps[0]);
    bool found = false;
    for (const double distance : kLabelDistances) {
        for (const double step : kSideSteps) {
            if (!onItsSide(distance, step)) continue;
            const ScreenBox box = placeAt(distance, step);
            if (!Free(canvas, box, at, frame, layout, light)) continue;
            chosen = box;
            found = true;
            break;
        }
        if (found) break;
    }
    layout.Add(chosen);
    canvas.TextOut(static_cast<int>(chosen.left), static_cast<int>(chosen.top), text);
}

}  // namespace quarnex
