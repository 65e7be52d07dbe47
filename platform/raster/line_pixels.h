// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of a straight line: one per step along the longer axis.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/raster/wide_int.h"

namespace quarnex {

// The steps of the line from (x0, y0) to (x1, y1) whose pixels lie inside a width
// by height image: one pixel per step along the longer ("major") axis, the start
// pixel drawn and the end pixel not, so that joined lines meet without a pixel
// drawn twice. The pixel of step i is the one nearest to the ideal line, a tie
// going to the side of the start. Only the steps inside the image are worked out,
// so a line to a far-away point costs no more than one across the image.
struct LineSteps {
    bool xMajor;
    std::int64_t first, last;  // the steps inside the image, first <= last
    // The pixel of step `first`; from one step to the next the major coordinate
    // moves by majorStep and the minor one by minorStep when `excess` turns
    // positive: excess += 2 * slope each step, and 2 * major comes off with each
    // minor step.
    std::int64_t x, y;
    int majorStep, minorStep;
    std::int64_t excess, slope, major;
};

std::optional<LineSteps> VisibleLineSteps(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                          std::int64_t y1, int width, int height);

}  // namespace quarnex
