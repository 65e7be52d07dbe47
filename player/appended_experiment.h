// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and loading the experiment that a generated program carries behind the
// player's own program bytes.
#pragma once

#include <cstdint>
#include <string>

#include "model/experiment_file.h"
#include "platform/interface_text.h"

namespace quarnex {

// The name the player gives its experiment (`fileName`). No file of this name is
// made: the experiment is read from the program file itself.
inline constexpr char kAppendedExperimentName[] = "qvrtemp.qvr";

// The detail of a program refused because its trailer records an experiment longer
// than the bytes before the trailer (%1: the recorded length).
inline constexpr char kTrailerDoesNotFit[] =
    QUARNEX_TEXT("AppendedExperiment", "程序末尾记下的实验长度 %1 字节超出了程序文件");

// Reads the experiment of the program file `ownPath` with the experiment reader,
// straight from memory. A program that ends in a trailer (experiment_trailer.h)
// holds its experiment just before it; a trailer that records more bytes than the
// file holds before it is refused as a wrong file. A program without a trailer
// holds its experiment after its first `ownSize` bytes, the player's size that the
// build wrote into it. The program bytes are skipped, not read; the experiment is
// held to the reader's limit. A program file that cannot be read, or whose
// experiment is too large, is refused naming the file.
LoadOutcome LoadAppendedExperiment(WorkAreaState& state, const std::string& ownPath,
                                   std::uint64_t ownSize);

}  // namespace quarnex
