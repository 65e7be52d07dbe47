// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the work-area session: the page's events wait in a queue and
// are handled in order at the page's request. A slow run's wait is a timer of the
// page's script, which hands the browser its turn between the pieces (the page
// never freezes) and calls qx_continue_run when it runs out. Panels, messages and
// the picture go to the page's script, and so do the editor's menu, the text of a
// new note and the properties a double click opens.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "editing/touch_target.h"
#include "editing/work_area_session.h"
#include "web/core/page_events.h"

namespace quarnex::web {

class BrowserHost final : public SessionHost {
  public:
    void Attach(WorkAreaSession* session, WorkAreaState* state, WorkAreaLatches* latches) {
        session_ = session;
        state_ = state;
        latches_ = latches;
    }

    void Post(Event event) { queue_.push_back(std::move(event)); }
    // Handles every queued event, and those that come while they are handled.
    void HandleEvents();

    bool SlowRunOn() override { return slowRun_; }
    bool LiveModeOn() const override { return liveMode_; }
    void RefreshImage() override { pictureChanged_ = true; }
    std::int64_t NowMs() override;
    void StartPaceTimer(int ms) override;
    void StopPaceTimer() override;
    // A run at pace 0 hands the browser its turn when an event waits, and at least
    // every few milliseconds.
    bool TurnDue() override;
    // The pace timer has run out: the browser has had its turn.
    void PaceTimerRanOut();

    void ShowPanel(int panel, const std::string& text) override;
    void PictureChanged() override { pictureChanged_ = true; }
    void ShowMessage(const std::string& text) override;
    void RunEnded() override;
    void OpenPopupMenu() override;
    bool EditNewAnnotation() override;
    void HistoryChanged() override;

    // The picture has changed since it was last shown; shows it.
    void ShowPictureIfChanged();

  private:
    void Handle(const Event& event);

    WorkAreaSession* session_ = nullptr;
    WorkAreaState* state_ = nullptr;
    WorkAreaLatches* latches_ = nullptr;
    // The shift the last touch press took, kept for its moves and release.
    TouchShift touchShift_;
    std::deque<Event> queue_;
    // As the player starts.
    bool slowRun_ = false;
    bool liveMode_ = true;
    bool pictureChanged_ = true;
    std::int64_t lastTurnMs_ = 0;
};

}  // namespace quarnex::web
