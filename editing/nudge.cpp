// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/nudge.h"

#include "editing/kind_rules.h"
#include "model/kind_table.h"

namespace quarnex {

// With no tool or drag active, translates the selected record in place through VisitSelected,
// whose result it returns; nothing is repainted.
bool NudgeSelection(WorkAreaState& s, int dx, int dy) {
    if (s.activeTool != kToolIdle || s.dragMode != kDragNone) return false;
    return VisitSelected(s, [&](auto& r) { Translate(r, dx, dy); });
}

}  // namespace quarnex
