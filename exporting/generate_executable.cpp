// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/generate_executable.h"

#include "exporting/experiment_trailer.h"
#include "platform/files.h"

namespace quarnex {

std::string GenerateExecutable(const std::string& playerPath, const std::string& experimentPath,
                               const std::string& targetPath) {
    // Writing onto either source would replace it with something else.
    if (SameFile(targetPath, playerPath) || SameFile(targetPath, experimentPath))
        return kCopyFailed;
    std::string player;
    if (!ReadWholeFile(playerPath, player).ok) return kCopyFailed;
    // Saved as every file is saved: the target changes only when the whole program
    // is written, and keeps its owner and mode, now executable where readable.
    FileSave program(targetPath, SavedKind::kProgram);
    if (!program.Open().ok || !program.Write(player).ok) return kCopyFailed;

    std::string experiment;
    if (!ReadWholeFile(experimentPath, experiment).ok) return kReadFailed;
    if (!program.Write(experiment).ok || !program.Write(ExperimentTrailer(experiment.size())).ok ||
        !program.Commit().ok)
        return kAppendFailed;
    return "";
}

}  // namespace quarnex
