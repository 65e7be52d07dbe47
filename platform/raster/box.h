// SPDX-License-Identifier: GPL-3.0-or-later
// The box of a canvas shape, with its corners in either order.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quarnex {

// Left <= right and top <= bottom; the shape's pixels are left..right-1 by
// top..bottom-1. Held in 64 bits, so that the extent and centre of any int
// corners are exact.
struct Box {
    std::int64_t left, top, right, bottom;

    Box(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
        : left(std::min(x1, x2)),
          top(std::min(y1, y2)),
          right(std::max(x1, x2)),
          bottom(std::max(y1, y2)) {}

    bool IsEmpty() const { return right == left || bottom == top; }
};

}  // namespace quarnex
