// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/work_area_session.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "editing/creation.h"
#include "editing/nudge.h"
#include "engine/run.h"
#include "render/redraw.h"

namespace quarnex {

WorkAreaSession::WorkAreaSession(WorkAreaState& state, RunTables& tables, Canvas& canvas,
                                 WorkAreaLatches& latches, SessionHost& host)
    : state_(state),
      tables_(tables),
      canvas_(canvas),
      latches_(latches),
      host_(host),
      history_(state) {}

void WorkAreaSession::ShowFirstTime() {
    PaintWorkAreaBlack();
    state_.scale = 1;
    state_.slowSteps = 100;
    StartNewHistory();
}

void WorkAreaSession::PaintWorkAreaBlack() {
    canvas_.SetPenMode(PenMode::kCopy);
    canvas_.SetBrushStyle(BrushStyle::kSolid);
    canvas_.SetBrushColor(0);
    canvas_.Rectangle(-1, -1, kWorkAreaWidth + 1, kWorkAreaHeight + 1);
    host_.PictureChanged();
}

void WorkAreaSession::ReDraw() {
    quarnex::ReDraw(state_, canvas_, latches_.lineAngle);
    host_.PictureChanged();
}

void WorkAreaSession::Run() {
    // The light of an earlier run is cleared first, so that a run again, slow
    // especially, is seen from its first piece. A run pressed in another's wait
    // traces over that run's light.
    if (!RunInProgress()) ReDraw();
    StartRun();
}

void WorkAreaSession::StartRun() {
    state_.armedTool = kNone;
    state_.runState = kRunning;
    host_.StopPaceTimer();
    waiting_ = false;
    runs_.push_back(std::make_unique<RunJob>(state_, tables_, canvas_, latches_.lineAngle, nullptr,
                                             runOptions_));
    AdvanceRuns();
}

void WorkAreaSession::ContinueRun() {
    if (!waiting_ || state_.runState == kPaused) return;
    waiting_ = false;
    if (state_.runState == kStopRequested) {
        EndRuns();
        return;
    }
    AdvanceRuns();
}

void WorkAreaSession::AdvanceRuns() {
    while (!runs_.empty()) {
        if (runs_.back()->Advance(host_) == RunJob::Progress::kWaiting) {
            host_.RefreshImage();
            const int pace = std::max(state_.slowSteps, 0);
            if (pace == 0 && !host_.TurnDue()) continue;
            BeginWait(pace);
            return;
        }
        runs_.pop_back();
        RunEnded();
    }
}

void WorkAreaSession::BeginWait(int ms) {
    waiting_ = true;
    waitLeftMs_ = ms;
    if (state_.runState == kPaused) return;
    waitEndMs_ = host_.NowMs() + ms;
    host_.StartPaceTimer(ms);
}

void WorkAreaSession::EndRuns() {
    host_.StopPaceTimer();
    waiting_ = false;
    while (!runs_.empty()) {
        runs_.pop_back();
        RunEnded();
    }
}

void WorkAreaSession::RunEnded() {
    // The run disarmed the creation tool; a kept one stays.
    if (keptTool_ != kNone) state_.armedTool = keptTool_;
    host_.PictureChanged();
    ReportLineAngleError();
    host_.RunEnded();
}

void WorkAreaSession::Stop() {
    state_.runState = kStopRequested;
    EndRuns();
}

void WorkAreaSession::Escape() {
    if (RunInProgress()) {
        Stop();
        return;
    }
    MouseOutcome out;
    if (!CancelCreation(state_, canvas_, latches_.lineAngle, out)) return;
    if (out.repainted) {
        host_.PictureChanged();
        RunIfLive();
    }
}

void WorkAreaSession::SetPaused(bool paused) {
    const bool wasPaused = state_.runState == kPaused;
    state_.runState = paused ? kPaused : kRunning;
    if (!waiting_ || paused == wasPaused) return;
    // The time paused is no part of the wait.
    if (paused) {
        waitLeftMs_ = std::max<std::int64_t>(waitEndMs_ - host_.NowMs(), 0);
        host_.StopPaceTimer();
    } else {
        waitEndMs_ = host_.NowMs() + waitLeftMs_;
        host_.StartPaceTimer(static_cast<int>(waitLeftMs_));
    }
}

void WorkAreaSession::StopWaitingRun() {
    if (!RunInProgress()) return;
    state_.runState = kStopRequested;
    EndRuns();
}

void WorkAreaSession::RunIfLive() {
    if (host_.LiveModeOn()) StartRun();
}

void WorkAreaSession::ShowNotice(const std::string& text) {
    host_.ShowPanel(kNoticePanel, text);
    noticeShown_ = true;
}

void WorkAreaSession::ClearNotice() {
    if (!noticeShown_) return;
    host_.ShowPanel(kNoticePanel, "");
    noticeShown_ = false;
}

void WorkAreaSession::ReportLineAngleError() {
    if (latches_.lineAngle.Take()) host_.ShowMessage("error");
}

void WorkAreaSession::ShowPanels(const MouseOutcome& out) {
    for (int i = 0; i < 3; ++i)
        if (out.panels[i]) host_.ShowPanel(i, *out.panels[i]);
    if (!out.panels[kNoticePanel]) return;
    if (out.panels[kNoticePanel]->empty())
        ClearNotice();
    else
        ShowNotice(*out.panels[kNoticePanel]);
}

GridPoint WorkAreaSession::Snapped(int x, int y) const {
    return state_.snapping ? SnapToGrid(FrameOf(state_), x, y) : GridPoint{x, y};
}

void WorkAreaSession::Press(MouseButton button, int x, int y, bool turn, bool free) {
    ClearNotice();
    state_.snapping = snapToGrid_ && !free;
    const GridPoint at = Snapped(x, y);
    const MouseOutcome out = MouseDown(state_, canvas_, latches_, button, at.x, at.y, turn);
    history_.NoteSelection(state_);
    ShowPanels(out);
    host_.PictureChanged();
    ReportLineAngleError();
    // A press that cleared the selection repainted the scene.
    if (out.repainted) RunIfLive();
    if (out.openPopup) host_.OpenPopupMenu();
}

void WorkAreaSession::Move(int x, int y) {
    const GridPoint at = Snapped(x, y);
    const MouseOutcome out = MouseMove(state_, canvas_, latches_, at.x, at.y, host_.LiveModeOn());
    ShowPanels(out);
    host_.PictureChanged();
    ReportLineAngleError();
    if (out.run) StartRun();
}

void WorkAreaSession::Release(int x, int y) {
    const GridPoint at = Snapped(x, y);
    const MouseOutcome out = MouseUp(state_, canvas_, latches_, at.x, at.y);
    state_.snapping = false;
    // The release disarmed the creation tool; a kept one is ready for the next.
    if (keptTool_ != kNone) state_.armedTool = keptTool_;
    // A release that repainted moved, reshaped or added an element, or placed
    // the origin.
    if (out.repainted) StopWaitingRun();
    ShowPanels(out);
    host_.PictureChanged();
    ReportLineAngleError();
    const bool answered = !out.editNewAnnotation || host_.EditNewAnnotation();
    // A release ends every drag, turn, reshape, creation and origin pick, in live mode
    // too.
    if (answered) ChangeCompleted();
    if (out.repainted) RunIfLive();
}

void WorkAreaSession::ChooseTool(int kind) {
    if (kind != keptTool_) keptTool_ = kNone;
    state_.armedTool = kind;
}

void WorkAreaSession::KeepToolArmed(int kind) {
    keptTool_ = kind;
    state_.armedTool = kind;
}

void WorkAreaSession::DropTool() {
    KeepToolArmed(kNone);
}

bool WorkAreaSession::Nudge(int dx, int dy) {
    if (!NudgeSelection(state_, dx, dy)) return false;
    StopWaitingRun();
    // Each nudge is complete here: one key, one change of the experiment; a series
    // of them is one step to undo.
    ChangeCompleted(kNudgeMergeKey);
    ReDraw();
    RunIfLive();
    return true;
}

LoadOutcome WorkAreaSession::Open(const std::function<LoadOutcome(WorkAreaState&)>& load) {
    ClearNotice();
    auto read = std::make_unique<WorkAreaState>(state_);
    LoadOutcome outcome = load(*read);
    if (!outcome.accepted()) return outcome;
    state_ = std::move(*read);
    // The opened experiment keeps its origin: a press after New's origin picking
    // selects or draws again.
    state_.activeTool = kToolIdle;
    // After taking the copy, whose run state is the one the wait started with.
    StopWaitingRun();
    StartNewHistory();
    ReDraw();
    RunIfLive();
    return outcome;
}

void WorkAreaSession::ChangeCompleted(const std::string& mergeKey) {
    if (history_.Commit(state_, mergeKey)) host_.HistoryChanged();
}

void WorkAreaSession::StartNewHistory() {
    history_.Reset(state_);
    host_.HistoryChanged();
}

void WorkAreaSession::Undo() {
    if (!history_.CanUndo()) return;
    StopWaitingRun();
    history_.Undo(state_);
    ShowHistoryStep();
}

void WorkAreaSession::Redo() {
    if (!history_.CanRedo()) return;
    StopWaitingRun();
    history_.Redo(state_);
    ShowHistoryStep();
}

void WorkAreaSession::ShowHistoryStep() {
    state_.activeTool = kToolIdle;
    state_.dragMode = kDragNone;
    ClearNotice();
    ReDraw();
    host_.HistoryChanged();
    RunIfLive();
}

}  // namespace quarnex
