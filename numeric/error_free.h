// SPDX-License-Identifier: GPL-3.0-or-later
// Error-free transformations: a sum or product as the rounded result and its exact
// error, without a fused multiply-add, by Veltkamp's splitting and Dekker's product
// and sum (Dekker, "A floating-point technique for extending the available
// precision", 1971). Need round-to-nearest and values that neither overflow nor
// underflow.
#pragma once

namespace quarnex::math {

struct DoubleDouble {
    double hi, lo;  // |lo| <= half an ulp of hi
};

// a = head + tail, each with at most 26 significant bits.
inline DoubleDouble Split(double a) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double t = kSplitter * a;
    const double head = t - (t - a);
    return {head, a - head};
}

inline DoubleDouble TwoProduct(double a, double b) {
    const double product = a * b;
    const DoubleDouble x = Split(a);
    const DoubleDouble y = Split(b);
    const double error = ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {product, error};
}

// a + b exactly as head and tail, for |a| >= |b| (Dekker's fast two-sum).
inline DoubleDouble FastTwoSum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

}  // namespace quarnex::math
