#include "engine/run_control.h"

namespace quarnex {

PaceResult Pace(TForm1State& state, PaceHost& host) {
    for (int pass = 0; pass < state.slowSteps; ++pass) {
        host.ProcessEvents();
        if (state.runState == kStopRequested) return PaceResult::kStop;
        // A stop given while paused is seen at the next pass.
        while (state.runState == kPaused) host.ProcessEvents();
        host.RefreshImage();
    }
    return PaceResult::kGoOn;
}

}  // namespace quarnex
