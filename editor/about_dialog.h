// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's about window: the product picture and a button that closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quarnex {

class EditorAboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit EditorAboutDialog(QWidget* parent = nullptr);

    void OnOk();  // close

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The caption, the picture and the button in the interface's language.
    void RetranslateUi();

    QLabel* workArea;
    QLabel* licenceLabel;  // the licence
    QPushButton* okButton;
};

}  // namespace quarnex
