// SPDX-License-Identifier: GPL-3.0-or-later
// The annotation dialog: the corners (X2, Y2 shown only), the text, and the sample
// `fontSample` "按此选择字体" in the annotation's font and colour, which opens the font
// chooser `fontChooser` when clicked.
#pragma once

#include "dialogs/property_form.h"
#include "editing/dialog_elements.h"

namespace quarnex {

class ClickLabel;
class FontChooser;

class NoteDialog : public PropertyForm {
    Q_OBJECT
  public:
    explicit NoteDialog(QWidget* parent);

    // The boxes, and the sample in the record's face, size and colour.
    void Load(const ElementFields& fields);
    // The boxes, and the sample's face, size and colour.
    ElementFields Fields() const;

    ClickLabel* fontSample;
    FontChooser* fontChooser;

  protected:
    void LayOut() override;

  private:
    void SetSample(const QFont& font, const QColor& color);
    void OnFontClicked();
};

}  // namespace quarnex
