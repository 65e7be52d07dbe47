// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the rectangular glass block.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kRefractiveIndex;
using layout::kKindRow;
using layout::kRowHeight;

RectangularGlassDialog::RectangularGlassDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "方形介质"),
                 CheckRectangularGlass) {
    NewCornerFields({{box::kIndex, "indexBox", kRefractiveIndex, kKindRow}});
    RetranslateUi();
}

}  // namespace quarnex
