// SPDX-License-Identifier: GPL-3.0-or-later
// Antialiased strokes on a pixel buffer at any scale, for the smooth view: a stroke
// of a given width, each pixel blended towards its colour by how much of the pixel
// the stroke covers. Plain C++, for the desktop and the browser.
#pragma once

#include <cstdint>

#include "platform/raster/pixel_buffer.h"

namespace quarnex {

// The stroke from (x0, y0) to (x1, y1), in buffer pixels (pixel (i, j) is the square
// from (i, j) to (i + 1, j + 1)), `width` pixels wide across it, over what the buffer
// holds, in `pixel` (0xFFRRGGBB). Each column (for a line nearer the horizontal; row,
// nearer the vertical) of its pixels is covered by the stroke's band across it: the
// band's overlap with each pixel, times the share of the column between the ends.
// Only the part within the buffer costs time.
//
// The buffer may hold only rows firstRow .. firstRow + height - 1 of the picture
// (the coordinates stay the picture's): those rows get exactly the pixels that the
// whole picture's buffer would, so that bands of a picture can be drawn apart.
void SmoothStroke(const PixelBuffer& buffer, float x0, float y0, float x1, float y1, float width,
                  std::uint32_t pixel, int firstRow = 0);

}  // namespace quarnex
