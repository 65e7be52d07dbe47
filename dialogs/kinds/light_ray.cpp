// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the light ray.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kAngle;
using element_dialog::kIndexFactor;
using layout::kKindRow;
using layout::kRowHeight;

// Gives the light ray's dialog its corner boxes, with the angle and the index factor in two rows
// below, and passes CheckLightRay to the base class.
LightRayDialog::LightRayDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "光线"), CheckLightRay) {
    // box::kIndex holds the index factor here.
    NewCornerFields({{box::kAngle, "angleBox", kAngle, kKindRow},
                     {box::kIndex, "indexFactorBox", kIndexFactor, kKindRow + kRowHeight}});
    RetranslateUi();
}

}  // namespace quarnex
