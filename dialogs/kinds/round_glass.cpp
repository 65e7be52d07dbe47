// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of round glass.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kRefractiveIndex;
using layout::kFirstRow;
using layout::kKindRow;
using layout::kRowHeight;

// Gives the round glass's dialog the centre and the refractive index on the left and the radius on
// the right.
RoundGlassDialog::RoundGlassDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "圆形玻璃"), CheckRoundGlass) {
    // The radius stands level with X1, where a second corner would otherwise begin; the index
    // starts at kKindRow.
    NewColumns({{box::kCentreX, "centreXBox", "X1:", kFirstRow},
                {box::kCentreY, "centreYBox", "Y1:", kFirstRow + kRowHeight},
                {box::kIndex, "indexBox", kRefractiveIndex, kKindRow}},
               {{box::kRadius, "radiusBox", "r:", kFirstRow}});
    RetranslateUi();
}

}  // namespace quarnex
