// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the spherical mirrors and the fields an experiment file stores of it.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "platform/interface_text.h"

namespace quarnex {

// Spherical mirror arc; its table decides which face reflects. The four point
// fields are the arc's end points, kept in step with centre, radius and angles.
struct SphericalMirror {
    std::string label;
    float cx = 0, cy = 0;
    float r = 0;
    float fromAngle = 0, toAngle = 0;
    float xs = 0, ys = 0;
    float xe = 0, ye = 0;
    float f = 0;  // shown by the mirror dialog only; not stored in files
    int red = 0, green = 0, blue = 0;
};

// The stored fields in file order (see model/stored_fields.h).
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, SphericalMirror>
void VisitStoredFields(V& v, R& r) {
    // Files put the arc end points right after the centre, then angles, radius.
    v.Float(r.cx, "cx"), v.Float(r.cy, "cy");
    v.Float(r.xs, "xs"), v.Float(r.ys, "ys"), v.Float(r.xe, "xe"), v.Float(r.ye, "ye");
    v.Float(r.fromAngle, "fromAngle"), v.Float(r.toAngle, "toAngle"), v.Float(r.r, "r");
    v.Int(r.red), v.Int(r.green), v.Int(r.blue);
}

}  // namespace quarnex
