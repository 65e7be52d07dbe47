// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/rgba_picture.h"

#include <cstring>

namespace quarnex::web {

namespace {

// A word 0xFFRRGGBB lies in memory (little-endian) as B, G, R, FF: swapping red
// and blue gives R, G, B, FF.
std::uint32_t Swapped(std::uint32_t w) {
    // The mask keeps alpha and green in place while red and blue trade ends: 0xFF112233 becomes
    // 0xFF332211.
    return (w & 0xFF00FF00u) | (w >> 16 & 0xFF) | (w & 0xFF) << 16;
}

}  // namespace

// The returned pointer points into `rgba`, so it holds only until that vector is resized or
// destroyed.
const std::uint8_t* RgbaOf(const PixelBuffer& pixels, std::vector<std::uint8_t>& rgba) {
    // The cast comes first so that the whole product is computed in size_t, not int.
    rgba.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t swapped = Swapped(row[x]);
            std::memcpy(out, &swapped, 4);
            out += 4;
        }
    }
    return rgba.data();
}

const std::uint8_t* ScaledRgbaOf(const PixelBuffer& pixels, int width, int height,
                                 std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    std::vector<int> columns(static_cast<std::size_t>(width));
    // Each column's source is worked out once, as it is the same in every row. A picture 4 wide
    // shown 6 wide takes columns 0, 0, 1, 2, 2, 3; c < width keeps the result below pixels.width.
    for (int c = 0; c < width; ++c)
        columns[static_cast<std::size_t>(c)] =
            static_cast<int>(static_cast<std::int64_t>(c) * pixels.width / width);
    std::uint8_t* out = rgba.data();
    for (int r = 0; r < height; ++r) {
        // The product is taken in 64 bits so that it cannot overflow int.
        const std::uint32_t* row =
            pixels.Row(static_cast<int>(static_cast<std::int64_t>(r) * pixels.height / height));
        for (const int column : columns) {
            const std::uint32_t swapped = Swapped(row[column]);
            std::memcpy(out, &swapped, 4);
            out += 4;
        }
    }
    return rgba.data();
}

}  // namespace quarnex::web
