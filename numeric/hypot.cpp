// SPDX-License-Identifier: GPL-3.0-or-later
// sqrt(x^2 + y^2) from exact squares and one Newton correction of the root, so that
// the result is the correctly rounded one but for the rarest near-ties.
#include <cmath>
#include <limits>
#include <utility>

#include "numeric/error_free.h"
#include "numeric/float_bits.h"
#include "numeric/portable_math.h"

namespace quarnex::math {

double Hypot(double x, double y) {
    x = std::fabs(x);
    y = std::fabs(y);
    if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (x < y) std::swap(x, y);
    // With y below 2^-54 x, y^2 / 2x is under a quarter ulp of x.
    if (y == 0 || BiasedExponent(x) - BiasedExponent(y) > 54) return x;

    // Powers of two bring x and y where the squares and their rounding errors neither
    // overflow nor lose bits to underflow; they scale the root back at the end.
    double scale = 1.0;
    if (x > 0x1p500) {
        x *= 0x1p-600;
        y *= 0x1p-600;
        scale = 0x1p600;
    } else if (y < 0x1p-500) {
        x *= 0x1p600;
        y *= 0x1p600;
        scale = 0x1p-600;
    }

    // x^2 + y^2 = s.hi + s.lo to about 106 bits.
    const DoubleDouble xx = TwoProduct(x, x);
    const DoubleDouble yy = TwoProduct(y, y);
    const DoubleDouble head = FastTwoSum(xx.hi, yy.hi);
    const DoubleDouble s = FastTwoSum(head.hi, head.lo + xx.lo + yy.lo);
    // Newton: sqrt(S) = r + (S - r^2) / 2r, with r^2 exact and S.hi - r^2 exact too
    // (they lie within a factor of two).
    const double r = std::sqrt(s.hi);
    const DoubleDouble rr = TwoProduct(r, r);
    const double correction = (((s.hi - rr.hi) - rr.lo) + s.lo) / (2.0 * r);
    return (r + correction) * scale;
}

}  // namespace quarnex::math
