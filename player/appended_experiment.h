// Finding and loading the experiment that follows the player's own program bytes.
#pragma once

#include <cstdint>
#include <string>

#include "model/experiment_file.h"

namespace quarnex {

// The name the player gives its experiment (`fileName`). No file of this name is
// made: the experiment is read from the program file itself.
inline constexpr char kAppendedExperimentName[] = "qvrtemp.qvr";

// Reads everything after the first `ownSize` bytes of the file `ownPath` with the
// experiment reader, straight from memory. The program bytes are skipped, not
// read; what follows them is held to the reader's limit. A program file that
// cannot be read, or whose experiment is too large, is refused naming the file.
LoadOutcome LoadAppendedExperiment(TForm1State& state, const std::string& ownPath,
                                   std::uint64_t ownSize);

}  // namespace quarnex
