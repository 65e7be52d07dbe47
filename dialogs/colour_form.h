// The element dialogs with the colour block: the preview "颜色:" (`Label5`, whose
// text colour is the element's colour; a click opens `ColorDialog1`) and the red,
// green and blue bars `ScrollBar1`..`ScrollBar3`.
#pragma once

#include "dialogs/property_form.h"
#include "editing/dialog_elements.h"

class QColorDialog;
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
    QScrollBar* ScrollBar1;  // red
    QScrollBar* ScrollBar2;  // green
    QScrollBar* ScrollBar3;  // blue
    QColorDialog* ColorDialog1;

  protected:
    ColourForm(QWidget* parent, const QString& caption, CheckFunction check);

    // X1, Y1 on the left and X2, Y2 on the right: Edit1..Edit4.
    void AddCornerEdits();

    // Bars from the preview's colour, then unconfirmed.
    void FormShow() override;

  private:
    Color PreviewColor() const;
    void SetPreviewColor(Color color);
    void SetBars(Color color);

    void ScrollBar1Change();
    void Label5Click();
};

}  // namespace quarnex
