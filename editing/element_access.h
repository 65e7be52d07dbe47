// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a record to the model by kind code; the kind table reaches the tables.
#pragma once

#include "model/kind_table.h"

namespace quarnex {

// Appends `record` as the last element of `table`, the table of `kind`, and makes
// it the selection; a full table is left as it is and false returned.
template <class State, class R>
bool AppendSelected(State& s, int kind, Table<R>& table, const R& record) {
    if (table.Full()) return false;
    table.item[table.count] = record;
    table.sel = table.count++;
    s.selKind = kind;
    return true;
}

}  // namespace quarnex
