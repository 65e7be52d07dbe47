// SPDX-License-Identifier: GPL-3.0-or-later
// The element dialogs with the colour block: the caption "颜色:" (`Label5`) with the
// swatch `Shape1` beside it, filled with the element's colour (a click on either
// opens `colourChooser`), and the red, green and blue bars `ScrollBar1`..`ScrollBar3`.
//
// The dialogs grow to their contents: every number box is as wide as the widest
// number text, the left half holds X1, Y1 and the kind's own fields, the right half
// starts after it.
#pragma once

#include <array>
#include <vector>

#include "dialogs/property_form.h"
#include "editing/dialog_elements.h"

class QColorDialog;
class QLabel;
class QScrollBar;

namespace quarnex {

class ClickLabel;

class ColourForm : public PropertyForm {
    Q_OBJECT
  public:
    // The boxes and the preview colour; the bars follow when the dialog is shown.
    void Load(const ElementFields& fields);
    // The boxes and the colour of the bars' positions.
    ElementFields Fields() const;

    ClickLabel* Label5;
    ClickLabel* Shape1;      // the colour swatch
    QScrollBar* ScrollBar1;  // red
    QScrollBar* ScrollBar2;  // green
    QScrollBar* ScrollBar3;  // blue
    QColorDialog* colourChooser;

  protected:
    ColourForm(QWidget* parent, const char* caption, CheckFunction check);

    // X1, Y1 (Edit1, Edit2) and below them the kind's fields in the left half; X2, Y2
    // (Edit3, Edit4) and the colour block in the right half; LayOut places them.
    void NewCornerFields(const std::vector<Field>& kindFields);
    void LayOut() override;
    // The fields at the top of the right half, the colour block below them, right of
    // `leftHalfRight`; the dialog ends after them.
    void PlaceRightHalf(int leftHalfRight, const std::vector<Field>& fields);

    // Bars from the preview's colour, then unconfirmed.
    void FormShow() override;

  private:
    Color PreviewColor() const;
    void SetPreviewColor(Color color);
    void SetBars(Color color);

    void ScrollBar1Change();
    void Label5Click();

    std::array<QLabel*, 3> barLabels_;  // "R:", "G:", "B:"
    std::vector<Field> leftHalf_;       // X1, Y1 and the kind's fields
    std::vector<Field> rightHalf_;      // X2, Y2
};

}  // namespace quarnex
