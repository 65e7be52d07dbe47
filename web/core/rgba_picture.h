// SPDX-License-Identifier: GPL-3.0-or-later
// The work area's pixels as the browser's canvas takes them: bytes red, green,
// blue, alpha, row after row.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/pixel_buffer.h"

namespace quarnex::web {

// Converts `pixels` into `rgba` (resized to fit) and returns its bytes.
const std::uint8_t* RgbaOf(const PixelBuffer& pixels, std::vector<std::uint8_t>& rgba);

// The same, `width` by `height` screen pixels: screen column c shows the picture's
// column c * pixels.width / width (rounded down), and rows likewise, so that every
// screen pixel shows the picture pixel under it exactly, at any scale.
const std::uint8_t* ScaledRgbaOf(const PixelBuffer& pixels, int width, int height,
                                 std::vector<std::uint8_t>& rgba);

}  // namespace quarnex::web
