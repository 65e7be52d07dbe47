// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_control.h"

#include <algorithm>

namespace quarnex {

PaceResult Pace(WorkAreaState& state, PaceHost& host) {
    host.RefreshImage();
    std::int64_t remaining = std::max(state.slowSteps, 0);
    // Read after the refresh, so the time that takes does not shorten the wait. A negative
    // slowSteps counts as 0.
    std::int64_t last = host.NowMs();
    bool handledOnce = false;
    for (;;) {
        const std::int64_t now = host.NowMs();
        remaining -= now - last;
        last = now;
        if (state.runState == kStopRequested) return PaceResult::kStop;
        if (state.runState == kPaused) {
            host.ProcessEvents(kUntilNextEvent);
            last = host.NowMs();  // the pause is not part of the wait
            continue;
        }
        // Even with no time left, events are handled once, so a pause or stop can still take
        // effect between pieces; the state is tested again before going on.
        if (remaining <= 0 && handledOnce) return PaceResult::kGoOn;
        host.ProcessEvents(static_cast<int>(std::max<std::int64_t>(remaining, 0)));
        handledOnce = true;
    }
}

}  // namespace quarnex
