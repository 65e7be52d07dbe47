// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "engine/geometry.h"
#include "mainwindow/program_icon.h"
#include "mainwindow/tool_icons.h"
#include "mainwindow/work_area.h"
#include "qt/message_box.h"

namespace quarnex {
namespace {

// Builds the window, its tool buttons, the scrolled work area and the status panels, and passes
// work between them and the session. Button clicks go into the session, which is given this window
// as its SessionHost and comes back through it for time, the pace timer, panel texts, repaints and
// messages. A slow run thus loops through both: the session asks for a wait, the timer fires, and
// the session continues. The drawing surface, model and run tables belong to the window and must
// exist before the session does.
constexpr int kStatusPanelWidths[4] = {50, 50, 150, 50};

}  // namespace

// Members are initialised in the order the header declares them, so bitmap_ exists before canvas_
// takes its address, and canvas_ and drawing_ before tee_ joins them. session_ takes references to
// several of these and has to stay declared after them.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      st_(std::make_unique<WorkAreaState>()),
      tables_(std::make_unique<RunTables>()),
      bitmap_(NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight))),
      canvas_(std::make_unique<ImageCanvas>(&bitmap_)),
      session_(std::make_unique<WorkAreaSession>(*st_, *tables_, tee_, latches_,
                                                 static_cast<SessionHost&>(*this))) {
    setWindowIcon(ProgramIcon());
    toolBar = new QToolBar(this);
    toolBar->setObjectName("toolBar");
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(20, 20));
    addToolBar(toolBar);

    propertiesButton = NewSpeedButton(this, "propertiesButton", ToolPicture::kProperties, false);
    runButton = NewSpeedButton(this, "runButton", ToolPicture::kRun, false);
    stopButton = NewSpeedButton(this, "stopButton", ToolPicture::kStop, false);
    pauseButton = NewSpeedButton(this, "pauseButton", ToolPicture::kPause, true);
    slowRunButton = NewSpeedButton(this, "slowRunButton", ToolPicture::kSlow, true);
    liveModeButton = NewSpeedButton(this, "liveModeButton", ToolPicture::kLive, true);
    connect(runButton, &QToolButton::clicked, this, &MainWindow::OnRun);
    connect(stopButton, &QToolButton::clicked, this, &MainWindow::OnStop);
    connect(pauseButton, &QToolButton::clicked, this, &MainWindow::OnPause);
    connect(slowRunButton, &QToolButton::clicked, this, &MainWindow::OnSlowRun);
    connect(liveModeButton, &QToolButton::clicked, this, &MainWindow::OnLiveMode);

    workArea = new WorkArea(&bitmap_, &drawing_);
    workArea->setObjectName("workArea");
    connect(workArea, &WorkArea::pressed, this, &MainWindow::OnWorkAreaPress);
    connect(workArea, &WorkArea::moved, this, &MainWindow::OnWorkAreaMove);
    connect(workArea, &WorkArea::released, this, &MainWindow::OnWorkAreaRelease);
    connect(workArea, &WorkArea::doubleClicked, this, &MainWindow::OnWorkAreaDoubleClick);
    workAreaScroll = new QScrollArea(this);
    workAreaScroll->setObjectName("workAreaScroll");
    workAreaScroll->setWidget(workArea);
    workAreaScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    workAreaScroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(workAreaScroll);
    // Needs workArea, its scroll area and session_ in place, and creates the view actions whose
    // texts RetranslateUi sets below.
    BindView();

    QStatusBar* bar = statusBar();
    bar->setObjectName("statusBar");
    for (int i = 0; i < kStatusPanelCount; ++i) {
        statusPanels[i] = new QLabel(bar);
        statusPanels[i]->setObjectName(kStatusPanelNames[i]);
        statusPanels[i]->setMinimumWidth(kStatusPanelWidths[i]);
        // Only the notice panel has a stretch factor, so it takes the spare width while the others
        // stay near their minimum.
        bar->addWidget(statusPanels[i], i == kNoticePanel ? 1 : 0);
    }
    CreatePropertyDialogs();
    // Qualified because a derived window's override cannot run while this base is still being
    // constructed.
    MainWindow::RetranslateUi();

    // NowMs reads this clock, and elapsed() is meaningful only after start().
    clock_.start();
    paceTimer_ = new QTimer(this);
    // One wait gives one ContinueRun; a further piece needs another StartPaceTimer.
    paceTimer_->setSingleShot(true);
    paceTimer_->setTimerType(Qt::PreciseTimer);
    connect(paceTimer_, &QTimer::timeout, this, [this] { session_->ContinueRun(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::AddRunButtons(QToolBar* bar) {
    bar->addWidget(liveModeButton);
    bar->addSeparator();
    for (QToolButton* b : {runButton, stopButton, pauseButton, slowRunButton}) bar->addWidget(b);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event after each hide as well, and the first-time setup must not repeat.
    if (shown_) return;
    shown_ = true;
    OnFirstShow();
}

void MainWindow::OnFirstShow() {
    session_->ShowFirstTime();
}

void MainWindow::ReDraw() {
    session_->ReDraw();
}

void MainWindow::OnRun() {
    session_->Run();
}

void MainWindow::RunEnded() {
    ShowArmedTool();
}

void MainWindow::OnStop() {
    session_->Stop();
}

void MainWindow::OnPause() {
    // Qt flips a checkable button before it emits clicked, so this is already the new state.
    session_->SetPaused(pauseButton->isChecked());
}

void MainWindow::OnSlowRun() {
    // Slow run and live mode exclude each other. setChecked does not emit clicked, so the other
    // handler stays out and RunModesChanged is called once.
    if (slowRunButton->isChecked()) liveModeButton->setChecked(false);
    RunModesChanged();
}

void MainWindow::OnLiveMode() {
    if (liveModeButton->isChecked()) {
        // Called before slow run is unchecked, so an override can still read SlowRunOn() as it
        // was.
        LiveModeSwitchingOn();
        slowRunButton->setChecked(false);
    }
    RunModesChanged();
}

bool MainWindow::SlowRunOn() {
    return slowRunButton->isChecked();
}

bool MainWindow::LiveModeOn() const {
    return liveModeButton->isChecked();
}

std::int64_t MainWindow::NowMs() {
    return clock_.elapsed();
}

void MainWindow::StartPaceTimer(int ms) {
    // Starting a timer that is already running restarts its wait, so two never overlap.
    paceTimer_->start(ms);
}

void MainWindow::StopPaceTimer() {
    paceTimer_->stop();
}

void MainWindow::RefreshImage() {
    workArea->Refresh();
}

void MainWindow::ShowPanel(int panel, const std::string& text) {
    // The panel number indexes the array directly and must be from 0 to 3.
    statusPanels[panel]->setText(QString::fromStdString(text));
}

void MainWindow::PictureChanged() {
    workArea->update();
    PictureRedrawn();
}

void MainWindow::ShowMessage(const std::string& text) {
    // The namespace is spelled out because the member of the same name hides the free function.
    quarnex::ShowMessage(this, text);
}

void MainWindow::RetranslateUi() {
    propertiesButton->setToolTip(tr("属性"));
    runButton->setToolTip(tr("运行"));
    stopButton->setToolTip(tr("停止"));
    pauseButton->setToolTip(tr("暂停"));
    slowRunButton->setToolTip(tr("慢速"));
    liveModeButton->setToolTip(tr("动态运行"));
    RetranslateViewActions();
}

// A notice shown in the language before goes: the next action shows its own.
void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // A virtual call, so a derived window's own texts are renewed too.
        RetranslateUi();
        ClearNotice();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A slow run in its wait ends before the question, as a stop would end it.
    StopWaitingRun();
    if (!ConfirmClose()) {
        // Ignoring the event is what keeps a Qt window open; the early return keeps the base
        // handler from seeing it.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace quarnex
