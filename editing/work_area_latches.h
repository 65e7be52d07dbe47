// SPDX-License-Identifier: GPL-3.0-or-later
// The one-shot flags of one work area, each raised by one handler and taken by a
// later one. Whoever owns the work area (a window, the page) owns them and passes
// them in, so that two work areas never see each other's.
#pragma once

#include "editing/rotation.h"
#include "engine/line_angle_error.h"

namespace quarnex {

struct WorkAreaLatches {
    LineAngleError lineAngle;
    // Raised by a double click that opens the properties, taken by the next move
    // (see DoubleClick).
    bool doubleClickGuard = false;
    // Raised by a Ctrl press that starts a turn, followed by the moves and taken by
    // the release.
    TurnStart turn;
};

}  // namespace quarnex
