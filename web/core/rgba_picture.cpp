// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/rgba_picture.h"

#include <cstring>

namespace quarnex::web {

// A word 0xFFRRGGBB lies in memory (little-endian) as B, G, R, FF: swapping red
// and blue gives R, G, B, FF.
const std::uint8_t* RgbaOf(const PixelBuffer& pixels, std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t w = row[x];
            const std::uint32_t swapped = (w & 0xFF00FF00u) | (w >> 16 & 0xFF) | (w & 0xFF) << 16;
            std::memcpy(out, &swapped, 4);
            out += 4;
        }
    }
    return rgba.data();
}

}  // namespace quarnex::web
