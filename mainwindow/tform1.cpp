// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tform1.h"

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
#include "platform/message_box.h"

namespace quarnex {
namespace {

// Minimum widths in pixels; the last panel also takes the spare width of the status bar.
constexpr int kStatusPanelWidths[4] = {50, 50, 150, 50};

}  // namespace

// The session is built from the dereferenced state, tables and canvas, so those members have to be
// constructed before it. The canvas paints into bitmap_, and Image1 gets a pointer to the same
// image, so what is drawn through the canvas is what the work area has to show.
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      st_(std::make_unique<TForm1State>()),
      tables_(std::make_unique<RunTables>()),
      bitmap_(NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight))),
      canvas_(std::make_unique<ImageCanvas>(&bitmap_)),
      session_(std::make_unique<WorkAreaSession>(*st_, *tables_, *canvas_, latches_,
                                                 static_cast<SessionHost&>(*this))) {
    setWindowIcon(ProgramIcon());
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    addToolBar(ToolBar1);

    // The last argument is true for pause, slow and live, the buttons whose checked state is read
    // later; the others only act on a click.
    SpeedButton1 = NewSpeedButton(this, "SpeedButton1", ToolPicture::kProperties, false);
    SpeedButton8 = NewSpeedButton(this, "SpeedButton8", ToolPicture::kRun, false);
    SpeedButton20 = NewSpeedButton(this, "SpeedButton20", ToolPicture::kStop, false);
    SpeedButton29 = NewSpeedButton(this, "SpeedButton29", ToolPicture::kPause, true);
    SpeedButton16 = NewSpeedButton(this, "SpeedButton16", ToolPicture::kSlow, true);
    SpeedButton30 = NewSpeedButton(this, "SpeedButton30", ToolPicture::kLive, true);
    connect(SpeedButton8, &QToolButton::clicked, this, &TForm1::SpeedButton8Click);
    connect(SpeedButton20, &QToolButton::clicked, this, &TForm1::SpeedButton20Click);
    connect(SpeedButton29, &QToolButton::clicked, this, &TForm1::SpeedButton29Click);
    connect(SpeedButton16, &QToolButton::clicked, this, &TForm1::SpeedButton16Click);
    connect(SpeedButton30, &QToolButton::clicked, this, &TForm1::SpeedButton30Click);

    Image1 = new WorkArea(&bitmap_);
    Image1->setObjectName("Image1");
    connect(Image1, &WorkArea::pressed, this, &TForm1::Image1MouseDown);
    connect(Image1, &WorkArea::moved, this, &TForm1::Image1MouseMove);
    connect(Image1, &WorkArea::released, this, &TForm1::Image1MouseUp);
    connect(Image1, &WorkArea::doubleClicked, this, &TForm1::Image1DblClick);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    // The scroll area takes ownership of Image1, which was created without a parent.
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    setCentralWidget(ScrollBox1);

    QStatusBar* StatusBar1 = statusBar();
    StatusBar1->setObjectName("StatusBar1");
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(StatusBar1);
        StatusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanels[i]->setMinimumWidth(kStatusPanelWidths[i]);
        StatusBar1->addWidget(StatusPanels[i], i == 3 ? 1 : 0);
    }
    CreatePropertyDialogs();
    // Needs the buttons created above. The qualified name stays with this class's version, since
    // no derived part exists yet while this constructor runs.
    TForm1::RetranslateUi();

    // NowMs() reads this clock, whose elapsed time is undefined until it has been started.
    clock_.start();
    paceWakeUp_ = new QTimer(this);
    paceWakeUp_->setSingleShot(true);
    // Qt's default coarse timer may be about 5% off, which would show in the pace of a slow run.
    paceWakeUp_->setTimerType(Qt::PreciseTimer);
}

TForm1::~TForm1() = default;

