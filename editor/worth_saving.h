// SPDX-License-Identifier: GPL-3.0-or-later
// When the editor asks whether to save before the experiment goes away. Nothing
// records changes, so an experiment counts by what it holds.
#pragma once

#include "model/kind_table.h"

namespace quarnex {

// Whether any of the ten stored tables holds an element.
inline bool HoldsElements(const WorkAreaState& s) {
    bool any = false;
    ForEachStoredTable(s, [&](const auto& table, int) { any = any || table.count > 0; });
    return any;
}

// Before New and Open: a named experiment counts even when it is empty.
inline bool WorthSavingBeforeReplacing(const WorkAreaState& s) {
    return !s.fileName.empty() || HoldsElements(s);
}

// Before the window closes: only elements count.
inline bool WorthSavingBeforeClosing(const WorkAreaState& s) {
    return HoldsElements(s);
}

}  // namespace quarnex
