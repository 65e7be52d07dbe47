// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/trace_command.h"

#include <memory>
#include <ostream>

#include "exporting/refusal.h"
#include "exporting/trace_report.h"
#include "model/experiment_file.h"

namespace quarnex {

// Loads the experiment and stops at a refusal before anything reaches `out`; otherwise writes the
// run's JSON. `error` is filled while the trace is made, so it is taken only afterwards, and it
// leaves the result 0.
int RunTrace(const std::string& fileName, std::ostream& out, std::ostream& err) {
    auto state = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome = LoadExperiment(*state, fileName);
    if (!outcome.accepted()) {
        PrintRefusal(outcome, err);
        return 1;
    }
    auto tables = std::make_unique<RunTables>();
    LineAngleError error;
    out << TraceAsJson(*state, *tables, error) << '\n';
    if (error.Take()) err << "error\n";
    return 0;
}

}  // namespace quarnex
