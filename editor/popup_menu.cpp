// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/popup_menu.h"

#include "editing/popup_states.h"

namespace quarnex {
// Entries appear in the order they are created here. The separators bypass captions_, since they
// have no text to put into another language.
WorkAreaMenu::WorkAreaMenu(QWidget* parent) : QMenu(parent) {
    setObjectName("PopupMenu1");
    C2 = captions_.Item(this, "C2", QT_TRANSLATE_NOOP("quarnex::WorkAreaMenu", "复制(&C)"));
    P1 = captions_.Item(this, "P1", QT_TRANSLATE_NOOP("quarnex::WorkAreaMenu", "粘贴(&P)"));
    N12 = MenuCaptions::Separator(this, "N12");
    D2 = captions_.Item(this, "D2", QT_TRANSLATE_NOOP("quarnex::WorkAreaMenu", "删除(&D)"));
    N13 = MenuCaptions::Separator(this, "N13");
    N14 = captions_.Item(this, "N14", QT_TRANSLATE_NOOP("quarnex::WorkAreaMenu", "属性"));
}

// Sets all four entries on each call, so nothing carries over from an earlier selection; it has to
// run before the menu is shown.
void WorkAreaMenu::Prepare(const TForm1State& state) {
    const PopupStates states = PopupStatesOf(state);
    C2->setEnabled(states.copy);
    P1->setEnabled(states.paste);
    D2->setEnabled(states.remove);
    N14->setEnabled(states.properties);
}

}  // namespace quarnex
