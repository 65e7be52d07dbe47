// Opening an experiment file in the editor: all or nothing.
#pragma once

#include <string>

#include "model/experiment_file.h"

namespace quarnex {

// Reads `fileName` into a copy of `state` and, only when the file is accepted,
// takes the copy and sets `fileName`: the same result as loading straight into
// `state`. A refused or unreadable file leaves `state` exactly as it was.
LoadOutcome OpenExperiment(TForm1State& state, const std::string& fileName);

}  // namespace quarnex
