// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/player_form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "mainwindow/product_settings.h"
#include "mainwindow/tool_icons.h"
#include "platform/dialog_host.h"
#include "platform/open_link.h"
#include "player/about_form.h"
#include "player/appended_experiment.h"
#include "player/own_size.h"

namespace quarnex {

// `Form11` gets this window as its Qt parent and is deleted with it. `widgetDialogs_` owns the
// default host, while `dialogs_` only points at the one in use; it is declared after
// `widgetDialogs_`, so the pointer it takes is already set.
PlayerForm::PlayerForm(QWidget* parent)
    : TForm1(parent),
      Form11(new TForm11(this)),
      widgetDialogs_(std::make_unique<WidgetDialogHost>(this)),
      dialogs_(widgetDialogs_.get()) {
    setWindowFlag(Qt::FramelessWindowHint);
    SpeedButton9 = NewSpeedButton(this, "SpeedButton9", ToolPicture::kHomePage, false);
    SpeedButton27 = NewSpeedButton(this, "SpeedButton27", ToolPicture::kMail, false);
    SpeedButton10 = NewSpeedButton(this, "SpeedButton10", ToolPicture::kExit, false);

    ToolBar1->addSeparator();
    ToolBar1->addWidget(SpeedButton1);
    ToolBar1->addSeparator();
    AddRunButtons(ToolBar1);
    ToolBar1->addSeparator();
    ToolBar1->addWidget(SpeedButton9);
    ToolBar1->addWidget(SpeedButton27);
    for (int i = 0; i < 3; ++i) ToolBar1->addSeparator();
    ToolBar1->addWidget(SpeedButton10);
    connect(SpeedButton1, &QToolButton::clicked, this, &PlayerForm::SpeedButton1Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &PlayerForm::SpeedButton9Click);
    connect(SpeedButton27, &QToolButton::clicked, this, &PlayerForm::SpeedButton27Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &PlayerForm::SpeedButton10Click);
    // The lambda reads `dialogs_` at each click, so a host given later through `SetDialogHost` is
    // used for these links too.
    connect(Form11, &TForm11::linkClicked, this,
            [this](const QUrl& address) { OpenLink(*dialogs_, address.toString().toStdString()); });

    // The work area sits under the tool bar as it is, without scrolling.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The player starts in live mode.
    SpeedButton30->setChecked(true);
    SpeedButton16->setChecked(false);
    // Comes last because it sets texts on the buttons made above. While the base constructor runs,
    // a virtual call cannot reach this override, so the player's own texts have to be set from
    // here.
    PlayerForm::RetranslateUi();
}

// Defined here, where `DialogHost` is a complete type; the header only forward-declares it, and
// the `unique_ptr` needs the full type to delete it.
PlayerForm::~PlayerForm() = default;

void PlayerForm::RetranslateUi() {
    // The base goes first so that the player's texts below replace any it sets on the same
    // widgets.
    TForm1::RetranslateUi();
    setWindowTitle(tr("Zorvath光学实验室 编译程序"));
    SpeedButton16->setToolTip(tr("慢速运行"));
    SpeedButton9->setToolTip(tr("访问《Zorvath光学实验室》主页"));
    SpeedButton27->setToolTip(tr("写信给《Zorvath光学实验室》开发人员"));
    SpeedButton10->setToolTip(tr("退出本实验"));
    StatusPanels[3]->setText(tr("本实验用《Zorvath光学实验室》制作 Zorvath 光学实验室开发组"));
}

void PlayerForm::SpeedButton1Click() {
    PropertiesCommand();
}

void PlayerForm::SpeedButton9Click() {
    OpenLink(*dialogs_, product::kHomePage);
}

void PlayerForm::SpeedButton27Click() {
    OpenLink(*dialogs_, std::string("mailto:") + product::kDevelopersMail);
}

void PlayerForm::SpeedButton10Click() {
    close();
}

void PlayerForm::LiveModeSwitchingOn() {
    // Modal: the call returns only once the about window has been closed.
    Form11->exec();
}

void PlayerForm::FormShow() {
    TForm1::FormShow();
    ReDraw();
    // Set before the load starts, so the name is there even when the experiment is refused.
    st_->fileName = kAppendedExperimentName;
    // Once the window is on the screen, so that the about window has it behind.
    QTimer::singleShot(0, this, &PlayerForm::StartUp);
}

void PlayerForm::StartUp() {
    // A refused experiment ends the start-up after its message, without the about window or a run.
    // Both paths emit `startUpFinished` exactly once, which the self-test waits for before it
    // writes its report.
    const LoadOutcome outcome = LoadAppendedExperiment(
        *st_, QCoreApplication::applicationFilePath().toStdString(), PlayerOwnSize());
    if (!outcome.accepted()) {
        // Whatever was read before a faulty line shows only at the next repaint.
        dialogs_->Message(outcome.message, outcome.detail);
        emit startUpFinished(false);
        return;
    }
    // The repaint precedes the error report because drawing an element along two coincident points
    // is what can raise the line angle error.
    ReDraw();
    ReportLineAngleError();
    RunIfLive();
    // Blocks until the about window is closed, so success is signalled only after that.
    Form11->exec();
    emit startUpFinished(true);
}

}  // namespace quarnex
