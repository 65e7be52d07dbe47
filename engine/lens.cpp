// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lens.h"

#include "engine/angles.h"
#include "engine/continue_beam.h"
#include "model/kinds.h"
#include "numeric/portable_math.h"

namespace quarnex {

void LensDeflect(PathPainter& painter, Beam& b, const Boundary& s, PointF p, float psi, int kind,
                 float f) {
    const double axis = OrientAlong(psi, b.angle);
    const double ax = math::Cos(axis), ay = math::Sin(axis);  // axis a, along the travel
    const double tx = -ay, ty = ax;                           // lens line t: a turned by +90 deg
    // The centre C, the midpoint of the lens's ends: rounded to float for a convex
    // lens, not for a concave one. That is how GCC 12 at -O3 has always built this
    // function (it drops the rounding on the concave path), and so what the program
    // traces; written out, the traces no longer depend on how the engine is built.
    const double midX = (static_cast<double>(s.x1) + s.x2) / 2;
    const double midY = (static_cast<double>(s.y1) + s.y2) / 2;
    const bool rounded = kind != kConcaveLens;
    const double cx = rounded ? static_cast<float>(midX) : midX;
    const double cy = rounded ? static_cast<float>(midY) : midY;
    const double focal = painter.frame().Length(f);

    if (kind == kConcaveLens && painter.drawing()) {
        const PointF nearFocus{static_cast<float>(cx - focal * ax),
                               static_cast<float>(cy - focal * ay)};
        const PointF farFocus{static_cast<float>(cx + focal * ax),
                              static_cast<float>(cy + focal * ay)};
        painter.Line(nearFocus, farFocus);
    }

    // Thin lens: a beam at height h over the axis with slope m against it leaves
    // with slope m - h / F, F negative for a diverging lens. This holds for every
    // beam, parallel to the axis, through the centre or from the focal plane.
    const double theta = b.angle;
    const double dx = math::Cos(theta), dy = math::Sin(theta);
    const double height = (p.x - cx) * tx + (p.y - cy) * ty;
    const double signedFocal = kind == kConvexLens ? focal : -focal;
    const double slope = (dx * tx + dy * ty) / (dx * ax + dy * ay) - height / signedFocal;
    const float out = static_cast<float>(math::Atan2(ay + slope * ty, ax + slope * tx));
    Continue(painter, b, p, out, static_cast<float>(out - kPi));
}

}  // namespace quarnex
