// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-capacity element table shared by every kind.
#pragma once

#include <array>

#include "model/kinds.h"

namespace quarnex {

template <class Record>
struct Table {
    int count = 0;  // records in use: item[0] .. item[count - 1], in creation order
    int sel = 0;    // selected record; meaningful only while selKind names this table
    std::array<Record, kTableCapacity> item{};
    Record clip{};  // the clipboard copy of one record of this kind

    bool Full() const { return count >= kTableCapacity; }
};

}  // namespace quarnex
