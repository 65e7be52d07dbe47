// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of semicircular glass.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kRefractiveIndex;
using layout::kFirstRow;
using layout::kKindRow;
using layout::kRowHeight;

// Gives the semicircular glass's dialog the centre, the facing of its flat side and the refractive
// index on the left, and the radius on the right.
SemicircularGlassDialog::SemicircularGlassDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "半圆形玻璃砖"),
                 CheckSemicircularGlass) {
    // The facing takes kKindRow, which puts the index one row lower, at kKindRow + kRowHeight.
    NewColumns({{box::kCentreX, "centreXBox", "X1:", kFirstRow},
                {box::kCentreY, "centreYBox", "Y1:", kFirstRow + kRowHeight},
                {box::kFacing, "facingBox", QT_TRANSLATE_NOOP("quarnex::PropertyForm", "平面朝向:"),
                 kKindRow},
                {box::kIndex, "indexBox", kRefractiveIndex, kKindRow + kRowHeight}},
               {{box::kRadius, "radiusBox", "r:", kFirstRow}});
    RetranslateUi();
}

}  // namespace quarnex
