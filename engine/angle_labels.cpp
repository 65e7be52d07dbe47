// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/angle_labels.h"

#include <cmath>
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
// From the hit to the label's centre, in screen pixels.
constexpr double kLabelDistance = 36;
constexpr double kDegreesPerRadian = 180 / kPi;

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
                    Color color, const std::string& text) {
    const double r = ray, n = psi;
    const double rx = math::Cos(r), ry = math::Sin(r);
    double nx = math::Cos(n), ny = math::Sin(n);
    if (rx * nx + ry * ny < 0) {
        nx = -nx;
        ny = -ny;
    }
    // Both are unit vectors at most a quarter turn apart: the sum does not vanish.
    const double bx = rx + nx, by = ry + ny;
    const double length = std::sqrt(bx * bx + by * by);
    const PointF at = frame.ToPixel(p);
    // Screen y grows downwards, hence the minus.
    const double cx = at.x + kLabelDistance * bx / length;
    const double cy = at.y - kLabelDistance * by / length;

    canvas.SetFont(kLabelFont, kLabelFontSize, color);
    canvas.SetBrushStyle(BrushStyle::kClear);
    const TextSize size = canvas.TextExtent(text);
    canvas.TextOut(TruncToPixel(cx - size.width / 2.0), TruncToPixel(cy - size.height / 2.0), text);
}

}  // namespace quarnex
