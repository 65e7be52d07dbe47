// SPDX-License-Identifier: GPL-3.0-or-later
// A pixel blended towards a colour, for antialiased drawing.
#pragma once

#include <cstdint>

namespace quarnex {

// `p` blended towards `colour` by k / 256 (k from 0 to 256, where the colour itself
// results), opaque: the first and third bytes in one word, the second in another,
// so that either byte order of red and blue blends alike.
inline std::uint32_t Blend(std::uint32_t p, std::uint32_t colour, std::uint32_t k) {
    const std::uint32_t rb =
        ((colour & 0xFF00FFu) * k + (p & 0xFF00FFu) * (256 - k)) >> 8 & 0xFF00FFu;
    const std::uint32_t g = ((colour & 0xFF00u) * k + (p & 0xFF00u) * (256 - k)) >> 8 & 0xFF00u;
    return 0xFF000000u | rb | g;
}

}  // namespace quarnex
