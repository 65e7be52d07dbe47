// SPDX-License-Identifier: GPL-3.0-or-later
// The element dialogs with the colour block: the caption "颜色:" (`colourLabel`) with the
// swatch `colourSwatch` beside it, filled with the element's colour (a click on either
// opens `colourChooser`), and the red, green and blue bars `redBar`..`blueBar`.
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

    ClickLabel* colourLabel;
    ClickLabel* colourSwatch;  // the colour swatch
    QScrollBar* redBar;        // red
    QScrollBar* greenBar;      // green
    QScrollBar* blueBar;       // blue
    QColorDialog* colourChooser;

  protected:
    ColourForm(QWidget* parent, const char* caption, CheckFunction check);

    // X1, Y1 and below them the kind's fields in the left half; X2, Y2 and the colour block in the
    // right half; LayOut places them.
    void NewCornerFields(const std::vector<Field>& kindFields);
    // Any fields in the left half, and in the right half above the colour block.
    void NewColumns(const std::vector<Field>& left, const std::vector<Field>& right);
    void LayOut() override;
    // The fields at the top of the right half, the colour block below them, right of
    // `leftHalfRight`; the dialog ends after them.
    void PlaceRightHalf(int leftHalfRight, const std::vector<Field>& fields);

    // Bars from the preview's colour, then unconfirmed.
    void OnShowing() override;

  private:
    Color PreviewColor() const;
    void SetPreviewColor(Color color);
    void SetBars(Color color);

    void OnBarMoved();
    void OnColourClicked();

    std::array<QLabel*, 3> barLabels_;  // "R:", "G:", "B:"
    std::vector<Field> leftHalf_;       // X1, Y1 and the kind's fields
    std::vector<Field> rightHalf_;      // X2, Y2
};

}  // namespace quarnex
