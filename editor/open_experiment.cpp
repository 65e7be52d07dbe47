/*
 * Loads into a heap-held scratch copy, so the early return for a refused file has nothing in
 * `state` to undo.
 */
#include "editor/open_experiment.h"

#include <memory>

namespace quarnex {

LoadOutcome OpenExperiment(TForm1State& state, const std::string& fileName) {
    auto read = std::make_unique<TForm1State>(state);
    LoadOutcome outcome = LoadExperiment(*read, fileName);
    if (!outcome.accepted()) return outcome;
    state = std::move(*read);
    state.fileName = fileName;
    return outcome;
}

}  // namespace quarnex
