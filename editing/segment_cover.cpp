// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a press lies on a segment, for segments of any length.
#include <cmath>

#include "editing/element_families.h"

namespace quarnex {

namespace family::segment {

// With ends A and B, length L, h the distance of P from the line and s1, s2 the
// lengths along it from A and from B to P's foot: where the foot lies on the
// segment, d1 - s1 = h^2 / (d1 + s1) and the same at B, so the excess is the sum of
// two such quotients; beyond an end, say B at t past it, d1 - (L + t) =
// h^2 / (d1 + L + t), so the excess is d2 + t + that. Every sum adds positive
// terms. The cross product that gives h is taken as
// P x (B - A) + B x A: the products of two singles are exact in double, so the
// only large terms cancel in one rounding.
double ExcessOverLength(double ax, double ay, double bx, double by, double px, double py) {
    const double d1 = std::hypot(px - ax, py - ay), d2 = std::hypot(px - bx, py - by);
    const double length = std::hypot(bx - ax, by - ay);
    if (length == 0) return d1 + d2;
    const double cross = px * (by - ay) - py * (bx - ax) + (ay * bx - ax * by);
    const double h2 = (cross / length) * (cross / length);
    const double s1 = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / length;
    const double s2 = ((px - bx) * (ax - bx) + (py - by) * (ay - by)) / length;
    const auto quotient = [h2](double denominator) {
        return denominator > 0 ? h2 / denominator : 0;
    };
    if (s1 < 0) return d1 - s1 + quotient(d2 + length - s1);
    if (s2 < 0) return d2 - s2 + quotient(d1 + length - s2);
    return quotient(d1 + s1) + quotient(d2 + s2);
}

}  // namespace family::segment

}  // namespace quarnex