void TForm1::AddRunButtons(QToolBar* toolBar) {
    toolBar->addWidget(SpeedButton30);
    toolBar->addSeparator();
    for (QToolButton* b : {SpeedButton8, SpeedButton20, SpeedButton29, SpeedButton16})
        toolBar->addWidget(b);
}

// Qt sends a show event each time the window is shown again, so shown_ lets FormShow() run for the
// first one only. It is set before the call, so that a show event arriving inside FormShow() does
// not start it again.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TForm1::FormShow() {
    session_->ShowFirstTime();
}

void TForm1::ReDraw() {
    session_->ReDraw();
}

void TForm1::SpeedButton8Click() {
    session_->Run();
}

void TForm1::RunEnded() {
    ShowArmedTool();
    // A close asked for during a slow-run wait happens once the run has ended.
    if (!RunInProgress() && closeAfterRun_) close();
}

void TForm1::SpeedButton20Click() {
    session_->Stop();
}

void TForm1::SpeedButton29Click() {
    session_->SetPaused(SpeedButton29->isChecked());
}

// Slow and live exclude each other: switching one on releases the other. setChecked() does not
// emit clicked, so the other button's handler is not called and RunModesChanged() is reached once
// per click.
void TForm1::SpeedButton16Click() {
    if (SpeedButton16->isChecked()) SpeedButton30->setChecked(false);
    RunModesChanged();
}

void TForm1::SpeedButton30Click() {
    if (SpeedButton30->isChecked()) {
        // Called while the slow button may still be down, so SlowRunOn() can still be true inside
        // it.
        LiveModeSwitchingOn();
        SpeedButton16->setChecked(false);
    }
    RunModesChanged();
}

bool TForm1::SlowRunOn() {
    return SpeedButton16->isChecked();
}

bool TForm1::LiveModeOn() const {
    return SpeedButton30->isChecked();
}

std::int64_t TForm1::NowMs() {
    return clock_.elapsed();
}

// A wait of 0 handles what is pending and returns at once, a positive one sleeps at most about
// that long, and a negative one sleeps until some event comes, since no timer is started.
void TForm1::ProcessEvents(int maxWaitMs) {
    if (maxWaitMs == 0) {
        QCoreApplication::processEvents();
        return;
    }
    // The wake-up timer's own event ends the sleep at the deadline; any other
    // event (a click on pause or stop) ends it earlier.
    if (maxWaitMs > 0) paceWakeUp_->start(maxWaitMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Cancels a wake-up still due when another event ended the sleep: after a click 50 ms into a
    // 200 ms wait, it would otherwise fire 150 ms later and could end an unlimited wait.
    paceWakeUp_->stop();
}

void TForm1::RefreshImage() {
    Image1->Refresh();
}

void TForm1::ShowPanel(int panel, const std::string& text) {
    // The index is used unchecked, so panel must be 0 to 3.
    StatusPanels[panel]->setText(QString::fromStdString(text));
}

void TForm1::PictureChanged() {
    // update() only requests a repaint; several changes before control returns to the event loop
    // are painted together.
    Image1->update();
    PictureRedrawn();
}

void TForm1::ShowMessage(const std::string& text) {
    // Without the namespace the name would find this member function, which hides the free one.
    quarnex::ShowMessage(this, text);
}

void TForm1::RetranslateUi() {
    SpeedButton1->setToolTip(tr("属性"));
    SpeedButton8->setToolTip(tr("运行"));
    SpeedButton20->setToolTip(tr("停止"));
    SpeedButton29->setToolTip(tr("暂停"));
    SpeedButton16->setToolTip(tr("慢速"));
    SpeedButton30->setToolTip(tr("动态运行"));
}

void TForm1::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed; the tool tips are then looked
    // up anew.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (RunInProgress()) {
        // The run is inside its wait, below this call: let it end first.
        StopWaitingRun();
        closeAfterRun_ = true;
        event->ignore();
        return;
    }
    // Forgets an earlier deferred close, so that if FormClose() refuses, the end of a later run
    // does not close the window.
    closeAfterRun_ = false;
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace quarnex
