// SPDX-License-Identifier: GPL-3.0-or-later
// One window's work area without the window: its state, run tables, picture,
// latches, a host that keeps the messages shown, and the session over them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editing/work_area_session.h"
#include "tests/editing/editing_scene.h"

namespace quarnex::editing_test {

// A window as the session sees it: no slow run, no clock; live mode as set, and
// what the session told it kept.
class TestSessionHost final : public SessionHost {
  public:
    bool live = false;
    int historyChanges = 0;
    std::vector<std::string> messages;

    bool SlowRunOn() override { return false; }
    void RefreshImage() override {}
    std::int64_t NowMs() override { return 0; }
    void ProcessEvents(int) override {}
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
