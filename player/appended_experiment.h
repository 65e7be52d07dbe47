// Finding and loading the experiment that follows the player's own program bytes.
#pragma once

#include <cstdint>
#include <string>

#include "model/experiment_file.h"

namespace quarnex {

// The player's temporary copy of its experiment, in the working directory.
inline constexpr char kTemporaryExperiment[] = "qvrtemp.qvr";

// Copies everything after the first `ownSize` bytes of the file `ownPath` into the
// file `temporaryPath` and loads it with the experiment reader. The temporary file
// is made afresh (an existing file or link of that name is removed first, never
// followed) and readable by the user only; it is removed again once the experiment
// was accepted, and kept when the reader refused it. When the temporary file
// cannot be written, the same bytes are read from memory instead.
LoadOutcome LoadAppendedExperiment(TForm1State& state, const std::string& ownPath,
                                   std::uint64_t ownSize, const std::string& temporaryPath);

}  // namespace quarnex
