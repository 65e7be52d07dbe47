// SPDX-License-Identifier: GPL-3.0-or-later
// The view of the work area: zoom and pan in the scroll area, smoothing, bold lines
// and full screen. The experiment, its file and every rule of the pointer stay in
// work-area pixels; only the view maps them to the screen.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "mainwindow/main_window.h"
#include "product/product_settings.h"

namespace quarnex {
namespace {

constexpr double kLeastScale = 0.25;
constexpr double kMostScale = 8;
// One zoom step: a wheel notch or zoom in.
constexpr double kZoomStep = 1.25;
// How near the top or bottom edge, in screen pixels, the pointer shows the bars in
// full screen.
constexpr int kEdge = 4;
// The view's settings, kept for the next start.
constexpr char kSmoothKey[] = "view/smooth";
constexpr char kBoldKey[] = "view/bold";
constexpr char kGridKey[] = "view/grid";
constexpr char kSnapKey[] = "view/snap";

}  // namespace

void MainWindow::BindView() {
    connect(workArea, &WorkArea::zoomWheeled, this, [this](double steps, QPointF at) {
        ZoomTo(workArea->View().scale * std::pow(kZoomStep, steps), at);
    });
    connect(workArea, &WorkArea::panned, this, [this](QPoint by) {
        QScrollBar* h = workAreaScroll->horizontalScrollBar();
        QScrollBar* v = workAreaScroll->verticalScrollBar();
        h->setValue(h->value() - by.x());
        v->setValue(v->value() - by.y());
    });
    workArea->installEventFilter(this);
    workAreaScroll->viewport()->installEventFilter(this);
    // Space held anywhere in the window lets the left button pan.
    qApp->installEventFilter(this);
    auto action = [this](const char* name, const QList<QKeySequence>& keys, auto command) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, command);
        addAction(a);
        return a;
    };
    viewActions.fullScreen =
        action("fullScreenAction", {QKeySequence(Qt::Key_F11)}, [this] { ToggleFullScreen(); });
    viewActions.fit = action("fitAction", {}, [this] { ZoomToFit(); });
    viewActions.actualSize = action("actualSizeAction", {QKeySequence(Qt::CTRL | Qt::Key_0)},
                                    [this] { ZoomToActualSize(); });
    viewActions.zoomIn =
        action("zoomInAction",
               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
               [this] { ZoomBy(1); });
    viewActions.zoomOut =
        action("zoomOutAction", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { ZoomBy(-1); });
    viewActions.smooth = action("smoothAction", {}, [this](bool on) { SetSmoothChoice(on); });
    viewActions.smooth->setCheckable(true);
    viewActions.smooth->setChecked(smoothChoice_);
    viewActions.bold = action("boldAction", {}, [this](bool on) { SetBold(on); });
    viewActions.bold->setCheckable(true);
    viewActions.grid = action("gridAction", {}, [this](bool on) { SetGrid(on); });
    viewActions.grid->setCheckable(true);
    viewActions.snap = action("snapAction", {}, [this](bool on) { SetSnap(on); });
    viewActions.snap->setCheckable(true);

    // The view's settings as they were left.
    const QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    smoothChoice_ = settings.value(kSmoothKey, true).toBool();
    bold_ = settings.value(kBoldKey, false).toBool();
    viewActions.smooth->setChecked(smoothChoice_);
    viewActions.bold->setChecked(bold_);
    viewActions.grid->setChecked(settings.value(kGridKey, false).toBool());
    viewActions.snap->setChecked(settings.value(kSnapKey, false).toBool());
    session_->SetGridShown(viewActions.grid->isChecked());
    session_->SetSnapToGrid(viewActions.snap->isChecked());
}

void MainWindow::RememberView(const char* key, bool on) {
    QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    settings.setValue(key, on);
}

void MainWindow::SetGrid(bool on) {
    session_->SetGridShown(on);
    RememberView(kGridKey, on);
    StopWaitingRun();
    ReDraw();
    RunIfLive();
}

