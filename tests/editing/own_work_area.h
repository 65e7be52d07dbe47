// SPDX-License-Identifier: GPL-3.0-or-later
// One window's work area without the window: its state, run tables, picture,
// latches, a host that keeps the messages shown, and the session over them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/work_area_session.h"
#include "tests/editing/editing_scene.h"

namespace quarnex::editing_test {

// A window as the session sees it: slow run and live mode as set, a clock that
// moves only when the test moves it, a pace timer the test runs out, and what the
// session told it kept.
class TestSessionHost final : public SessionHost {
  public:
    bool slow = false;
    bool live = false;
    int historyChanges = 0;
    int refreshes = 0;
    std::vector<std::string> messages;
    std::int64_t now = 0;
    // The pace timer's length while it runs; none when stopped.
    std::optional<int> timer;
    // Every length the timer was started with.
    std::vector<int> timersStarted;

    bool SlowRunOn() override { return slow; }
    void RefreshImage() override { ++refreshes; }
    std::int64_t NowMs() override { return now; }
    void StartPaceTimer(int ms) override {
        timer = ms;
        timersStarted.push_back(ms);
    }
    void StopPaceTimer() override { timer.reset(); }
    bool LiveModeOn() const override { return live; }
    void ShowPanel(int, const std::string&) override {}
    void PictureChanged() override {}
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void HistoryChanged() override { ++historyChanges; }
};

struct OwnWorkArea {
    std::unique_ptr<WorkAreaState> state = NewScene();
    std::unique_ptr<RunTables> tables = std::make_unique<RunTables>();
    RecordingCanvas canvas;
    WorkAreaLatches latches;
    TestSessionHost host;
    WorkAreaSession session{*state, *tables, canvas, latches, host};
};

}  // namespace quarnex::editing_test
