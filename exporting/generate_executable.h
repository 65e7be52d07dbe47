// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a stand-alone program for a saved experiment: a copy of the player file
// with the experiment file's bytes and their trailer appended.
#pragma once

#include <string>

namespace quarnex {

// The messages of a failed generation, as shown to the user.
inline constexpr char kCopyFailed[] = "failed";     // the player could not be copied
inline constexpr char kAppendFailed[] = "failed1";  // the experiment could not be appended
inline constexpr char kReadFailed[] = "failed2";    // the experiment file could not be read

// Writes `targetPath` as a copy of `playerPath` followed by every byte of
// `experimentPath` and the trailer that records their number
// (exporting/experiment_trailer.h), executable where it is readable, by the rules every
// saved file follows (platform/files.h). Returns "" on success, else the message of
// the step that failed. The program appears at the target only when it is complete: after a
// failure the target is the old file, or there is none, and no temporary file is
// left beside it. A target that is the player file or the experiment file itself is
// refused with the copy's message.
std::string GenerateExecutable(const std::string& playerPath, const std::string& experimentPath,
                               const std::string& targetPath);

}  // namespace quarnex