void MainWindow::SetSnap(bool on) {
    session_->SetSnapToGrid(on);
    RememberView(kSnapKey, on);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && fullScreen_) {
        ToggleFullScreen();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::RetranslateViewActions() {
    viewActions.fullScreen->setText(tr("全屏"));
    viewActions.fit->setText(tr("适合窗口"));
    viewActions.actualSize->setText(tr("100%"));
    viewActions.zoomIn->setText(tr("放大"));
    viewActions.zoomOut->setText(tr("缩小"));
    viewActions.smooth->setText(tr("平滑显示"));
    viewActions.bold->setText(tr("粗线"));
    viewActions.grid->setText(tr("网格"));
    viewActions.snap->setText(tr("对齐网格"));
}

void MainWindow::ApplyView(double scale) {
    const bool smooth = smoothChoice_ && scale != 1;
    const bool recording = tee_.SecondOn();
    tee_.SetSecondOn(smooth);
    workArea->SetView(WorkAreaView{scale, smooth, bold_});
    // The smooth view draws the calls of a full repaint on: the scene is painted
    // again (and run again in live mode).
    if (smooth && !recording) {
        drawing_.Clear();
        StopWaitingRun();
        ReDraw();
        RunIfLive();
    }
}

void MainWindow::ZoomTo(double scale, QPointF at) {
    const double old = workArea->View().scale;
    scale = std::clamp(scale, kLeastScale, kMostScale);
    if (scale == old) return;
    QScrollBar* h = workAreaScroll->horizontalScrollBar();
    QScrollBar* v = workAreaScroll->verticalScrollBar();
    // Where the point is in the viewport now, and which work-area pixel it shows.
    const QPointF inView(at.x() - h->value(), at.y() - v->value());
    const QPointF picture = at / old;
    ApplyView(scale);
    h->setValue(qRound(picture.x() * scale - inView.x()));
    v->setValue(qRound(picture.y() * scale - inView.y()));
}

void MainWindow::ZoomBy(double steps) {
    // About the middle of what the viewport shows.
    const QSize view = workAreaScroll->viewport()->size();
    const QPointF middle(workAreaScroll->horizontalScrollBar()->value() + view.width() / 2.0,
                         workAreaScroll->verticalScrollBar()->value() + view.height() / 2.0);
    ZoomTo(workArea->View().scale * std::pow(kZoomStep, steps), middle);
}

void MainWindow::ZoomToFit() {
    const QSize view = workAreaScroll->viewport()->size();
    const double fit = std::min(static_cast<double>(view.width()) / kWorkAreaWidth,
                                static_cast<double>(view.height()) / kWorkAreaHeight);
    ApplyView(std::clamp(fit, kLeastScale, kMostScale));
}

void MainWindow::ZoomToActualSize() {
    ApplyView(1);
}

void MainWindow::SetSmoothChoice(bool on) {
    smoothChoice_ = on;
    RememberView(kSmoothKey, on);
    ApplyView(workArea->View().scale);
}

void MainWindow::SetBold(bool on) {
    bold_ = on;
    RememberView(kBoldKey, on);
    ApplyView(workArea->View().scale);
}

void MainWindow::ToggleFullScreen() {
    if (fullScreen_) {
        const WindowedLook look = *fullScreen_;
        fullScreen_.reset();
        for (QWidget* bar : look.bars) bar->show();
        workAreaScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (look.maximized) {
            showMaximized();
        } else {
            showNormal();
        }
        ApplyView(look.scale);
        return;
    }
    WindowedLook look{workArea->View().scale, isMaximized(), {}};
    for (QWidget* bar : findChildren<QToolBar*>()) {
        if (bar->isVisible()) look.bars.push_back(bar);
    }
    if (menuBar()->isVisible()) look.bars.push_back(menuBar());
    if (statusBar()->isVisible()) look.bars.push_back(statusBar());
    // A hidden menu bar's keys would stop working: they belong to the window too.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) addActions(menu->actions());
    for (QWidget* bar : look.bars) bar->hide();
    fullScreen_ = look;
    workAreaScroll->setAlignment(Qt::AlignCenter);
    showFullScreen();
    // The screen's size, not the window's as it was a moment ago.
    const QSize screen = this->screen()->size();
    ApplyView(std::clamp(std::min(static_cast<double>(screen.width()) / kWorkAreaWidth,
                                  static_cast<double>(screen.height()) / kWorkAreaHeight),
                         kLeastScale, kMostScale));
}

void MainWindow::RevealBars(QPoint inWindow) {
    if (!fullScreen_) return;
    const bool top = inWindow.y() < kEdge;
    const bool bottom = inWindow.y() >= height() - kEdge;
    for (QWidget* bar : fullScreen_->bars) {
        const bool atBottom = bar == statusBar();
        const bool wanted = atBottom ? bottom : top;
        // A bar shown stays while the pointer is over it.
        if (bar->isVisible() && bar->geometry().contains(inWindow)) continue;
        bar->setVisible(wanted);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat() && isActiveWindow())
            workArea->SetSpaceHeld(event->type() == QEvent::KeyPress);
    }
    if (fullScreen_ && event->type() == QEvent::MouseMove) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            RevealBars(mapFromGlobal(
                widget->mapToGlobal(static_cast<QMouseEvent*>(event)->position().toPoint())));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quarnex
