// SPDX-License-Identifier: GPL-3.0-or-later AND SunPro
// Sine, cosine and tangent: a reduction to [-pi/4, pi/4] and fdlibm's minimax
// polynomials there, whose coefficients are used as published with this notice:
//
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunPro, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely
//   granted, provided that this notice is preserved.
#include <cstdint>

#include "numeric/float_bits.h"
#include "numeric/half_pi_reduction.h"
#include "numeric/portable_math.h"

namespace quarnex::math {
namespace {

// High words: |x| <= pi/4 (and a hair more, which the polynomials still cover),
// and the magnitudes below which x itself (or 1) is the rounded result.
constexpr std::uint32_t kQuarterPi = 0x3fe921fb;
constexpr std::uint32_t kTwoToMinus26 = 0x3e500000;
constexpr std::uint32_t kTwoToMinus27 = 0x3e400000;

// sin x = x + S1 x^3 + ... + S6 x^13 on [-pi/4, pi/4], Remez-fitted to an error
// below 2^-58 of sin x.
constexpr double kS1 = -0x1.5555555555549p-3;
constexpr double kS2 = 0x1.111111110f8a6p-7;
constexpr double kS3 = -0x1.a01a019c161d5p-13;
constexpr double kS4 = 0x1.71de357b1fe7dp-19;
constexpr double kS5 = -0x1.ae5e68a2b9cebp-26;
constexpr double kS6 = 0x1.5d93a5acfd57cp-33;

// cos x = 1 - x^2/2 + C1 x^4 + ... + C6 x^14 on [-pi/4, pi/4], error below 2^-58.
constexpr double kC1 = 0x1.555555555554cp-5;
constexpr double kC2 = -0x1.6c16c16c15177p-10;
constexpr double kC3 = 0x1.a01a019cb1590p-16;
constexpr double kC4 = -0x1.27e4f809c52adp-22;
constexpr double kC5 = 0x1.1ee9ebdb4b1c4p-29;
constexpr double kC6 = -0x1.8fae9be8838d4p-37;

// tan x = x + T0 x^3 + ... + T12 x^27 on [0, 0.6744], error below 2^-59.2.
constexpr double kT[] = {
    0x1.5555555555563p-2,  0x1.111111110fe7ap-3,  0x1.ba1ba1bb341fep-5,  0x1.664f48406d637p-6,
    0x1.226e3e96e8493p-7,  0x1.d6d22c9560328p-9,  0x1.7dbc8fee08315p-10, 0x1.344d8f2f26501p-11,
    0x1.026f71a8d1068p-12, 0x1.47e88a03792a6p-14, 0x1.2b80f32f0a7e9p-14, -0x1.375cbdb605373p-16,
    0x1.b2a7074bf7ad4p-16,
};
constexpr double kQuarterPiHi = 0x1.921fb54442d18p-1;  // pi/4 = hi + lo
constexpr double kQuarterPiLo = 0x1.1a62633145c07p-55;
// Above 0.6744 (high word) tan x is taken as tan(pi/4 - y) of y = pi/4 - x.
constexpr std::uint32_t kTanFoldAbove = 0x3fe59428;

// sin(x + y) for |x| <= pi/4, y the tail of a reduced argument. The polynomial is
// split in x^2 so that the leading x is added last, to x's own last bit; the tail
// enters through sin(x + y) = sin x + y cos x, with cos x = 1 - x^2/2 there.
double SinKernel(double x, double y) {
    const double z = x * x;
    const double w = z * z;
    const double r = kS2 + z * (kS3 + z * kS4) + z * w * (kS5 + z * kS6);
    const double v = z * x;
    return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

// cos(x + y) for |x| <= pi/4: cos(x + y) = cos x - y sin x, with sin x = x there.
// 1 - x^2/2 is taken exactly as head plus its rounding error ((1 - head) - x^2/2).
double CosKernel(double x, double y) {
    const double z = x * x;
    const double w = z * z;
    const double r = z * (kC1 + z * (kC2 + z * kC3)) + w * w * (kC4 + z * (kC5 + z * kC6));
    const double halfZ = 0.5 * z;
    const double head = 1.0 - halfZ;
    return head + (((1.0 - head) - halfZ) + (z * r - x * y));
}

// tan(x + y) for |x| <= pi/4 when odd is false, -1 / tan(x + y) when it is true.
double TanKernel(double x, double y, bool odd) {
    const std::uint32_t high = HighWord(x);
    const bool folded = (high & kMagnitudeBits) >= kTanFoldAbove;
    if (folded) {
        // tan x = (1 - tan y') / (1 + tan y') with y' = pi/4 - |x| in [0, 0.11].
        if (x < 0) {
            x = -x;
            y = -y;
        }
        x = (kQuarterPiHi - x) + (kQuarterPiLo - y);
        y = 0.0;
    }
    // Odd and even coefficients in x^4, two short chains instead of one long one.
    const double z = x * x;
    const double w = z * z;
    double r = kT[1] + w * (kT[3] + w * (kT[5] + w * (kT[7] + w * (kT[9] + w * kT[11]))));
    const double even =
        z * (kT[2] + w * (kT[4] + w * (kT[6] + w * (kT[8] + w * (kT[10] + w * kT[12])))));
    const double s = z * x;
    r = y + z * (s * (r + even) + y);
    r += kT[0] * s;
    const double sum = x + r;
    if (folded) {
        // With t = tan y' = x + r (sum rounded): (1 - t) / (1 + t) = 1 - 2 (t - t^2 / (1 + t))
        // and -1 / tan = (1 + t) / (t - 1) = -1 - 2 (t - t^2 / (t - 1)); both are
        // v - 2 (x - (sum^2 / (sum + v) - r)) with v = +-1. The sign of x comes back last.
        const double sign = high >> 31 ? -1.0 : 1.0;
        const double v = odd ? -1.0 : 1.0;
        return sign * (v - 2.0 * (x - (sum * sum / (sum + v) - r)));
    }
    if (!odd) return sum;
    // -1 / (x + r) to full precision: with heads h of the sum and t of a = -1/sum cut
    // to 32 bits, -1/sum = t + a (1 + t h + t tail), tail = x + r - h taken exactly.
    const double head = WithLowWordCleared(sum);
    const double tail = r - (head - x);
    const double a = -1.0 / sum;
    const double t = WithLowWordCleared(a);
    const double e = 1.0 + t * head;
    return t + a * (e + t * tail);
}

}  // namespace

double Sin(double x) {
    const std::uint32_t magnitude = HighWord(x) & kMagnitudeBits;
    if (magnitude <= kQuarterPi) {
        if (magnitude < kTwoToMinus26) return x;  // sin x = x - x^3/6 rounds to x
        return SinKernel(x, 0.0);
    }
    if (magnitude >= kInfinityHighWord) return x - x;  // NaN
    const HalfPiRemainder r = ReduceByHalfPi(x);
    switch (r.quadrant) {
        case 0: return SinKernel(r.hi, r.lo);
        case 1: return CosKernel(r.hi, r.lo);
        case 2: return -SinKernel(r.hi, r.lo);
        default: return -CosKernel(r.hi, r.lo);
    }
}

double Cos(double x) {
    const std::uint32_t magnitude = HighWord(x) & kMagnitudeBits;
    if (magnitude <= kQuarterPi) {
        if (magnitude < kTwoToMinus27) return 1.0;  // cos x = 1 - x^2/2 rounds to 1
        return CosKernel(x, 0.0);
    }
    if (magnitude >= kInfinityHighWord) return x - x;
    const HalfPiRemainder r = ReduceByHalfPi(x);
    switch (r.quadrant) {
        case 0: return CosKernel(r.hi, r.lo);
        case 1: return -SinKernel(r.hi, r.lo);
        case 2: return -CosKernel(r.hi, r.lo);
        default: return SinKernel(r.hi, r.lo);
    }
}

SinAndCos SinCos(double x) {
    const std::uint32_t magnitude = HighWord(x) & kMagnitudeBits;
    if (magnitude <= kQuarterPi) return {Sin(x), Cos(x)};  // no reduction to share
    if (magnitude >= kInfinityHighWord) return {x - x, x - x};
    const HalfPiRemainder r = ReduceByHalfPi(x);
    const double s = SinKernel(r.hi, r.lo), c = CosKernel(r.hi, r.lo);
    switch (r.quadrant) {
        case 0: return {s, c};
        case 1: return {c, -s};
        case 2: return {-s, -c};
        default: return {-c, s};
    }
}

double Tan(double x) {
    const std::uint32_t magnitude = HighWord(x) & kMagnitudeBits;
    if (magnitude <= kQuarterPi) {
        if (magnitude < kTwoToMinus27) return x;  // tan x = x + x^3/3 rounds to x
        return TanKernel(x, 0.0, false);
    }
    if (magnitude >= kInfinityHighWord) return x - x;
    // tan(x + pi/2) = -1 / tan x.
    const HalfPiRemainder r = ReduceByHalfPi(x);
    return TanKernel(r.hi, r.lo, (r.quadrant & 1) != 0);
}

}  // namespace quarnex::math
