// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/continue_beam.h"

#include "engine/angles.h"
#include "engine/geometry.h"

namespace quarnex {
namespace {

// Re-aims a beam in place where a rule lets it go on: position, angle and line coefficients change
// together, and drawing is an optional extra that leaves the pen solid.
constexpr double kExtensionLength = 500;

}  // namespace

void Continue(PathPainter& painter, Beam& b, PointF p, float newAngle, float extension) {
    b.x = p.x;
    b.y = p.y;
    b.angle = ReduceFully(newAngle);
    // Uses the reduced angle, so the coefficients match the stored b.angle.
    const LineCoefficients coefficients = LineAt(p.x, p.y, b.angle);
    b.slope = coefficients.slope;
    b.intercept = coefficients.intercept;

    if (!painter.drawing()) return;
    painter.SetStyle(PenStyle::kDot);
    painter.SetColor(BeamColor(b));
    painter.Line(p, painter.Along(p, extension, kExtensionLength));
    painter.SetStyle(PenStyle::kSolid);
}

}  // namespace quarnex
