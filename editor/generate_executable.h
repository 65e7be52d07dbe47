// Writing a stand-alone program for a saved experiment: a copy of the player file
// with the experiment file's bytes appended.
#pragma once

#include <string>

namespace quarnex {

// The messages of a failed generation, as shown to the user.
inline constexpr char kCopyFailed[] = "failed";       // the player could not be copied
inline constexpr char kAppendFailed[] = "failed1";    // the copy could not be opened
inline constexpr char kReadFailed[] = "failed2";      // the experiment file could not be read

// Copies `playerPath` to `targetPath` (replacing it) and appends every byte of
// `experimentPath`. The target can be run like the player. Returns "" on success,
// else the message of the step that failed; earlier steps are not undone. A target
// that is the player file or the experiment file itself is refused with the copy's
// message and left untouched.
std::string GenerateExecutable(const std::string& playerPath, const std::string& experimentPath,
                               const std::string& targetPath);

}  // namespace quarnex
