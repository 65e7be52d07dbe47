// SPDX-License-Identifier: GPL-3.0-or-later
// The record of round glass and the fields an experiment file stores of it.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "platform/interface_text.h"

namespace quarnex {

// Round glass (a ball or cylinder seen end on): the disc of centre (cx, cy), radius r.
struct RoundGlass {
    std::string label;
    float cx = 0, cy = 0;
    float r = 0;
    float n = 0;
    int red = 0, green = 0, blue = 0;
};

// The stored fields in file order (see model/stored_fields.h).
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, RoundGlass>
void VisitStoredFields(V& v, R& r) {
    v.Float(r.cx, "cx"), v.Float(r.cy, "cy"), v.Float(r.r, "r");
    v.Float(r.n, "n");
    v.Int(r.red), v.Int(r.green), v.Int(r.blue);
}

}  // namespace quarnex
