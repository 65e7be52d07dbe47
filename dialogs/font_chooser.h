// SPDX-License-Identifier: GPL-3.0-or-later
// The annotation dialog's font chooser: face, style and size, and the text colour.
// It keeps the last font and colour it was confirmed with; it starts with
// "MS Sans Serif" at 8 points in white.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QEvent;
class QFontDialog;
class QLabel;
class QPushButton;

namespace quarnex {

class FontChooser : public QDialog {
    Q_OBJECT
  public:
    explicit FontChooser(QWidget* parent);

    const QFont& chosenFont() const { return font_; }
    const QColor& chosenColor() const { return color_; }

    // Runs the chooser from `font` and `color`; true when the user confirmed. A face
    // that is not installed shows as the one that stands in for it, and keeps its own
    // name unless another face was chosen.
    bool Execute(const QFont& font, const QColor& color);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QFontDialog* NewFontDialog();
    void RetranslateUi();
    void ShowPendingColor();
    void ChooseColor();

    QFontDialog* fonts_;
    QLabel* colorCaption_;
    QPushButton* colorButton_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QFont font_;
    QColor color_ = Qt::white;
    QColor pendingColor_;
};

}  // namespace quarnex
