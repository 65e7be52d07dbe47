// SPDX-License-Identifier: GPL-3.0-or-later
// Which entries of the editor's work-area pop-up menu and of its Edit menu can be
// chosen.
#pragma once

#include "model/work_area_state.h"

namespace quarnex {

struct PopupStates {
    bool copy = false;       // "复制(&C)": an element is selected
    bool paste = false;      // "粘贴(&P)": the clipboard holds an element
    bool remove = false;     // "删除(&D)": an element is selected
    bool properties = true;  // "属性": of the selection, or of the experiment
};

inline PopupStates PopupStatesOf(const WorkAreaState& s) {
    return {s.selKind >= 1, s.clipKind > 0, s.selKind >= 1, true};
}

// The Edit menu "编辑(&E)" as it opens (OnEditMenuOpening) follows the same rules: "复制(&C)"
// copyItem and "删除(&D)" deleteItem with a selection, "粘贴(&P)" pasteItem with a filled
// clipboard, "属性(&S)" propertiesItem always.
inline PopupStates EditMenuStatesOf(const WorkAreaState& s) {
    return PopupStatesOf(s);
}

}  // namespace quarnex
