// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the prism.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kRefractiveIndex;
using layout::kKindRow;
using layout::kRowHeight;

// Gives the prism's dialog its corner boxes, then the third vertex and the refractive index in
// three rows below.
PrismDialog::PrismDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "三角介质"), CheckPrism) {
    // The corner boxes supply the first two vertices, so only X3 and Y3 are added here.
    NewCornerFields({{box::kX3, "x3Box", "X3:", kKindRow},
                     {box::kY3, "y3Box", "Y3:", kKindRow + kRowHeight},
                     {box::kIndex, "indexBox", kRefractiveIndex, kKindRow + 2 * kRowHeight}});
    RetranslateUi();
}

}  // namespace quarnex
