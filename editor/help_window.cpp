// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/help_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "product/product_settings.h"

namespace quarnex {
namespace {

QToolButton* NewNavigationButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setEnabled(false);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    resize(760, 600);

    BackButton = NewNavigationButton(this, "BackButton", QStyle::SP_ArrowBack);
    ForwardButton = NewNavigationButton(this, "ForwardButton", QStyle::SP_ArrowForward);
    TextBrowser1 = new QTextBrowser(this);
    TextBrowser1->setObjectName("TextBrowser1");
    // Every followed link comes to FollowLink, which decides where it opens.
    TextBrowser1->setOpenLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(TextBrowser1);

    connect(BackButton, &QToolButton::clicked, TextBrowser1, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, TextBrowser1, &QTextBrowser::forward);
    connect(TextBrowser1, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
    connect(TextBrowser1, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
    connect(TextBrowser1, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    RetranslateUi();
}

void HelpWindow::RetranslateUi() {
    setWindowTitle(tr("%1 帮助").arg(QString::fromStdString(product::ProductName())));
    BackButton->setText(tr("后退"));
    ForwardButton->setText(tr("前进"));
}

void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

void HelpWindow::SetPage(const QString& path) {
    const QUrl page = QUrl::fromLocalFile(path);
    if (page == page_) return;
    page_ = page;
    // The history keeps only the current entry: the new page.
    TextBrowser1->setSource(page);
    TextBrowser1->clearHistory();
}

void HelpWindow::ShowPage(const QString& path) {
    SetPage(path);
    show();
    raise();
    activateWindow();
}

// Places inside the page and other files of the help show here; the browser
// widget cannot show web pages or write mail.
void HelpWindow::FollowLink(const QUrl& url) {
    if (!url.isLocalFile()) {
        emit linkClicked(url);
        return;
    }
    // The clicked link would stay selected as the focus, and going forward again to
    // the place it leads to would then scroll back to the link. It is in view now,
    // so moving the cursor off the selection scrolls nothing.
    QTextCursor cursor = TextBrowser1->textCursor();
    cursor.clearSelection();
    TextBrowser1->setTextCursor(cursor);
    TextBrowser1->setSource(url);
}

}  // namespace quarnex
