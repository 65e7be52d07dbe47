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

    void OnOk();        // close
    void OnDownload();  // open the download page

  signals:
    // The main window opens the address, and says so when it cannot.
    void linkClicked(const QUrl& address);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();

    QTextEdit* aboutText;
    QPushButton* okButton;
    QPushButton* downloadButton;
};

}  // namespace quarnex
