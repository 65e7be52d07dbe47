// SPDX-License-Identifier: GPL-3.0-or-later
// The player's main window: the shared window with its own tool bar, the credit
// line, and the start-up that loads the experiment appended to the program.
#pragma once

#include <memory>

#include "mainwindow/main_window.h"

class QToolButton;

namespace quarnex {

class DialogHost;
class PlayerAboutDialog;

class PlayerWindow : public MainWindow {
    Q_OBJECT
  public:
    explicit PlayerWindow(QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // Messages go to `host`, and addresses are opened through it, from now on (the
    // caller keeps it alive); the window's own boxes and the desktop are used until then.
    void SetDialogHost(DialogHost* host) { dialogs_ = host; }

    void OnPropertiesButton();  // properties
    void OnHomePage();          // the product's home page
    void OnMailAuthor();        // a mail to the developers
    void OnHiddenButton();      // leave the experiment

  signals:
    // The start-up has ended: the experiment is shown, or the reader's message was.
    void startUpFinished(bool loaded);

  protected:
    void OnFirstShow() override;
    void LiveModeSwitchingOn() override;
    // The shared window's texts, then the player's own: its caption, its slow-run
    // hint, its link and exit buttons' hints and the credit line.
    void RetranslateUi() override;

  private:
    void StartUp();
    // The tool bar's button whose menu holds the view's commands: full screen, zoom,
    // smoothing, bold lines and the grid.
    QToolButton* NewViewButton();

    QToolButton* homePageButton;
    QToolButton* viewButton = nullptr;
    QToolButton* mailButton;
    QToolButton* hiddenButton;
    PlayerAboutDialog* aboutDialog;
    std::unique_ptr<DialogHost> widgetDialogs_;
    DialogHost* dialogs_;
};

}  // namespace quarnex
