// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/mirrors.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/continue_beam.h"
#include "model/kinds.h"

namespace quarnex {
namespace {

// The beam arrives at the mirror's back when its direction lies between phi - pi
// and phi. Direction 0 counts like 2pi.
bool ArrivesAtBack(double phi, double theta) {
    if (phi > kPi) return phi - kPi < theta && theta < phi;
    return (phi + kPi < theta && theta <= kTwoPi) || (0 <= theta && theta < phi);
}

}  // namespace

StepEvent ReflectAtPlaneMirror(PathPainter& painter, Beam& b, PointF p, float phi) {
    const double theta = b.angle;
    if (ArrivesAtBack(phi, theta)) return StepEvent::kAbsorbed;
    // Mirror symmetry about the mirror line: 2 phi - theta.
    const float reflected = static_cast<float>(phi - (theta - phi));
    Continue(painter, b, p, reflected, static_cast<float>(reflected + kPi));
    return StepEvent::kReflect;
}

StepEvent ReflectAtSphericalMirror(PathPainter& painter, Beam& b, PointF p, float psi, int kind) {
    const double theta = b.angle;
    const double gap = std::fabs(psi - theta);
    const bool outwards = gap < kHalfPi || std::fabs(kTwoPi - gap) < kHalfPi;
    const bool inwards = gap > kHalfPi && std::fabs(kTwoPi - gap) > kHalfPi;
    if (kind == kConvexMirror ? outwards : inwards) return StepEvent::kAbsorbed;
    // Mirror symmetry about the tangent tau = psi + pi/2: 2 tau - theta.
    const double tangent = psi + kHalfPi;
    const float reflected = static_cast<float>(tangent - (theta - tangent));
    Continue(painter, b, p, reflected, static_cast<float>(reflected + kPi));
    return StepEvent::kReflect;
}

}  // namespace quarnex
