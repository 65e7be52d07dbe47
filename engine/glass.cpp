// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/glass.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/continue_beam.h"
#include "numeric/portable_math.h"

namespace quarnex {
namespace {

constexpr double kPartialReflectionLength = 100;

// Which way the refracted beam turns from the normal: to the side the incident
// direction lies on, also across the 0 / 2pi seam.
double RefractedDirection(double theta, double psi, double refraction) {
    if (theta > kThreeHalfPi && 0 <= psi && psi < kHalfPi) return psi - refraction;
    if (psi > kThreeHalfPi && 0 <= theta && theta < kHalfPi) return psi + refraction;
    if (psi > theta) return psi - refraction;
    return psi + refraction;
}

}  // namespace

StepEvent RefractAtGlass(PathPainter& painter, Beam& b, int bestBoundary, PointF p, float phi,
                         float psi, float n) {
    double index = static_cast<double>(n) * b.nFactor;
    if (!(index > 0)) index = 1;
    double relative;  // from the side the beam comes from to the other
    if (b.medium == -1) {
        relative = index;
        b.medium = bestBoundary;
    } else {
        relative = 1 / index;
        b.medium = -1;
    }

    const double theta = b.angle;
    const double normal = OrientAlong(psi, b.angle);
    const double gap = std::fabs(normal - theta);
    const double incidence = gap > kThreeHalfPi ? kTwoPi - gap : gap;
    const double sine = math::Sin(incidence) / relative;
    if (sine >= 1) {
        // Total internal reflection: mirror symmetry about the edge.
        const float reflected = static_cast<float>(phi - (theta - phi));
        Continue(painter, b, p, reflected, static_cast<float>(reflected + kPi));
        b.medium = bestBoundary;
        return StepEvent::kTotalReflection;
    }

    // The partially reflected light is marked, not traced.
    if (painter.drawing()) {
        const float mirrored = static_cast<float>(phi - (theta - phi));
        const PointF markEnd = painter.Along(p, mirrored, kPartialReflectionLength);
        painter.SetColor(kPartialReflectionColor);
        painter.Line(p, markEnd);
        painter.ArrowHead(p, markEnd, mirrored);
    }

    // Snell: sin(refraction) = sin(incidence) / relative index.
    double beta = RefractedDirection(theta, normal, math::Asin(sine));
    if (std::fabs(beta) < kAngleTolerance) beta = 0;
    const float refracted = static_cast<float>(beta);
    Continue(painter, b, p, refracted, static_cast<float>(refracted - kPi));
    return StepEvent::kRefract;
}

}  // namespace quarnex
