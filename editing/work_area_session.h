// SPDX-License-Identifier: GPL-3.0-or-later
// What the work area's window does with its run buttons and the pointer, without
// the window: slow runs that go on piece by piece as the window's timer allows,
// runs started in another's wait, commands that stop a waiting run,
// the light traced again after changes in live mode, the pointer rules with their
// status texts, and opening an experiment all or nothing. The desktop window and
// the browser edition both drive it; its host shows what it reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/clipboard.h"
#include "editing/history.h"
#include "editing/mouse.h"
#include "editing/property_edit.h"
#include "editing/work_area_latches.h"
#include "engine/run.h"
#include "engine/run_control.h"
#include "engine/run_tables.h"
#include "engine/user_grid.h"
#include "model/experiment_file.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

// The window around the session: its buttons' states, its status panels, its
// picture and the timer of slow runs. Its RunPace part says whether runs are slow.
class SessionHost : public RunPace {
  public:
    // Shows the work-area image as drawn so far.
    virtual void RefreshImage() = 0;
    // A monotonic clock in milliseconds.
    virtual std::int64_t NowMs() = 0;
    // Calls the session's ContinueRun once `ms` milliseconds have passed and the
    // events that came meanwhile are handled (0: as soon as the pending ones are);
    // replaces a timer started before.
    virtual void StartPaceTimer(int ms) = 0;
    virtual void StopPaceTimer() = 0;
    // A slow run at pace 0 hands the window its turn before the next piece only when
    // this says so; otherwise it goes on at once.
    virtual bool TurnDue() { return true; }
    // The live-mode button is down.
    virtual bool LiveModeOn() const = 0;
    // Status panel `panel` (0 to 3) shows `text` (UTF-8); empty clears it.
    virtual void ShowPanel(int panel, const std::string& text) = 0;
    // The canvas has been drawn on: the picture is to be shown again.
    virtual void PictureChanged() = 0;
    // A plain message box (UTF-8).
    virtual void ShowMessage(const std::string& text) = 0;
    // A run has ended (or been stopped); it may have disarmed the creation tool.
    virtual void RunEnded() {}
    // A right press: the editor opens its menu.
    virtual void OpenPopupMenu() {}
    // A release placed a new annotation: the editor asks for its text. True when
    // the question has been answered (a modal dialog); false when it stays open, and
    // the host completes the change once it is answered (EndProperties, or
    // DropNewNote and ChangeCompleted).
    virtual bool EditNewAnnotation() { return true; }
    // What can be undone or redone may have changed: the editor's items follow.
    virtual void HistoryChanged() {}
};

// The merge key of arrow-key nudges: consecutive ones are one step to undo.
inline constexpr char kNudgeMergeKey[] = "nudge";

class WorkAreaSession {
  public:
    // All five outlive the session.
    WorkAreaSession(WorkAreaState& state, RunTables& tables, Canvas& canvas,
                    WorkAreaLatches& latches, SessionHost& host);

    WorkAreaSession(const WorkAreaSession&) = delete;
    WorkAreaSession& operator=(const WorkAreaSession&) = delete;

    // The first showing of the window: a black work area, scale 1, pace 100.
    void ShowFirstTime();
    // Paints the whole work area black, leaving the pen in copy mode.
    void PaintWorkAreaBlack();
    // Repaints the whole scene.
    void ReDraw();

    // The run button: repaints the scene without light and traces every light ray.
    // A slow run returns after its first piece and goes on in ContinueRun. Pressed
    // in another's wait, it traces over the same tables and light first, and the run
    // below goes on once it has ended.
    void Run();
    // The pace timer has run out: the waiting run goes on (unless paused).
    void ContinueRun();
    // The stop button.
    void Stop();
    // The pause button went down (true) or up.
    void SetPaused(bool paused);
    bool RunInProgress() const { return !runs_.empty(); }
    // Runs from now on label every hit with its angles from the normal, or not.
    void SetAngleLabels(bool on) { runOptions_.angleLabels = on; }
    // Esc: stops a run in progress like the stop button, else cancels the creation
    // under way or the armed tool.
    void Escape();

    // A command is about to change or replace the experiment: every run waiting in a
    // slow-run wait stops, as the stop button stops it, so that no light of the old
    // experiment is drawn over the new picture. A run started afterwards runs as
    // usual.
    void StopWaitingRun();
    // After a repaint that followed a change of the experiment: in live mode the
    // light is traced again at once.
    void RunIfLive();

    // Status panel 3 tells about the last action until the next press on the work
    // area, New or Open.
    void ShowNotice(const std::string& text);
    void ClearNotice();
    // Shows "error" once if a direction of two coincident points was asked for
    // since the last check.
    void ReportLineAngleError();

