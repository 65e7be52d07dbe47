// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and safe whole-file replacement.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/interface_text.h"

namespace quarnex {

struct FileResult {
    bool ok = false;
    std::string reason;  // the system's explanation when !ok
};

// Far above any real experiment (a full one is about 2 MB), and small enough to
// hold in memory at once.
inline constexpr std::uint64_t kReadLimit = 64u << 20;

// The reasons for refusing a file before reading it (UTF-8, marked in context "Files"
// like every reason here: a refusal gives them in the interface's language).
inline constexpr char kNotRegularFile[] = QUARNEX_TEXT("Files", "不是普通文件");
inline constexpr char kFileTooLarge[] = QUARNEX_TEXT("Files", "文件太大");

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

// Why a save onto a file that its mode makes read-only for the user is refused.
inline constexpr char kReadOnlyFile[] = QUARNEX_TEXT("Files", "文件是只读的");
// A save onto a device, a pipe or a socket is refused with kNotRegularFile.
// What the temporary file of a save is called: the saved file's name, this, and six
// letters or digits ("lesson.qvr.保存中-a8Xk2Q").
inline constexpr char kTemporaryMarker[] = ".保存中-";

// What is saved: a program is made executable wherever it is readable.
enum class SavedKind { kDocument, kProgram };

// A file being saved, by these rules:
// - a symbolic link is followed to the file it names, which is written; the link
//   stays a link;
// - a file that its mode makes read-only for the user is refused (kReadOnlyFile);
// - the bytes go to a temporary file beside the target, which takes the target's
//   owner, group and mode and is renamed over it only when it is complete, so that
//   a failure leaves the old file as it was;
// - a file with other names (hard links), one whose owner or group a new file
//   cannot take (another user's file that this user may write), and one in a
//   folder where no new file can be made are written in place instead, so that all
//   its names see the new content and it stays its owner's: the bytes are held in
//   memory until Commit, which reserves room for them before the first one is
//   written, so that a full disk or a size limit leaves the old file as it was
//   (only a kill or a failing disk in the middle of that write can tear it);
// - file and folder are flushed to the disk before Commit reports success.
// Opening also removes what earlier saves of the same file left when they were
// killed: their temporary files, once untouched for a minute (a save under way
// keeps writing to its own).
// Each step returns the first failure; after one, the save is over and the
// destructor leaves the target as it was.
class FileSave {
  public:
    explicit FileSave(std::string path, SavedKind kind = SavedKind::kDocument);
    // Without a successful Commit the temporary file is removed; the target stays.
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    // Follows the links, checks the target and makes the temporary file.
    FileResult Open();
    // Appends `bytes` to what will be the file's content.
    FileResult Write(std::string_view bytes);
    // Puts the content in place and flushes it.
    FileResult Commit();

  private:
    FileResult BeginInPlace();
    FileResult CommitTemporary();
    FileResult CommitInPlace();
    void Discard();

    std::string path_;
    SavedKind kind_;
    std::string target_;  // path_ with its links followed
    bool exists_ = false;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    mode_t mode_ = 0;
    std::string temporary_;  // empty when writing in place
    int fd_ = -1;
    bool inPlace_ = false;
    std::string pending_;  // the bytes to write in place
};

// Whether `a` and `b` name one existing file, through links or other spellings: a
// save onto a file it reads from would replace its own source.
bool SameFile(const std::string& a, const std::string& b);

// Writes `bytes` as the whole content of `path`, by FileSave's rules.
FileResult ReplaceFile(const std::string& path, std::string_view bytes);

// Makes a write beyond the file size limit (ulimit -f) fail with "File too large"
// instead of ending the process, so that a save cut short by it removes its
// temporary file and says why. Each program calls it first.
void IgnoreFileSizeSignal();

}  // namespace quarnex
