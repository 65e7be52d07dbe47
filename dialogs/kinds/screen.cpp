// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the screen.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kAngle;
using layout::kKindRow;

ScreenDialog::ScreenDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "光屏"), CheckSegment) {
    NewCornerFields({{box::kAngle, "angleBox", kAngle, kKindRow}});
    RetranslateUi();
}

}  // namespace quarnex
