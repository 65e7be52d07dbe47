// SPDX-License-Identifier: GPL-3.0-or-later
// Slow runs: the wait after each piece of path, during which the window handles
// its events, and the run state that pause and stop set.
#pragma once

#include <cstdint>

#include "model/work_area_state.h"

namespace quarnex {

// runState values.
inline constexpr int kRunning = 0;
inline constexpr int kPaused = 1;
inline constexpr int kStopRequested = -1;

// ProcessEvents' limit for a wait that lasts until the next event.
inline constexpr int kUntilNextEvent = -1;

// What a run needs from the window it draws in.
class PaceHost {
  public:
    virtual ~PaceHost() = default;
    // The slow-run button is down; asked after every piece.
    virtual bool SlowRunOn() = 0;
    // Shows the work-area image as drawn so far.
    virtual void RefreshImage() = 0;
    // A monotonic clock in milliseconds.
    virtual std::int64_t NowMs() = 0;
    // Handles the pending events; when there are none, sleeps until the next one
    // arrives, but at most `maxWaitMs` (0: no sleep; kUntilNextEvent: no limit).
    // Clicks on pause and stop land here, and so may any other command.
    virtual void ProcessEvents(int maxWaitMs) = 0;
};

// For runs without a window: never slow.
class NoPace final : public PaceHost {
  public:
    bool SlowRunOn() override { return false; }
    void RefreshImage() override {}
    std::int64_t NowMs() override { return 0; }
    void ProcessEvents(int) override {}
};

enum class PaceResult { kGoOn, kStop };

// Shows the newest piece, then waits `slowSteps` milliseconds while handling
// events; time spent paused does not count. Pending events are handled at least
// once, so a stop is seen even without a wait. kStop as soon as a stop is
// requested.
PaceResult Pace(WorkAreaState& state, PaceHost& host);

}  // namespace quarnex
