// SPDX-License-Identifier: GPL-3.0-or-later
// The player's about window, shown after the experiment has been loaded.
#pragma once

#include <QDialog>
#include <QUrl>

class QEvent;
class QPushButton;
class QTextEdit;

namespace quarnex {

class PlayerAboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PlayerAboutDialog(QWidget* parent = nullptr);

    void Button1Click();  // close
    void Button2Click();  // open the download page

  signals:
    // The main window opens the address, and says so when it cannot.
    void linkClicked(const QUrl& address);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();

    QTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace quarnex
