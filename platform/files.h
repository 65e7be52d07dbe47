// Whole-file reading and safe whole-file replacement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarnex {

struct FileResult {
    bool ok = false;
    std::string reason;  // the system's explanation when !ok
};

// Far above any real experiment (a full one is about 2 MB), and small enough to
// hold in memory at once.
inline constexpr std::uint64_t kReadLimit = 64u << 20;

// The reasons for refusing a file before reading it (UTF-8).
inline constexpr char kNotRegularFile[] = "不是普通文件";
inline constexpr char kFileTooLarge[] = "文件太大";

// Reads the whole file into `bytes`. Only a regular file of at most `limit` bytes
// is read; anything else (a device, a named pipe, a folder) is refused without
// waiting for it, and a file that grows beyond the limit while it is read too.
FileResult ReadWholeFile(const std::string& path, std::string& bytes,
                         std::uint64_t limit = kReadLimit);

// The same for everything after the first `offset` bytes of the file, which are
// skipped without reading; `limit` bounds what is read. A file no longer than
// `offset` gives no bytes.
FileResult ReadFileFrom(const std::string& path, std::uint64_t offset, std::string& bytes,
                        std::uint64_t limit = kReadLimit);

// Writes `bytes` to a new file in the target's folder and renames it over `path`,
// so the target is either the old file or the complete new one, never a mixture.
// A new file gets the usual permissions; a replaced one keeps its own.
FileResult ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace quarnex
