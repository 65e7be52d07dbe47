// SPDX-License-Identifier: GPL-3.0-or-later AND SunPro
// The angle of a vector. atan2(y, x) = base +- atan t with t = min(|x|, |y|) /
// max(|x|, |y|) in [0, 1] and a base of 0, pi/2 or pi, all summed in double-double
// and rounded once. The rounding of the quotient is kept as its exact remainder,
// without which it alone would cost up to half an ulp of the result.
//
// Below t = 7/16 atan t comes from fdlibm's minimax polynomial, whose coefficients
// are used as published with this notice:
//
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunPro, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely
//   granted, provided that this notice is preserved.
//
// Above it, atan t = atan c + atan((t - c) / (1 + c t)) with c the nearest k/64
// from a table of our own, which leaves at most 1/128 for a short Taylor series.
#include <cmath>

#include "numeric/error_free.h"
#include "numeric/portable_math.h"

namespace quarnex::math {
namespace {

constexpr DoubleDouble kZero = {0.0, 0.0};
constexpr DoubleDouble kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DoubleDouble kPi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;

// atan t = t - t^3 (A0 - A1 t^2 + ... + A10 t^20) on [-7/16, 7/16], error below 2^-56.
constexpr double kA[] = {
    0x1.555555555550dp-2, -0x1.999999998ebc4p-3, 0x1.24924920083ffp-3, -0x1.c71c6fe231671p-4,
    0x1.745cdc54c206ep-4, -0x1.3b0f2af749a6dp-4, 0x1.10d66a0d03d51p-4, -0x1.dde2d52defd9ap-5,
    0x1.97b4b24760debp-5, -0x1.2b4442c6a6c2fp-5, 0x1.0ad3ae322da11p-6,
};
constexpr double kSevenSixteenths = 7.0 / 16;

// atan(k/64) for k = 28 .. 64 as the nearest double and the nearest double to the
// rest: mpmath at 300 bits. atan(1/2) and atan(1) agree with fdlibm's tables.
constexpr int kFirstSixtyFourth = 28;
constexpr DoubleDouble kAtanOfSixtyFourths[] = {
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56}, {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56},
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56}, {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},  {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57}, {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56}, {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58}, {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58}, {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56}, {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},  {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56},  {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},  {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55}, {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a950p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},  {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56}, {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56}, {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55},  {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56}, {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55}, {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// Below this quotient atan t = t - t^3/3 is t to the last bit, remainder or not.
constexpr double kRemainderNeededFrom = 0x1p-27;

// atan of t + tail for t in [0, 1], |tail| at most half an ulp of t.
DoubleDouble Atan(double t, double tail) {
    if (t < kSevenSixteenths) {
        // The polynomial in t^4, odd and even coefficients apart.
        const double z = t * t;
        const double w = z * z;
        const double odd =
            z * (kA[0] + w * (kA[2] + w * (kA[4] + w * (kA[6] + w * (kA[8] + w * kA[10])))));
        const double even = w * (kA[1] + w * (kA[3] + w * (kA[5] + w * (kA[7] + w * kA[9]))));
        return {t, tail - t * (odd + even)};
    }
    const int k = static_cast<int>(t * 64 + 0.5);
    const double c = k / 64.0;
    // t - c is exact (t and c share the binade's grid down to 2^-53); |u| <= 1/128,
    // so u - u^3/3 + u^5/5 - u^7/7 leaves out less than 2^-65 of the result.
    const double u = ((t - c) + tail) / (1.0 + c * t);
    const double v = u * u;
    const double atanU = u - u * v * (1.0 / 3 - v * (1.0 / 5 - v * (1.0 / 7)));
    const DoubleDouble& a = kAtanOfSixtyFourths[k - kFirstSixtyFourth];
    return {a.hi, a.lo + atanU};
}

// n / d = q + tail with tail = (n - q d) / d, the remainder n - q d being exact.
// Powers of two first bring d where q d splits without overflow or underflow.
double QuotientTail(double n, double d, double q) {
    if (d > 0x1p500) {
        n *= 0x1p-600;
        d *= 0x1p-600;
    } else if (d < 0x1p-400) {
        n *= 0x1p600;
        d *= 0x1p600;
    }
    const DoubleDouble qd = TwoProduct(q, d);
    return ((n - qd.hi) - qd.lo) / d;
}

}  // namespace

double Atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool yNegative = std::signbit(y), xNegative = std::signbit(x);
    const double ax = std::fabs(x), ay = std::fabs(y);
    if (ay == 0) {
        if (!xNegative) return y;  // +-0 for x >= +0
        return yNegative ? -kPi.hi : kPi.hi;
    }
    if (ax == 0 || (std::isinf(ay) && !std::isinf(ax))) return yNegative ? -kHalfPi.hi : kHalfPi.hi;
    if (std::isinf(ax)) {
        const double z =
            std::isinf(ay) ? (xNegative ? 3 * kQuarterPi : kQuarterPi) : (xNegative ? kPi.hi : 0.0);
        return yNegative ? -z : z;
    }

    // Below the diagonal atan2 = atan t, above it pi/2 - atan t; for negative x the
    // angle is mirrored to pi minus it.
    const bool steep = ay > ax;
    const double n = steep ? ax : ay, d = steep ? ay : ax;
    const double t = n / d;
    const double tail = t < kRemainderNeededFrom ? 0.0 : QuotientTail(n, d, t);
    const DoubleDouble a = Atan(t, tail);
    const DoubleDouble& base = steep ? kHalfPi : xNegative ? kPi : kZero;
    const bool subtract = steep != xNegative;
    const DoubleDouble head = FastTwoSum(base.hi, subtract ? -a.hi : a.hi);
    const double z = head.hi + (head.lo + (base.lo + (subtract ? -a.lo : a.lo)));
    return yNegative ? -z : z;
}

}  // namespace quarnex::math
