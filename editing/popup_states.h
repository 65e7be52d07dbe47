// Which entries of the editor's work-area pop-up menu can be chosen.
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

}  // namespace quarnex
