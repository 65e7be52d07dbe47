// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/user_grid.h"

#include <cmath>
#include <cstdint>

namespace quarnex {
namespace {

// The pixel of the grid line nearest to `pixel` along one axis: user value
// (pixel - origin) * scale rounded to a multiple of kGridStep, back in pixels.
int Snapped(int pixel, int origin, int scale) {
    const double user = (static_cast<double>(pixel) - origin) * scale;
    const double step = std::round(user / kGridStep) * kGridStep;
    return origin + static_cast<int>(std::lround(step / scale));
}

}  // namespace

GridPoint SnapToGrid(const UserFrame& frame, int x, int y) {
    if (frame.scale <= 0) return {x, y};
    return {Snapped(x, frame.originX, frame.scale), Snapped(y, frame.originY, frame.scale)};
}

int SnapDegrees(int degrees) {
    const int sign = degrees < 0 ? -1 : 1;
    return sign * ((sign * degrees + kTurnStep / 2) / kTurnStep) * kTurnStep;
}

}  // namespace quarnex