    // The pointer on the work area, in whole pixels; `turn` is Ctrl held at the
    // press (see MouseDown). With snapping on, a press, its moves and its release
    // go to the nearest grid point and turns to whole steps of 5 degrees, unless
    // `free` (Shift held at the press) suspends snapping for that press.
    void Press(MouseButton button, int x, int y, bool turn = false, bool free = false);
    void Move(int x, int y);
    void Release(int x, int y);

    // The view's grid, drawn under the scene from the next repaint on, and
    // snapping to it.
    void SetGridShown(bool on) { state_.showGrid = on; }
    void SetSnapToGrid(bool on) { snapToGrid_ = on; }
    bool SnapToGridOn() const { return snapToGrid_; }

    // The creation tools. A click arms `kind` for one element, as the tool bar's
    // choice; a double click keeps it armed after each element and each run until
    // the pointer tool (kind 0) is chosen or the tool is dropped (Esc). Clicking
    // the kept tool again leaves it kept.
    void ChooseTool(int kind);
    void KeepToolArmed(int kind);
    void DropTool();
    // The tool kept armed; kNone when none is.
    int KeptTool() const { return keptTool_; }

    // An arrow key: the selection moves by (dx, dy) pixels and is repainted (and
    // run in live mode). False when there was nothing to move (see NudgeSelection).
    bool Nudge(int dx, int dy);

    // Open: `load` reads an experiment into a copy of the state (starting as the
    // state is); only an accepted one replaces the experiment, which is then
    // repainted (and run in live mode), and ends the origin picking that New started.
    // A refused one leaves everything as it was.
    LoadOutcome Open(const std::function<LoadOutcome(WorkAreaState&)>& load);

    // Every command that changes the experiment calls this once the change is
    // complete (see History::Commit); a release of the pointer and Open do so here.
    // Consecutive changes with the same non-empty `mergeKey` undo as one step.
    void ChangeCompleted(const std::string& mergeKey = {});
    // New: the experiment just emptied starts a history of its own.
    void StartNewHistory();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // Undo and redo: a waiting run stops, a drag or creation in progress ends, the
    // experiment and the selection of the step before (after) come back, and the
    // scene is repainted (and run in live mode). Nothing happens when there is no
    // such step.
    void Undo();
    void Redo();

    // The editor's commands on the experiment (the desktop's window and the page
    // show the picture and their own controls afterwards). Copy: the selection into
    // the clipboard.
    void Copy();
    // Paste at the pointer: a waiting run stops, the notice clears, and the change
    // is completed (and run in live mode); a full table shows its notice instead.
    PasteResult Paste();
    // Delete the selection, as Paste completes its change; false without one.
    bool Delete();
    // New: a waiting run stops, the work area goes black for picking the origin
    // (the next moves draw a grey crosshair with exclusive-or), the file name and
    // the experiment are emptied and a history of its own starts.
    void StartNew();
    // The properties command: the dialog's fields of the selection or of the
    // experiment ("error" shown once for a segment without direction).
    PropertyEdit BeginProperties();
    // After the dialog: `edited` (nothing when cancelled) is written back unless
    // it equals `shown`, the scene repainted, the change completed (and run in live
    // mode); true when it was written. No drag or creation outlives the dialog.
    bool EndProperties(const PropertyEdit& shown, const PropertyEdit* edited);
    // A new note whose text was not given leaves again; false when none is selected.
    bool DropNewNote();

  private:
    // Traces the newest run on until it waits or ends, then the runs below it.
    // Traces over the picture as it stands (live runs follow their own repaint).
    void StartRun();
    void AdvanceRuns();
    // The wait of `ms` after a slow run's piece; held while paused.
    void BeginWait(int ms);
    // Ends every run, newest first, as each would end.
    void EndRuns();
    void RunEnded();
    // Carries a pointer rule's new status texts to the panels.
    void ShowPanels(const MouseOutcome& out);
    // Repaints after Undo or Redo moved the history.
    void ShowHistoryStep();

    WorkAreaState& state_;
    RunTables& tables_;
    Canvas& canvas_;
    WorkAreaLatches& latches_;
    SessionHost& host_;
    RunOptions runOptions_;
    // The runs in progress, the newest last: only it traces; the others wait below it.
    std::vector<std::unique_ptr<RunJob>> runs_;
    bool waiting_ = false;  // the newest run waits for the pace timer
    // Of the wait: when it ends, and while paused, how much of it is left.
    std::int64_t waitEndMs_ = 0;
    std::int64_t waitLeftMs_ = 0;
    bool noticeShown_ = false;
    // Where a pointer position goes: to the grid while the press under way snaps.
    GridPoint Snapped(int x, int y) const;

    History history_;
    int keptTool_ = kNone;
    bool snapToGrid_ = false;
};

}  // namespace quarnex
