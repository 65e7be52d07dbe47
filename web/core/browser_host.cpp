// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/browser_host.h"

#include <emscripten.h>

#include <utility>

#include "editing/double_click.h"
#include "editing/popup_states.h"
#include "editing/touch_target.h"
#include "platform/files.h"
#include "platform/interface_text.h"

namespace quarnex::web {
namespace {

// A run at pace 0 waits for nothing, but still hands the browser its turn this
// often, so that the page stays alive and a click on stop comes through.
constexpr std::int64_t kMostMsWithoutTurn = 10;

// The JavaScript inside EM_JS is no C++ for clang-format.
// clang-format off
// The page's script: Module.quarnexPage (see page/core_bridge.js).
EM_JS(void, qx_show_panel, (int panel, const char* text),
      { Module.quarnexPage.showPanel(panel, UTF8ToString(text)); });
// UTF8ToString copies each text into a JavaScript string before the page gets it, so the C strings
// need to live only for the call.
EM_JS(void, qx_show_message, (const char* text, const char* detail),
      { Module.quarnexPage.showMessage(UTF8ToString(text), UTF8ToString(detail)); });
EM_JS(void, qx_opened, (int accepted), { Module.quarnexPage.opened(accepted !== 0); });
EM_JS(void, qx_show_picture, (), { Module.quarnexPage.showPicture(); });
// Calls qx_continue_run after `ms` milliseconds, or with 0 as soon as the browser has
// had its turn; replaces the timer started before.
EM_JS(void, qx_start_pace_timer, (int ms), { Module.quarnexPage.startPaceTimer(ms); });
EM_JS(void, qx_stop_pace_timer, (), { Module.quarnexPage.stopPaceTimer(); });
// The editor's: the work area's menu with its entries' states, the dialog of the note
// just placed, the properties of the selection, and what the tool box and the undo
// buttons show.
EM_JS(void, qx_open_menu, (int copy, int paste, int remove),
      { Module.quarnexPage.openMenu(copy !== 0, paste !== 0, remove !== 0); });
EM_JS(void, qx_edit_new_note, (), { Module.quarnexPage.editNewNote(); });
EM_JS(void, qx_open_properties, (), { Module.quarnexPage.openProperties(); });
EM_JS(void, qx_editor_changed, (), { Module.quarnexPage.editorChanged(); });
EM_JS(void, qx_run_ended, (), { Module.quarnexPage.runEnded(); });

// clang-format on

}  // namespace

// Each event leaves the queue before it is handled. TurnDue takes a non-empty queue as a waiting
// event, so a run started from here would otherwise count its own event as one.
void BrowserHost::HandleEvents() {
    while (!queue_.empty()) {
        const Event event = std::move(queue_.front());
        queue_.pop_front();
        Handle(event);
    }
}

// What `a` to `d` mean depends on the kind: a press or release has its point in `b` and `c`, while
// a move or a touch turn has it in `a` and `b`.
void BrowserHost::Handle(const Event& event) {
    switch (event.kind) {
        case EventKind::kPress:
            // Clears any shift left by a touch, so that the mouse's moves and release use the
            // pointer's own point. The two lowest bits of `d` are separate flags: 3 sets both, 2
            // only the second.
            touchShift_ = {};
            session_->Press(static_cast<MouseButton>(event.a), event.b, event.c, (event.d & 1) != 0,
                            (event.d & 2) != 0);
            break;
        case EventKind::kTouchPress:
            // The shift is worked out once, at the press, and added to every later point, so the
            // drag keeps its distance from the finger. With a shift of (3, -2), a touch at (100,
            // 50) presses at (103, 48), and a move to (110, 50) arrives as (113, 48).
            touchShift_ = TouchTarget(*state_, event.b, event.c, event.d);
            session_->Press(static_cast<MouseButton>(event.a), event.b + touchShift_.dx,
                            event.c + touchShift_.dy);
            break;
        case EventKind::kTouchTurn:
            touchShift_ = TouchTarget(*state_, event.a, event.b, event.c);
            session_->Press(MouseButton::kLeft, event.a + touchShift_.dx, event.b + touchShift_.dy,
                            true);
            break;
        case EventKind::kMove:
            session_->Move(event.a + touchShift_.dx, event.b + touchShift_.dy);
            break;
        case EventKind::kRelease:
            // The release still needs the shift, or the drag would end at a different offset from
            // its moves; only then is it cleared.
            session_->Release(event.b + touchShift_.dx, event.c + touchShift_.dy);
            touchShift_ = {};
            qx_editor_changed();
            break;
        case EventKind::kRun: session_->Run(); break;
        case EventKind::kStop: session_->Stop(); break;
        case EventKind::kPause: session_->SetPaused(event.a != 0); break;
        // Only stored here; the session reads both through SlowRunOn and LiveModeOn.
        case EventKind::kModes:
            slowRun_ = event.a != 0;
            liveMode_ = event.b != 0;
            break;
        case EventKind::kOpen: {
            // A file the page could not read also becomes a LoadOutcome, so it is reported the
            // same way as one that ParseExperiment refuses.
            const LoadOutcome outcome = session_->Open([&event](WorkAreaState& read) {
                switch (static_cast<OpenRefusal>(event.a)) {
                    case OpenRefusal::kTooLarge:
                        return UnreadableFile(read, event.name,
                                              InterfaceText("Files", kFileTooLarge));
                    case OpenRefusal::kNotAFile:
                        return UnreadableFile(read, event.name,
                                              InterfaceText("Files", kNotRegularFile));
                    case OpenRefusal::kNone: break;
                }
                return ParseExperiment(read, event.bytes);
            });
            if (!outcome.accepted()) {
                qx_show_message(outcome.message.c_str(), outcome.detail.c_str());
            }
            // Sent for accepted and refused files alike, after any message.
            qx_opened(outcome.accepted());
            break;
        }
        case EventKind::kDoubleClick:
            if (DoubleClick(*state_, *latches_)) qx_open_properties();
            break;
        case EventKind::kTool:
            if (event.b != 0) {
                session_->KeepToolArmed(event.a);
            } else {
                session_->ChooseTool(event.a);
            }
            break;
        case EventKind::kEscape:
            session_->Escape();
            session_->DropTool();
            break;
        case EventKind::kNudge: session_->Nudge(event.a, event.b); break;
        case EventKind::kUndo: session_->Undo(); break;
        case EventKind::kRedo: session_->Redo(); break;
        case EventKind::kCopy: session_->Copy(); break;
        case EventKind::kPaste: session_->Paste(); break;
        case EventKind::kDelete: session_->Delete(); break;
        case EventKind::kNew: session_->StartNew(); break;
        case EventKind::kAngles: session_->SetAngleLabels(event.a != 0); break;
        // Both settings are in place before the single repaint. The waiting run is stopped first,
        // and in live mode a new one follows on the repainted scene.
        case EventKind::kGrid:
            session_->SetGridShown(event.a != 0);
            session_->SetSnapToGrid(event.b != 0);
            session_->StopWaitingRun();
            session_->ReDraw();
            session_->RunIfLive();
            break;
    }
    // A release has already told the page above, and a move does not tell it from here.
    if (event.kind != EventKind::kMove && event.kind != EventKind::kRelease) qx_editor_changed();
}

// Milliseconds from emscripten_get_now, with the fraction cut off: 12.9 gives 12. It is no
// calendar time, so use it only for differences.
std::int64_t BrowserHost::NowMs() {
    return static_cast<std::int64_t>(emscripten_get_now());
}

// Shows what has been drawn so far before the wait begins, so that each piece of a slow run is
// seen during its pause.
void BrowserHost::StartPaceTimer(int ms) {
    ShowPictureIfChanged();
    qx_start_pace_timer(ms);
}

void BrowserHost::StopPaceTimer() {
    qx_stop_pace_timer();
}

// With an empty queue and the last turn at 1000 ms, 1009 gives false and 1010 gives true. Only
// PaceTimerRanOut moves `lastTurnMs_`, so a run started long after the last timer is due a turn at
// its first check.
bool BrowserHost::TurnDue() {
    return !queue_.empty() || NowMs() - lastTurnMs_ >= kMostMsWithoutTurn;
}

// The turn is noted before the run goes on, or TurnDue would measure from the turn before. The
// picture is shown afterwards because a run that ends here starts no further timer to show its
// last piece.
void BrowserHost::PaceTimerRanOut() {
    lastTurnMs_ = NowMs();
    session_->ContinueRun();
    ShowPictureIfChanged();
}

void BrowserHost::ShowPanel(int panel, const std::string& text) {
    qx_show_panel(panel, text.c_str());
}

void BrowserHost::ShowMessage(const std::string& text) {
    qx_show_message(text.c_str(), "");
}

void BrowserHost::RunEnded() {
    qx_run_ended();
}

void BrowserHost::OpenPopupMenu() {
    const PopupStates states = PopupStatesOf(*state_);
    qx_open_menu(states.copy, states.paste, states.remove);
}

// The page's dialog is answered later (see qx_properties_end).
bool BrowserHost::EditNewAnnotation() {
    qx_edit_new_note();
    return false;
}

void BrowserHost::HistoryChanged() {
    qx_editor_changed();
}

// However many changes came since the last call, the page is told once. The flag starts true, so
// the first call shows the picture in any case.
void BrowserHost::ShowPictureIfChanged() {
    if (!pictureChanged_) return;
    pictureChanged_ = false;
    qx_show_picture();
}

}  // namespace quarnex::web
