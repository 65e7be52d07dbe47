// SPDX-License-Identifier: GPL-3.0-or-later
// Angle constants and the reductions the engine applies to directions.
// Directions are radians counter-clockwise from +x with y up, held as floats in
// [0, 2pi); arithmetic on them is done in double.
#pragma once

namespace quarnex {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kThreeHalfPi = 4.71238898038469;
inline constexpr double kTwoPi = 6.283185307179586;

// Angles closer than this are taken as equal.
inline constexpr double kAngleTolerance = 1e-6;

// Within the tolerance of straight up or straight down: such a line has no slope.
bool IsVerticalAngle(double angle);

// A line whose sine is within 1e-6 of +-1 (about 0.08 degrees of vertical) is
// treated as vertical by the intersections; its slope is never used there.
bool IsSteepAngle(double angle);
// The same test on the sine of the angle.
bool IsSteepSine(double sine);

// One step towards [0, 2pi): adds or subtracts a single turn.
float ReduceOnce(double angle);

// The direction of `angle` in [0, 2pi), whatever the number of turns. A value that
// rounds up to 2pi as a float is the direction 0.
float ReduceFully(double angle);

// Turns `normal` half a turn if it points against `travel` (more than a quarter
// turn away), then reduces it once: the normal or axis oriented along the travel.
float OrientAlong(float normal, float travel);

}  // namespace quarnex
