// SPDX-License-Identifier: GPL-3.0-or-later
// Which pixels of a stroke the pen's style draws.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace quarnex {

// One period of the pen's pattern, counted in pixels along the stroke from its
// first pixel: dotted is 3 pixels on, 3 off; dash-dot 9 on, 6 off, 3 on, 6 off.
struct Dashes {
    std::uint32_t on = 0;  // bit i: the i-th pixel of a period is drawn
    int period = 0;        // 0 for a solid pen

    bool Solid() const { return period == 0; }
    // Whether the pixel at `index` (from the stroke's start, >= 0) is drawn.
    bool Draws(std::int64_t index) const { return Solid() || (on >> (index % period) & 1) != 0; }
};

inline Dashes DashesOf(PenStyle style) {
    switch (style) {
        case PenStyle::kDot: return {0b000111, 6};
        case PenStyle::kDashDot: return {0b000000'111'000000'111111111, 24};
        case PenStyle::kSolid: break;
    }
    return {};
}

}  // namespace quarnex
