#include "editor/popup_menu.h"

#include "editing/popup_states.h"
#include "editor/menu_items.h"

namespace quarnex {
WorkAreaMenu::WorkAreaMenu(QWidget* parent) : QMenu(parent) {
    setObjectName("PopupMenu1");
    C2 = NewItem(this, "C2", "复制(&C)");
    P1 = NewItem(this, "P1", "粘贴(&P)");
    N12 = NewSeparator(this, "N12");
    D2 = NewItem(this, "D2", "删除(&D)");
    N13 = NewSeparator(this, "N13");
    N14 = NewItem(this, "N14", "属性");
}

void WorkAreaMenu::Prepare(const TForm1State& state) {
    const PopupStates states = PopupStatesOf(state);
    C2->setEnabled(states.copy);
    P1->setEnabled(states.paste);
    D2->setEnabled(states.remove);
    N14->setEnabled(states.properties);
}

}  // namespace quarnex
