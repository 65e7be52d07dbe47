#include "player/appended_experiment.h"

#include "platform/files.h"

namespace quarnex {

LoadOutcome LoadAppendedExperiment(TForm1State& state, const std::string& ownPath,
                                   std::uint64_t ownSize) {
    std::string appended;
    const FileResult read = ReadFileFrom(ownPath, ownSize, appended);
    if (!read.ok) return UnreadableFile(state, ownPath, read.reason);
    return ParseExperiment(state, appended);
}

}  // namespace quarnex
