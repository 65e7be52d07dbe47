// SPDX-License-Identifier: GPL-3.0-or-later
// The help page in a window of the editor itself, so that help needs no browser:
// the page with its pictures, the links inside it, back and forward. Links to
// other kinds of address (web pages, mail) leave the window through linkClicked.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace quarnex {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page file `path` and brings the window to the front. Opened again
    // on the same page, the window stays where the reader left it.
    void ShowPage(const QString& path);
    // Shows the page file `path` from its top, unless it is the page shown already,
    // leaving the window where it is.
    void SetPage(const QString& path);

  protected:
    void changeEvent(QEvent* event) override;

  signals:
    // A link to an address that is not a file of the help was followed.
    void linkClicked(const QUrl& address);

  private:
    // The caption and the buttons in the interface's language.
    void RetranslateUi();
    void FollowLink(const QUrl& url);

    QToolButton* BackButton;
    QToolButton* ForwardButton;
    QTextBrowser* TextBrowser1;
    QUrl page_;  // the page ShowPage last opened
};

}  // namespace quarnex
