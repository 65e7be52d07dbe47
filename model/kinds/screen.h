// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the screen and the fields an experiment file stores of it.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "platform/interface_text.h"

namespace quarnex {

// Screen: the segment (x1, y1) - (x2, y2) absorbs light on both sides and marks
// where it was hit.
struct Screen {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int red = 0, green = 0, blue = 0;
};

// The stored fields in file order (see model/stored_fields.h).
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, Screen>
void VisitStoredFields(V& v, R& r) {
    v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
    v.Int(r.red), v.Int(r.green), v.Int(r.blue);
}

}  // namespace quarnex
