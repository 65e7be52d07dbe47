#include "engine/angles.h"

#include <cmath>

namespace quarnex {

bool IsVerticalAngle(double angle) {
    return std::fabs(angle - kHalfPi) < kAngleTolerance ||
           std::fabs(angle - kThreeHalfPi) < kAngleTolerance;
}

bool IsSteepAngle(double angle) {
    return std::fabs(std::fabs(std::sin(angle)) - 1.0) < kAngleTolerance;
}

float ReduceOnce(double angle) {
    if (angle < 0) return static_cast<float>(angle + kTwoPi);
    if (angle >= kTwoPi) return static_cast<float>(angle - kTwoPi);
    return static_cast<float>(angle);
}

float ReduceFully(double angle) {
    double a = std::fmod(angle, kTwoPi);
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
