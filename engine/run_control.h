// Slow runs: the wait after each piece of path, during which the window handles
// its events, and the run state that pause and stop set.
#pragma once

#include "model/form_state.h"

namespace quarnex {

// runState values.
inline constexpr int kRunning = 0;
inline constexpr int kPaused = 1;
inline constexpr int kStopRequested = -1;

// What a run needs from the window it draws in.
class PaceHost {
public:
    virtual ~PaceHost() = default;
    // The slow-run button is down; asked after every piece.
    virtual bool SlowRunOn() = 0;
    // Handles all pending events: clicks on pause and stop land here, and so may
    // any other command.
    virtual void ProcessEvents() = 0;
    // Shows the work-area image as drawn so far.
    virtual void RefreshImage() = 0;
};

// For runs without a window: never slow.
class NoPace final : public PaceHost {
public:
    bool SlowRunOn() override { return false; }
    void ProcessEvents() override {}
    void RefreshImage() override {}
};

enum class PaceResult { kGoOn, kStop };

// `slowSteps` passes of event handling and refresh; holds while paused. kStop
// when a stop was requested.
PaceResult Pace(TForm1State& state, PaceHost& host);

}  // namespace quarnex
