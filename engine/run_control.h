// SPDX-License-Identifier: GPL-3.0-or-later
// Slow runs: the run state that pause and stop set, and what a run asks of the
// window it draws in after each piece.
#pragma once

namespace quarnex {

// runState values.
inline constexpr int kRunning = 0;
inline constexpr int kPaused = 1;
inline constexpr int kStopRequested = -1;

// Whether a run waits after the piece it has just drawn.
class RunPace {
  public:
    virtual ~RunPace() = default;
    // The slow-run button is down; asked after every piece that met a boundary.
    virtual bool SlowRunOn() = 0;
};

// For runs without a window: never slow.
class NoPace final : public RunPace {
  public:
    bool SlowRunOn() override { return false; }
};

}  // namespace quarnex
