// SPDX-License-Identifier: GPL-3.0-or-later
// Which entries of the editor's work-area pop-up menu and of its Edit menu can be
// chosen.
#pragma once

#include "model/form_state.h"

namespace quarnex {

struct PopupStates {
    bool copy = false;       // "复制(&C)": an element is selected
    bool paste = false;      // "粘贴(&P)": the clipboard holds an element
    bool remove = false;     // "删除(&D)": an element is selected
    bool properties = true;  // "属性": of the selection, or of the experiment
};

inline PopupStates PopupStatesOf(const TForm1State& s) {
    return {s.selKind >= 1, s.clipKind > 0, s.selKind >= 1, true};
}

// The Edit menu "编辑(&E)" as it opens (N1Click) follows the same rules: "复制(&C)"
// C1 and "删除(&D)" D1 with a selection, "粘贴(&P)" N2 with a filled clipboard,
// "属性(&S)" N5 always.
inline PopupStates EditMenuStatesOf(const TForm1State& s) {
    return PopupStatesOf(s);
}

}  // namespace quarnex
