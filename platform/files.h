// Whole-file reading and safe whole-file replacement.
#pragma once

#include <string>
#include <string_view>

namespace quarnex {

struct FileResult {
    bool ok = false;
    std::string reason;  // the system's explanation when !ok
};

// Reads the whole file into `bytes`.
FileResult ReadWholeFile(const std::string& path, std::string& bytes);

// Writes `bytes` to a new file in the target's folder and renames it over `path`,
// so the target is either the old file or the complete new one, never a mixture.
// A new file gets the usual permissions; a replaced one keeps its own.
FileResult ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace quarnex
