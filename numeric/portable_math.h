// SPDX-License-Identifier: GPL-3.0-or-later
// The transcendental functions of the core, the same bits on every platform.
//
// The C libraries differ in the last place of sin, cos, tan, asin, atan2 and hypot
// (glibc on the desktop, musl in WebAssembly), so the core calls these instead.
// They use only IEEE double addition, subtraction, multiplication, division and
// square root in round-to-nearest, which every platform does alike as long as no
// multiply-add is fused (the project compiles with -ffp-contract=off), and a few
// integer operations. Each is faithful, its error below one unit in the last place,
// and takes NaN, infinities, signed zeros and subnormals as the standard functions do.
#pragma once

namespace quarnex::math {

// Radians, any finite argument (huge ones reduced exactly); NaN for NaN and ±inf.
double Sin(double x);
double Cos(double x);
double Tan(double x);

// Sin(x) and Cos(x) together, bit for bit the two calls' results, from one reduction
// of the argument.
struct SinAndCos {
    double sin, cos;
};
SinAndCos SinCos(double x);

// Single precision, where std::sin and std::cos would take their float overloads:
// the double result rounded to float, within a hair over half a float ulp.
inline float Sin(float x) {
    return static_cast<float>(Sin(static_cast<double>(x)));
}
inline float Cos(float x) {
    return static_cast<float>(Cos(static_cast<double>(x)));
}

// [-pi/2, pi/2] for x in [-1, 1], NaN outside.
double Asin(double x);

// The angle of the vector (x, y) in [-pi, pi], with the signs of zeros and the
// infinite cases of the standard atan2.
double Atan2(double y, double x);

// sqrt(x² + y²) without overflow or underflow on the way; +inf if either is
// infinite, even beside a NaN.
double Hypot(double x, double y);

}  // namespace quarnex::math
