// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/clipboard.h"

#include "editing/element_access.h"
#include "editing/placement.h"
#include "render/redraw.h"

namespace quarnex {

void CopySelection(WorkAreaState& s) {
    if (s.selKind < 1) return;
    VisitTable(s, s.selKind, [&](auto& table) {
        if (table.sel < 0 || table.sel >= table.count) return;
        table.clip = table.item[table.sel];
        // Set only once a record has been copied; an index out of range leaves the earlier
        // clipboard in force.
        s.clipKind = s.selKind;
    });
}

PasteResult PasteAtPointer(WorkAreaState& s, Canvas& c, LineAngleError& error) {
    if (s.clipKind < 1) return PasteResult::kNothing;
    PasteResult result = PasteResult::kNothing;
    VisitTable(s, s.clipKind, [&](auto& table) {
        result = AppendSelected(s, s.clipKind, table, table.clip) ? PasteResult::kPasted
                                                                  : PasteResult::kTableFull;
    });
    // Must come before the shift: with a full table nothing was appended, and ShiftSelectionTo
    // would move the element selected before.
    if (result != PasteResult::kPasted) return result;
    ShiftSelectionTo(s, s.mouseX, s.mouseY);
    ReDraw(s, c, error);
    return result;
}

bool DeleteSelection(WorkAreaState& s, Canvas& c, LineAngleError& error) {
    if (s.selKind < 1) return false;
    VisitTable(s, s.selKind, [&](auto& table) {
        if (table.sel < 0 || table.sel >= table.count) return;
        // With 5 elements and sel 1, items 2, 3 and 4 move to 1, 2 and 3. Stopping at count - 1
        // keeps item[i + 1] among the elements in use.
        for (int i = table.sel; i < table.count - 1; ++i) table.item[i] = table.item[i + 1];
        --table.count;
    });
    // Cleared before the repaint, as sel may now name the next element or lie past the end.
    s.selKind = kNone;
    ReDraw(s, c, error);
    return true;
}

}  // namespace quarnex
