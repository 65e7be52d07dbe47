// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/experiment.h"

#include "model/kind_table.h"

namespace quarnex {

void Experiment::Clear() {
    // Saving visits records only below count, so zeroing it drops them without wiping.
    ForEachStoredTable(*this, [](auto& table, int) { table.count = 0; });
    description.clear();
}

}  // namespace quarnex
