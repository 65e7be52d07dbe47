// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/popup_menu.h"

#include "editing/popup_states.h"

namespace quarnex {
// The menu fills itself, in display order, and only the captioned entries are kept for
// Retranslate. New actions are enabled by default, so Prepare has to run before the menu is shown.
WorkAreaMenu::WorkAreaMenu(QWidget* parent) : QMenu(parent) {
    setObjectName("workAreaMenu");
    copyEntry =
        captions_.Item(this, "copyEntry", QT_TRANSLATE_NOOP("quarnex::WorkAreaMenu", "复制(&C)"));
    pasteEntry =
        captions_.Item(this, "pasteEntry", QT_TRANSLATE_NOOP("quarnex::WorkAreaMenu", "粘贴(&P)"));
    copyPasteSeparator = MenuCaptions::Separator(this, "copyPasteSeparator");
    deleteEntry =
        captions_.Item(this, "deleteEntry", QT_TRANSLATE_NOOP("quarnex::WorkAreaMenu", "删除(&D)"));
    deletePropertiesSeparator = MenuCaptions::Separator(this, "deletePropertiesSeparator");
    propertiesEntry =
        captions_.Item(this, "propertiesEntry", QT_TRANSLATE_NOOP("quarnex::WorkAreaMenu", "属性"));
}

// Sets all four entries on or off at each call, so no state remains from an earlier opening.
// PopupStatesOf makes the decisions.
void WorkAreaMenu::Prepare(const WorkAreaState& state) {
    const PopupStates states = PopupStatesOf(state);
    copyEntry->setEnabled(states.copy);
    pasteEntry->setEnabled(states.paste);
    deleteEntry->setEnabled(states.remove);
    propertiesEntry->setEnabled(states.properties);
}

}  // namespace quarnex
