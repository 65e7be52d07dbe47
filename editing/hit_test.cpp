// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/hit_test.h"

#include "editing/kind_rules.h"
#include "engine/user_frame.h"
#include "model/kind_table.h"

namespace quarnex {
namespace {

// Turns a press into a kind and index by asking each table's records in turn whether they cover
// it, stopping at the first that does.
template <class Table>
bool Search(const Table& table, int kind, const HitProbe& p, Hit& hit) {
    // The capacity bound keeps the index inside the array even if count is larger.
    for (int i = 0; i < table.count && i < kTableCapacity; ++i) {
        if (Covers(table.item[i], p)) {
            hit = {kind, i};
            return true;
        }
    }
    return false;
}

}  // namespace

Hit HitTest(const WorkAreaState& s, int x, int y, LineAngleError& error) {
    const HitProbe p{x, y, static_cast<float>(x), static_cast<float>(y), FrameOf(s), error};
    // Stays at kNone when no table reports a cover.
    Hit hit;
    AnyTableIn<HitTestOrder>(
        s, [&](const auto& table, int kind) { return Search(table, kind, p, hit); });
    return hit;
}

}  // namespace quarnex
