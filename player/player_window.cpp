// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/player_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "mainwindow/tool_icons.h"
#include "player/about_dialog.h"
#include "player/appended_experiment.h"
#include "player/own_size.h"
#include "product/product_settings.h"
#include "qt/dialog_host.h"
#include "qt/open_link.h"

namespace quarnex {

// Builds the player's window on top of MainWindow and runs its start-up. The constructor fills the
// tool bar and connects its buttons; the first show draws the work area and queues StartUp, which
// loads the experiment into the state inherited from the base, draws and runs it, and reports the
// result through startUpFinished. Messages and links go through dialogs_, which points at the
// window's own widget host until SetDialogHost replaces it.
PlayerWindow::PlayerWindow(QWidget* parent)
    : MainWindow(parent),
      aboutDialog(new PlayerAboutDialog(this)),
      widgetDialogs_(std::make_unique<WidgetDialogHost>(this)),
      dialogs_(widgetDialogs_.get()) {
    setWindowFlag(Qt::FramelessWindowHint);
    homePageButton = NewSpeedButton(this, "homePageButton", ToolPicture::kHomePage, false);
    mailButton = NewSpeedButton(this, "mailButton", ToolPicture::kMail, false);
    hiddenButton = NewSpeedButton(this, "hiddenButton", ToolPicture::kExit, false);

    toolBar->addSeparator();
    toolBar->addWidget(propertiesButton);
    toolBar->addSeparator();
    AddRunButtons(toolBar);
    toolBar->addSeparator();
    toolBar->addWidget(homePageButton);
    toolBar->addWidget(mailButton);
    toolBar->addSeparator();
    // Sets viewButton, which is null until here and which RetranslateUi dereferences.
    toolBar->addWidget(NewViewButton());
    for (int i = 0; i < 3; ++i) toolBar->addSeparator();
    toolBar->addWidget(hiddenButton);
    connect(propertiesButton, &QToolButton::clicked, this, &PlayerWindow::OnPropertiesButton);
    connect(homePageButton, &QToolButton::clicked, this, &PlayerWindow::OnHomePage);
    connect(mailButton, &QToolButton::clicked, this, &PlayerWindow::OnMailAuthor);
    connect(hiddenButton, &QToolButton::clicked, this, &PlayerWindow::OnHiddenButton);
    // dialogs_ is read at each click, not captured now, so a host set later through SetDialogHost
    // gets the link.
    connect(aboutDialog, &PlayerAboutDialog::linkClicked, this,
            [this](const QUrl& address) { OpenLink(*dialogs_, address.toString().toStdString()); });

    // The work area sits under the tool bar as it is, without scrolling.
    workAreaScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    workAreaScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The player starts in live mode.
    liveModeButton->setChecked(true);
    slowRunButton->setChecked(false);
    // Must come after the buttons are made, since it sets their texts and hints.
    PlayerWindow::RetranslateUi();
}

// Defined here because the unique_ptr needs the complete DialogHost to delete it, and the header
// only declares that class.
PlayerWindow::~PlayerWindow() = default;

QToolButton* PlayerWindow::NewViewButton() {
    viewButton = new QToolButton(this);
    viewButton->setObjectName("viewButton");
    viewButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    viewButton->setPopupMode(QToolButton::InstantPopup);
    viewButton->setFocusPolicy(Qt::NoFocus);
    auto* menu = new QMenu(viewButton);
    menu->setObjectName("viewMenu");
    for (QAction* a : {viewActions.fullScreen, viewActions.fit, viewActions.actualSize,
                       viewActions.zoomIn, viewActions.zoomOut})
        menu->addAction(a);
    menu->addSeparator();
    for (QAction* a : {viewActions.smooth, viewActions.bold, viewActions.grid, viewActions.snap})
        menu->addAction(a);
    // setMenu does not take ownership; the menu is freed as the button's child.
    viewButton->setMenu(menu);
    return viewButton;
}

void PlayerWindow::RetranslateUi() {
    // The base goes first, so where both set the same text the player's one stays.
    MainWindow::RetranslateUi();
    setWindowTitle(tr("Zorvath光学实验室 编译程序"));
    slowRunButton->setToolTip(tr("慢速运行"));
    homePageButton->setToolTip(tr("访问《Zorvath光学实验室》主页"));
    viewButton->setText(tr("视图"));
    mailButton->setToolTip(tr("写信给《Zorvath光学实验室》开发人员"));
    hiddenButton->setToolTip(tr("退出本实验"));
    statusPanels[3]->setText(tr("本实验用《Zorvath光学实验室》制作 Zorvath 光学实验室开发组"));
}

void PlayerWindow::OnPropertiesButton() {
    PropertiesCommand();
}

void PlayerWindow::OnHomePage() {
    OpenLink(*dialogs_, product::kHomePage);
}

void PlayerWindow::OnMailAuthor() {
    // The std::string is needed: two character arrays cannot be joined with +.
    OpenLink(*dialogs_, std::string("mailto:") + product::kDevelopersMail);
}

void PlayerWindow::OnHiddenButton() {
    close();
}

// exec() returns only once the about window is closed, so the caller of this hook waits until
// then.
void PlayerWindow::LiveModeSwitchingOn() {
    aboutDialog->exec();
}

void PlayerWindow::OnFirstShow() {
    MainWindow::OnFirstShow();
    ReDraw();
    st_->fileName = kAppendedExperimentName;
    // Once the window is on the screen, so that the about window has it behind.
    QTimer::singleShot(0, this, &PlayerWindow::StartUp);
}

// Each path emits startUpFinished once, after its last modal window has closed, so a listener
// finds the start-up's work done.
void PlayerWindow::StartUp() {
    const LoadOutcome outcome = LoadAppendedExperiment(
        *st_, QCoreApplication::applicationFilePath().toStdString(), PlayerOwnSize());
    if (!outcome.accepted()) {
        // Whatever was read before a faulty line shows only at the next repaint.
        dialogs_->Message(outcome.message, outcome.detail);
        emit startUpFinished(false);
        return;
    }
    // Drawn before the angle report and the run, so the loaded experiment is already in the
    // picture when they start.
    ReDraw();
    ReportLineAngleError();
    RunIfLive();
    aboutDialog->exec();
    emit startUpFinished(true);
}

}  // namespace quarnex
