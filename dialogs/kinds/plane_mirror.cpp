// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the plane mirror.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kAngle;
using layout::kKindRow;
using layout::kRowHeight;

PlaneMirrorDialog::PlaneMirrorDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "镜子"), CheckSegment) {
    NewCornerFields({{box::kAngle, "angleBox", kAngle, kKindRow}});
    RetranslateUi();
}

}  // namespace quarnex
