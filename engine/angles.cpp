// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/angles.h"

#include <cmath>

#include "numeric/portable_math.h"

namespace quarnex {

bool IsVerticalAngle(double angle) {
    return std::fabs(angle - kHalfPi) < kAngleTolerance ||
           std::fabs(angle - kThreeHalfPi) < kAngleTolerance;
}

bool IsSteepAngle(double angle) {
    return IsSteepSine(math::Sin(angle));
}

bool IsSteepSine(double sine) {
    return std::fabs(std::fabs(sine) - 1.0) < kAngleTolerance;
}

float ReduceOnce(double angle) {
    if (angle < 0) return static_cast<float>(angle + kTwoPi);
    if (angle >= kTwoPi) return static_cast<float>(angle - kTwoPi);
    return static_cast<float>(angle);
}

float ReduceFully(double angle) {
    // fmod leaves an angle of less than a turn as it is, and of one between one and
    // two turns takes a turn off, exactly (Sterbenz); the library call only for the rest.
    double a;
    if (-kTwoPi < angle && angle < kTwoPi) {
        a = angle;
    } else if (kTwoPi <= angle && angle < 2 * kTwoPi) {
        a = angle - kTwoPi;
    } else {
        a = std::fmod(angle, kTwoPi);
    }
    if (a < 0) a += kTwoPi;
    const float reduced = static_cast<float>(a);
    return reduced >= kTwoPi ? 0.0f : reduced;
}

float OrientAlong(float normal, float travel) {
    const double gap = std::fabs(static_cast<double>(normal) - travel);
    const float oriented =
        gap > kHalfPi && gap < kThreeHalfPi ? static_cast<float>(normal + kPi) : normal;
    return ReduceOnce(oriented);
}

}  // namespace quarnex
