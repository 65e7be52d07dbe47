// SPDX-License-Identifier: GPL-3.0-or-later
// The main window both programs share: the work area with its bitmap, the run
// buttons, the status bar, and the model and run tables it owns.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "editing/work_area_latches.h"
#include "editing/work_area_session.h"
#include "engine/run_tables.h"
#include "mainwindow/work_area.h"
#include "model/work_area_state.h"
#include "platform/drawing_list.h"
#include "platform/tee_canvas.h"
#include "qt/image_canvas.h"

class QLabel;
class QScrollArea;
class QTimer;
class QAction;
class QToolBar;
class QToolButton;

namespace quarnex {

class PropertyDialogs;
class WorkArea;

class MainWindow : public QMainWindow, private SessionHost {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    WorkAreaState& state() { return *st_; }
    const QImage& bitmap() const { return bitmap_; }

    // Repaints the whole scene onto the work area's bitmap.
    void ReDraw();

    // The view of the work area (main_window_view.cpp): zoom about a point of the
    // work area (in its own coordinates; the scroll area keeps it where it is),
    // from 25 % to 800 %; in and out by a step; the largest scale that fits the
    // window; 100 %; smoothing (used whenever the scale is not 1) and bold lines.
    void ZoomTo(double scale, QPointF at);
    void ZoomBy(double steps);
    void ZoomToFit();
    void ZoomToActualSize();
    void SetSmoothChoice(bool on);
    void SetBold(bool on);
    void SetGrid(bool on);
    void SetSnap(bool on);
    bool SmoothChoice() const { return smoothChoice_; }
    bool Bold() const { return bold_; }
    // Full screen: the work area fills the screen at the largest scale that fits,
    // the bars hidden until the pointer reaches the top or bottom edge; again (or
    // Esc) gives the window back as it was.
    void ToggleFullScreen();
    bool InFullScreen() const { return fullScreen_.has_value(); }

    // The view's commands, with their keys on the window; the editor shows them
    // in its View menu.
    struct ViewActions {
        QAction* fullScreen;  // F11
        QAction* fit;
        QAction* actualSize;  // Ctrl+0
        QAction* zoomIn;      // Ctrl++
        QAction* zoomOut;     // Ctrl+-
        QAction* smooth;      // checked: smoothed whenever the scale is not 1
        QAction* bold;        // checked: bold strokes where smoothed
        QAction* grid;        // checked: the grid under the scene
        QAction* snap;        // checked: presses snap to the grid (Shift held: not)
    } viewActions{};

    // Tool-bar handlers of the run controls.
    void OnRun();       // run
    void OnStop();      // stop
    void OnPause();     // pause toggle
    void OnSlowRun();   // slow-run toggle
    void OnLiveMode();  // live-mode toggle

    // The properties command: the dialog of the selected element, or of the
    // experiment when nothing is selected.
    void PropertiesCommand();

    bool SlowRunOn() override;
    bool LiveModeOn() const override;
    bool RunInProgress() const { return session_->RunInProgress(); }

  protected:
    // The first showing: a black work area, scale 1, pace 100.
    virtual void OnFirstShow();
    // After the slow-run or live-mode button changed, by a click or by code.
    virtual void RunModesChanged() {}
    // Live mode is being switched on by its button, before slow run goes off.
    virtual void LiveModeSwitchingOn() {}
    // Asked when the window is about to close with no run in progress: false keeps
    // it open.
    virtual bool ConfirmClose() { return true; }

    // The work area's pointer events, fed to the editing rules.
    void OnWorkAreaPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnWorkAreaMove(int x, int y);
    void OnWorkAreaRelease(Qt::MouseButton button, int x, int y);
    void OnWorkAreaDoubleClick();
    // Whether a double click opens the selected element's properties (editor).
    virtual bool DoubleClickOpensProperties() const { return false; }
    // A release or a run may have cleared armedTool: the editor's tool box shows
    // the tool that is armed now.
    virtual void ShowArmedTool() {}
    // The picture was drawn on, so the experiment may have changed as well.
    virtual void PictureRedrawn() {}

    // The session's rules, for the programs' own commands (see WorkAreaSession).
    void PaintWorkAreaBlack() { session_->PaintWorkAreaBlack(); }
    void StopWaitingRun() { session_->StopWaitingRun(); }
    void RunIfLive() { session_->RunIfLive(); }
    void SetAngleLabels(bool on) { session_->SetAngleLabels(on); }
    void ShowNotice(const std::string& text) { session_->ShowNotice(text); }
    void ClearNotice() { session_->ClearNotice(); }
    void ReportLineAngleError() { session_->ReportLineAngleError(); }
    void ChangeCompleted(const std::string& mergeKey = {}) { session_->ChangeCompleted(mergeKey); }
    // Live, separator, run, stop, pause, slow: the run group of both tool bars.
    void AddRunButtons(QToolBar* toolBar);

    // Sets the texts the window shows in the interface's language; called once built
    // and again when the language changes. A program's window adds its own texts.
    virtual void RetranslateUi();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc leaves full screen.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    std::unique_ptr<WorkAreaState> st_;
    std::unique_ptr<RunTables> tables_;
    QImage bitmap_;
    std::unique_ptr<ImageCanvas> canvas_;
    // The calls the bitmap was drawn with since its last full repaint, kept while
    // the work area is shown smoothed; the session draws on both.
    DrawingList drawing_{kWorkAreaWidth, kWorkAreaHeight};
    TeeCanvas tee_{*canvas_, drawing_};
    // This window's own: no other window sees its line-angle error or double click.
    WorkAreaLatches latches_;
    std::unique_ptr<WorkAreaSession> session_;

    QToolBar* toolBar;
    QToolButton* propertiesButton;  // properties; each program places and binds it
    QToolButton* runButton;
    QToolButton* stopButton;
    QToolButton* pauseButton;
    QToolButton* slowRunButton;
    QToolButton* liveModeButton;
    QScrollArea* workAreaScroll;
    WorkArea* workArea;
    QLabel* statusPanels[4];

  private:
    // The element and experiment dialogs, created once with the window.
    void CreatePropertyDialogs();
    void RefreshImage() override;
    std::int64_t NowMs() override;
    void StartPaceTimer(int ms) override;
    void StopPaceTimer() override;
    void ShowPanel(int panel, const std::string& text) override;
    void PictureChanged() override;
    void ShowMessage(const std::string& text) override;
    void RunEnded() override;
    bool EditNewAnnotation() override;

    // Ctrl and the wheel zoom about the pointer, the middle button pans, and the
    // view's keys (F11, Ctrl++, Ctrl+-, Ctrl+0) belong to the window.
    void BindView();
    void RetranslateViewActions();
    static void RememberView(const char* key, bool on);
    // Applies the scale, smoothing and bold lines to the work area; smoothing
    // needs the drawing calls from a full repaint on.
    void ApplyView(double scale);
    // In full screen: the bars show while the pointer is at the top or bottom edge.
    void RevealBars(QPoint inWindow);
    bool eventFilter(QObject* watched, QEvent* event) override;

    PropertyDialogs* dialogs_ = nullptr;  // a child of the window
    bool smoothChoice_ = true;
    bool bold_ = false;
    // The window as it was before full screen: its scale and which bars showed.
    struct WindowedLook {
        double scale;
        bool maximized;
        std::vector<QWidget*> bars;
    };
    std::optional<WindowedLook> fullScreen_;
    QElapsedTimer clock_;
    QTimer* paceTimer_;  // the slow-run wait after each piece
    bool shown_ = false;
};

}  // namespace quarnex
