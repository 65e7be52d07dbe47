// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/work_area_state.h"

#include "model/kind_table.h"

namespace quarnex {

void WorkAreaState::ClearExperiment() {
    ForEachStoredTable(*this, [](auto& table, int) { table.count = 0; });
    selKind = kNone;
    description.clear();
}

}  // namespace quarnex
