#include "tools/trace_command.h"

#include <memory>
#include <ostream>

#include "engine/geometry.h"
#include "model/experiment_file.h"
#include "tools/refusal.h"
#include "tools/trace_report.h"

namespace quarnex {

int RunTrace(const std::string& fileName, std::ostream& out, std::ostream& err) {
    auto state = std::make_unique<TForm1State>();
    const LoadOutcome outcome = LoadExperiment(*state, fileName);
    if (!outcome.accepted()) {
        PrintRefusal(outcome, err);
        return 1;
    }
    auto tables = std::make_unique<RunTables>();
    out << TraceAsJson(*state, *tables) << '\n';
    if (TakeLineAngleError()) err << "error\n";
    return 0;
}

}  // namespace quarnex
