// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/double_click.h"

#include <utility>

namespace quarnex {

// DoubleClick sets the guard only with an element selected; TakeDoubleClickGuard reads and clears
// it together, so an immediate second call answers false.
bool DoubleClick(const WorkAreaState& s, WorkAreaLatches& latches) {
    if (s.selKind <= 0) return false;
    latches.doubleClickGuard = true;
    return true;
}

bool TakeDoubleClickGuard(WorkAreaLatches& latches) {
    return std::exchange(latches.doubleClickGuard, false);
}

}  // namespace quarnex
