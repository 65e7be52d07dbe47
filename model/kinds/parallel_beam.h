// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the parallel beam and the fields an experiment file stores of it.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "platform/interface_text.h"

namespace quarnex {

// Parallel beam: `rays` light rays leave the segment (x1, y1) - (x2, y2), the first
// at its first end, the last at its second, evenly spaced, all in one direction at
// right angles to it: the segment's direction turned a quarter turn
// counter-clockwise (a beam whose first end lies above its second heads right).
struct ParallelBeam {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int rays = 0;
    float nFactor = 0;  // multiplies every glass index for its rays
    int red = 0, green = 0, blue = 0;
};

// The stored fields in file order (see model/stored_fields.h).
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, ParallelBeam>
void VisitStoredFields(V& v, R& r) {
    v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
    v.Int(r.rays);
    v.Float(r.nFactor, "nFactor");
    v.Int(r.red), v.Int(r.green), v.Int(r.blue);
}

}  // namespace quarnex
