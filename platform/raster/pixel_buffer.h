// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels the rasteriser draws into, and how one drawing changes a pixel.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/canvas.h"

namespace quarnex {

// 32-bit words 0xFFRRGGBB, row after row: the layout of Qt's QImage::Format_RGB32,
// so that the desktop shows the buffer without copying it. Not owned.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // words from the start of one row to the next

    std::uint32_t* Row(std::int64_t y) const { return pixels + y * stride; }
};

inline std::uint32_t PixelOf(Color color) {
    return 0xFF000000u | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// What drawing does to a pixel: sets it to a colour, or (exclusive-or) flips the
// colour bits that are set in it, so that a second drawing restores the pixel.
struct Ink {
    std::uint32_t pixel = 0xFF000000u;
    bool flips = false;

    void Apply(std::uint32_t& p) const {
        p = flips ? 0xFF000000u | ((p ^ pixel) & 0xFFFFFFu) : pixel;
    }

    // Pixels x0..x1 of row y, all inside the buffer.
    void ApplyRun(const PixelBuffer& buffer, std::int64_t y, std::int64_t x0,
                  std::int64_t x1) const {
        std::uint32_t* const row = buffer.Row(y);
        if (!flips) {
            std::fill(row + x0, row + x1 + 1, pixel);
            return;
        }
        for (std::int64_t x = x0; x <= x1; ++x) Apply(row[x]);
    }
};

}  // namespace quarnex
