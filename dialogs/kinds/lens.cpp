// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the ideal convex and concave lenses.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kAngle;
using element_dialog::kFocalLength;
using layout::kKindRow;
using layout::kRowHeight;

LensDialog::LensDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "凸透镜属性"), CheckLens) {
    NewCornerFields({{box::kAngle, "angleBox", kAngle, kKindRow},
                     {box::kFocalLength, "focalLengthBox", kFocalLength, kKindRow + kRowHeight}});
    RetranslateUi();
}

}  // namespace quarnex
