// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the status bar panels: the pointer in user coordinates, the
// direction of a segment in degrees, and the notice of a refused addition.
#pragma once

#include <string>

#include "engine/line_angle_error.h"
#include "model/work_area_state.h"
#include "platform/interface_text.h"

namespace quarnex {

// Panel 0, "X:" and (x - originX) * scale, in 32-bit integer arithmetic.
std::string PointerXText(const WorkAreaState& state, int x);
// Panel 1, "Y:" and (originY - y) * scale: y counts upwards from the origin.
std::string PointerYText(const WorkAreaState& state, int y);

// Panel 2: the direction of (x1, y1) -> (x2, y2) in degrees, general format with
// 15 significant digits. The angle is held in single precision first, so a ray
// drawn straight up shows 90.0000025044782. Coincident points raise `error`.
std::string AngleText(float x1, float y1, float x2, float y2, LineAngleError& error);

// Panel 3 when a creation or a paste finds its table holding 30 elements already
// (marked in context "Editing": the panel shows it in the interface's language).
inline constexpr char kTableFullNotice[] = QUARNEX_TEXT("Editing", "此类元件已满30个,不能再添加");

}  // namespace quarnex
