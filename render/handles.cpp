// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/handles.h"

#include "model/kind_table.h"
#include "render/pixels.h"
#include "render/symbols.h"

namespace quarnex {

// Finds one record through the table visitors and lets the HandlesOf overload for its type choose
// the points; a list no visitor fills stays empty. The index is checked against kTableCapacity,
// not against the table's count.
HandleList HandlePoints(const WorkAreaState& s, int kindCode, int index) {
    if (index < 0 || index >= kTableCapacity) return {};
    HandleList handles;
    VisitTable(s, kindCode, [&](const auto& table) { handles = HandlesOf(table.item[index]); });
    return handles;
}

HandleList SelectionHandles(const WorkAreaState& s) {
    HandleList handles;
    VisitSelected(s, [&](const auto& r) { handles = HandlesOf(r); });
    return handles;
}

void DrawHandle(Canvas& canvas, float x, float y) {
    canvas.Rectangle(Pixel(x - 5.0f), Pixel(y - 5.0f), Pixel(x + 5.0f), Pixel(y + 5.0f));
}

}  // namespace quarnex
