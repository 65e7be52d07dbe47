// SPDX-License-Identifier: GPL-3.0-or-later
// Snapping to the grid: the grid's points lie every kGridStep user units along
// both axes from the origin, so a snapped position is a round number in the
// experiment's own coordinates whatever its scale; turns snap to kTurnStep degrees.
#pragma once

#include "engine/user_frame.h"

namespace quarnex {

// The grid's lines in user units: fine ones every kGridStep, strong ones every
// kStrongGridStep.
inline constexpr int kGridStep = 10;
inline constexpr int kStrongGridStep = 50;
inline constexpr int kTurnStep = 5;

struct GridPoint {
    int x, y;
};

// The work-area pixel nearest to the grid point nearest to (x, y). A frame without
// a scale has no grid: (x, y) stays.
GridPoint SnapToGrid(const UserFrame& frame, int x, int y);

// `degrees` rounded to the nearest multiple of kTurnStep, halves away from zero.
int SnapDegrees(int degrees);

}  // namespace quarnex
