// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping between work-area pixels (y down) and the user frame in which the
// engine traces (origin at the experiment's origin point, y up, `scale` user units
// per pixel).
#pragma once

#include "engine/geometry_records.h"
#include "model/experiment.h"

namespace quarnex {

// The work area, in pixels.
inline constexpr int kWorkAreaWidth = 800;
inline constexpr int kWorkAreaHeight = 600;
// The axes' ticks, every kTickSpacing pixels from the origin, kTickLength long; their
// numbers are written under the x axis and right of the y axis, kTickLength off.
inline constexpr int kTickSpacing = 50;
inline constexpr int kTickLength = 3;

// Truncation toward zero, clamped so that coordinates far outside the work area
// (a file can hold any float) still give a defined pixel.
int TruncToPixel(double v);

struct UserFrame {
    int originX = 0, originY = 0;
    int scale = 0;

    // Element coordinates: x' = (x - originX) * scale, y' = (originY - y) * scale.
    PointF ToUser(float x, float y) const;
    // The same for whole pixels, multiplied as integers before becoming floats.
    PointF ToUserWhole(int x, int y) const;
    // Back to (unrounded) work-area pixels. With scale 0 every user point is the
    // origin, so it maps to the origin pixel.
    PointF ToPixel(PointF p) const;
    // A length of `pixels` on the screen, in user units.
    double Length(double pixels) const { return pixels * scale; }
};

inline UserFrame FrameOf(const Experiment& state) {
    return {state.originX, state.originY, state.scale};
}

}  // namespace quarnex
