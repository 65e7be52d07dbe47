// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/work_area_drawing.h"

#include <memory>

#include "engine/run_tables.h"
#include "render/redraw.h"

namespace quarnex {

// Redraws the experiment first, then runs it on top when asked, without a trace listener; the
// run's tables live on the heap for this call.
void DrawWorkArea(WorkAreaState& state, Canvas& canvas, bool run, RunOptions options,
                  LineAngleError& error) {
    ReDraw(state, canvas, error);
    if (!run) return;
    auto tables = std::make_unique<RunTables>();
    RunExperiment(state, *tables, canvas, error, nullptr, options);
}

}  // namespace quarnex
