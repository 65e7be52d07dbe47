// SPDX-License-Identifier: GPL-3.0-or-later AND SunPro
// Arc sine with fdlibm's rational approximation, whose coefficients are used as
// published with this notice:
//
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunPro, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely
//   granted, provided that this notice is preserved.
#include <cmath>
#include <cstdint>

#include "numeric/float_bits.h"
#include "numeric/portable_math.h"

namespace quarnex::math {
namespace {

constexpr double kHalfPiHi = 0x1.921fb54442d18p+0;  // pi/2 = hi + lo
constexpr double kHalfPiLo = 0x1.1a62633145c07p-54;
constexpr double kQuarterPiHi = 0x1.921fb54442d18p-1;

// asin x = x + x^3 R(x^2) on [-1/2, 1/2], R(t) = P(t) / Q(t) of degrees 5 and 4,
// Remez-fitted to an error below 2^-58.75 of R.
constexpr double kP0 = 0x1.5555555555555p-3;
constexpr double kP1 = -0x1.4d61203eb6f7dp-2;
constexpr double kP2 = 0x1.9c1550e884455p-3;
constexpr double kP3 = -0x1.48228b5688f3bp-5;
constexpr double kP4 = 0x1.9efe07501b288p-11;
constexpr double kP5 = 0x1.23de10dfdf709p-15;
constexpr double kQ1 = -0x1.33a271c8a2d4bp+1;
constexpr double kQ2 = 0x1.02ae59c598ac8p+1;
constexpr double kQ3 = -0x1.6066c1b8d0159p-1;
constexpr double kQ4 = 0x1.3b8c5b12e9282p-4;

// High words of 1, 1/2, 0.975 and 2^-26.
constexpr std::uint32_t kOne = 0x3ff00000;
constexpr std::uint32_t kHalf = 0x3fe00000;
constexpr std::uint32_t kNearOne = 0x3fef3333;
constexpr std::uint32_t kTiny = 0x3e500000;

// t R(t) = Numerator(t) / Denominator(t).
double Numerator(double t) {
    return t * (kP0 + t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5)))));
}
double Denominator(double t) {
    return 1.0 + t * (kQ1 + t * (kQ2 + t * (kQ3 + t * kQ4)));
}

}  // namespace

double Asin(double x) {
    const std::uint32_t high = HighWord(x);
    const std::uint32_t magnitude = high & kMagnitudeBits;
    if (magnitude >= kOne) {
        if (magnitude == kOne && LowWord(x) == 0) return x * kHalfPiHi + x * kHalfPiLo;
        return (x - x) / (x - x);  // NaN outside [-1, 1], and for NaN
    }
    if (magnitude < kHalf) {
        if (magnitude < kTiny) return x;  // asin x = x + x^3/6 rounds to x
        const double t = x * x;
        return x + x * (Numerator(t) / Denominator(t));
    }
    // 1/2 <= |x| < 1: asin x = pi/2 - 2 asin(sqrt((1 - x) / 2)), and the series at
    // s = sqrt(t), t = (1 - |x|) / 2 <= 1/4, as above: asin s = s + s t R(t).
    const double t = (1.0 - std::fabs(x)) * 0.5;
    const double r = Numerator(t) / Denominator(t);
    const double s = std::sqrt(t);
    double result;
    if (magnitude >= kNearOne) {
        result = kHalfPiHi - (2.0 * (s + s * r) - kHalfPiLo);
    } else {
        // Nearer 1/2 the subtraction from pi/2 cancels a few bits: s is split into a
        // 32-bit head w and c = (t - w^2) / (s + w), and the sum regrouped around pi/4.
        const double w = WithLowWordCleared(s);
        const double c = (t - w * w) / (s + w);
        const double p = 2.0 * s * r - (kHalfPiLo - 2.0 * c);
        const double q = kQuarterPiHi - 2.0 * w;
        result = kQuarterPiHi - (p - q);
    }
    return high >> 31 ? -result : result;
}

}  // namespace quarnex::math
