// SPDX-License-Identifier: GPL-3.0-or-later
// Argument reduction of the circular functions: x = n pi/2 + r with |r| <= pi/4.
#pragma once

namespace quarnex::math {

struct HalfPiRemainder {
    int quadrant;   // n modulo 4, in 0..3
    double hi, lo;  // r = hi + lo, |lo| <= half an ulp of hi
};

// For finite x with |x| > pi/4. The remainder is good to far more than 53 bits for
// every double, the closest ones to a multiple of pi/2 included (about 2^-61 away).
HalfPiRemainder ReduceByHalfPi(double x);

}  // namespace quarnex::math
