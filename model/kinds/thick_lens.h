// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the reserved thick convex lens (kind 4): no table of the kind table
// holds it, and no file stores it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quarnex {

// Its fields have no meaning yet.
struct ThickLens {
    std::string label;
    std::array<std::int32_t, 11> fields{};
};

}  // namespace quarnex
