// SPDX-License-Identifier: GPL-3.0-or-later
// Compact fingerprints of a whole run: what the engine traced and what it drew.
// Two runs agree on a digest only if every float bit, event, boundary index and
// stroke agrees, in the same order.
#pragma once

#include <cstdint>

#include "engine/run.h"
#include "model/work_area_state.h"

namespace quarnex::trace_identity {

// 64-bit FNV-1a over the bytes of the values fed in.
class Fnv1a {
  public:
    void Add(std::uint32_t v);
    void Add(int v) { Add(static_cast<std::uint32_t>(v)); }
    void Add(float v);
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

struct RunDigests {
    // Every traced piece (beam, ends, boundary, kind, index, event, directions),
    // the line-angle error latch after the run and the beam table it leaves.
    std::uint64_t trace = 0;
    // Every stroke and shape the run drew, with its pen.
    std::uint64_t picture = 0;
};

// What the commands handled in a slow run's waits do; `wait` counts the waits of
// the run from 1.
class WaitScript {
  public:
    virtual ~WaitScript() = default;
    // Changes the experiment as a command would; true: the run command itself
    // comes next, traced over the same tables in the wait.
    virtual bool During(WorkAreaState& state, int wait) = 0;
};

// Runs the experiment in `state` over `tables` on a recording canvas. Without a
// script the run is not slow; with one, every piece waits and the script acts in
// the wait.
RunDigests DigestRun(WorkAreaState& state, RunTables& tables, WaitScript* script);

// The trace digest of the same run on the canvas that draws nothing.
std::uint64_t DigestRunOnNullCanvas(WorkAreaState& state, RunTables& tables, WaitScript* script);

}  // namespace quarnex::trace_identity
