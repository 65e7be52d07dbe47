// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the point source and the fields an experiment file stores of it.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "platform/interface_text.h"

namespace quarnex {

// Point source: `rays` light rays leave (x1, y1), spread evenly over the directions
// from fromAngle to toAngle, degrees counter-clockwise (y up) about the direction
// from (x1, y1) to the aim point (x2, y2). A range of a full turn or more is the
// full circle, without a ray twice.
struct PointSource {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float fromAngle = 0, toAngle = 0;
    int rays = 0;
    float nFactor = 0;  // multiplies every glass index for its rays
    int red = 0, green = 0, blue = 0;
};

// The stored fields in file order (see model/stored_fields.h).
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, PointSource>
void VisitStoredFields(V& v, R& r) {
    v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
    v.Float(r.fromAngle, "fromAngle"), v.Float(r.toAngle, "toAngle");
    v.Int(r.rays);
    v.Float(r.nFactor, "nFactor");
    v.Int(r.red), v.Int(r.green), v.Int(r.blue);
}

}  // namespace quarnex
