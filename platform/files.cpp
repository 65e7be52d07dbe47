// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/interface_text.h"

namespace quarnex {
namespace {

FileResult Failure(int err) {
    return {false, std::strerror(err)};
}

// A refusal for one of the reasons of files.h, in the interface's language.
FileResult Refusal(const char* reason) {
    return {false, InterfaceText("Files", reason)};
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

mode_t ModeForNewFile() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, std::string& bytes, std::uint64_t limit) {
    return ReadFileFrom(path, 0, bytes, limit);
}

FileResult ReadFileFrom(const std::string& path, std::uint64_t offset, std::string& bytes,
                        std::uint64_t limit) {
    bytes.clear();
    // Without O_NONBLOCK, opening a named pipe waits for a writer. The checks look
    // at the opened file itself, so it cannot be swapped between check and read;
    // O_NONBLOCK changes nothing for the regular file that is then read.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    auto refuse = [&](FileResult result) {
        close(fd);
        bytes.clear();
        return result;
    };
    struct stat st {};
    if (fstat(fd, &st) != 0) return refuse(Failure(errno));
    if (!S_ISREG(st.st_mode)) return refuse(Refusal(kNotRegularFile));
    const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    const std::uint64_t expected = size > offset ? size - offset : 0;
    if (expected > limit) return refuse(Refusal(kFileTooLarge));

    bytes.reserve(expected);
    // One byte more than the limit may be asked for, to notice a file that grew.
    char buffer[65536];
    std::uint64_t at = offset;
    for (;;) {
        const std::uint64_t room = limit - bytes.size() + 1;
        const size_t want = room < sizeof buffer ? static_cast<size_t>(room) : sizeof buffer;
        const ssize_t n = pread(fd, buffer, want, static_cast<off_t>(at));
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(Failure(errno));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        at += static_cast<std::uint64_t>(n);
        if (bytes.size() > limit) return refuse(Refusal(kFileTooLarge));
    }
    close(fd);
    return {true, {}};
}

namespace {

// Linux follows at most this many links when it opens a file.
constexpr int kMostLinks = 40;
// A temporary file that no save has written to for this long belongs to a save
// that was killed: a running save writes its whole file within a second.
constexpr time_t kStaleAfterSeconds = 60;
// The letters mkostemp puts in place of its six X.
constexpr size_t kUniqueLetters = 6;

// The file that `path` names, its symbolic links followed; the last link may name
// a file that does not exist yet.
FileResult FollowLinks(const std::string& path, std::string& file) {
    namespace fs = std::filesystem;
    fs::path p = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(p, error))) break;
        if (links == kMostLinks) return Failure(ELOOP);
        const fs::path to = fs::read_symlink(p, error);
        if (error) return Failure(error.value());
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    file = p.string();
    return {true, {}};
}

bool UserIsInGroup(gid_t group) {
    if (getegid() == group) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    const auto end = groups.begin() + std::max(got, 0);
    return std::find(groups.begin(), end, group) != end;
}

// Whether the file's mode lets this process's user write it. The mode decides, not
// access(2): the super-user passes every access test, yet a file made read-only
// (chmod a-w) is to be refused to it as to everyone else; and access(2) asks for the
// real user, not the effective one. The super-user, to whom the mode's classes do
// not apply, is refused a file without any write bit.
bool ModeLetsUserWrite(const struct stat& file) {
    const uid_t user = geteuid();
    if (user == 0) return (file.st_mode & 0222) != 0;
    if (user == file.st_uid) return (file.st_mode & S_IWUSR) != 0;
    if (UserIsInGroup(file.st_gid)) return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The start of the temporary files' names for saves of `file`: its name and the
// marker, the name shortened (at a character's start) where the whole would be too
// long for a file name.
std::string TemporaryPrefix(const std::string& file) {
    std::string name = NameOf(file);
    const size_t room = NAME_MAX - std::strlen(kTemporaryMarker) - kUniqueLetters;
    if (name.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name + kTemporaryMarker;
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kUniqueLetters || name.substr(0, prefix.size()) != prefix)
        return false;
    for (const char c : name.substr(prefix.size()))
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

// Removes the temporary files that saves of one file left in `folder` when they were
// killed: plain files named by `prefix` only, never what a link names, and only those
// untouched for a while, since a save still under way keeps writing to its own.
void RemoveStaleTemporaries(const std::string& folder, std::string_view prefix) {
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;  // then there is nothing this save could clean up
    const int dir = dirfd(entries);
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(entries)) {
        if (!IsTemporaryName(entry->d_name, prefix)) continue;
        struct stat st {};
        if (fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            now - st.st_mtime < kStaleAfterSeconds)
            continue;
        unlinkat(dir, entry->d_name, 0);  // what cannot be removed stays
    }
    closedir(entries);
}

FileResult WriteAll(int fd, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure(errno);
        }
        written += static_cast<size_t>(n);
    }
    return {true, {}};
}

// Flushes the folder's list of names, so that a renamed file is there after a crash.
FileResult SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {true, {}};  // a folder that cannot be read cannot be flushed either
    const int synced = fsync(fd);
    const int err = errno;
    close(fd);
    // EINVAL: the file system has nothing to flush for folders.
    if (synced != 0 && err != EINVAL) return Failure(err);
    return {true, {}};
}

}  // namespace

FileSave::FileSave(std::string path, SavedKind kind) : path_(std::move(path)), kind_(kind) {}

FileSave::~FileSave() {
    Discard();
}

FileResult FileSave::Open() {
    if (FileResult followed = FollowLinks(path_, target_); !followed.ok) return followed;
    struct stat st {};
    if (stat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return Failure(EISDIR);
        // Renaming over a device or a pipe would replace it; writing to it is no save.
        if (!S_ISREG(st.st_mode)) return Refusal(kNotRegularFile);
        if (!ModeLetsUserWrite(st)) return Refusal(kReadOnlyFile);
        exists_ = true;
        owner_ = st.st_uid;
        group_ = st.st_gid;
        mode_ = st.st_mode & 07777;
        // A new file in its place would part it from its other names.
        inPlace_ = st.st_nlink > 1;
    } else if (errno == ENOENT) {
        mode_ = ModeForNewFile();
    } else {
        return Failure(errno);
    }
    if (kind_ == SavedKind::kProgram) mode_ |= (mode_ & 0444) >> 2;  // r bits to x bits

    const std::string folder = FolderOf(target_);
    const std::string prefix = TemporaryPrefix(target_);
    RemoveStaleTemporaries(folder, prefix);
    if (inPlace_) return BeginInPlace();

    temporary_ = folder + "/" + prefix + std::string(kUniqueLetters, 'X');
    fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int err = errno;
        temporary_.clear();
        // The folder takes no new file, but the file itself may still be written.
        if (exists_ && (err == EACCES || err == EPERM)) return BeginInPlace();
        return Failure(err);
    }
    // Only the super-user may give a file away, and only a member of the group give
    // it that group; a file that cannot be handed over is written in place instead.
    if (exists_ && fchown(fd_, owner_, group_) != 0) {
        Discard();
        return BeginInPlace();
    }
    // Where the file system keeps no modes, the file keeps mkostemp's 0600: more
    // private than asked, never less.
    fchmod(fd_, mode_);
    return {true, {}};
}

FileResult FileSave::BeginInPlace() {
    inPlace_ = true;
    fd_ = open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) return Failure(errno);
    return {true, {}};
}

FileResult FileSave::Write(std::string_view bytes) {
    if (fd_ < 0) return Failure(EBADF);
    if (inPlace_) {
        pending_.append(bytes);
        return {true, {}};
    }
    FileResult written = WriteAll(fd_, bytes);
    if (!written.ok) Discard();
    return written;
}

FileResult FileSave::Commit() {
    if (fd_ < 0) return Failure(EBADF);
    return inPlace_ ? CommitInPlace() : CommitTemporary();
}

FileResult FileSave::CommitTemporary() {
    auto fail = [this](int err) {
        Discard();
        return Failure(err);
    };
    if (fsync(fd_) != 0) return fail(errno);
    const int fd = std::exchange(fd_, -1);
    if (close(fd) != 0 || rename(temporary_.c_str(), target_.c_str()) != 0) return fail(errno);
    temporary_.clear();
    return SyncFolder(FolderOf(target_));
}

FileResult FileSave::CommitInPlace() {
    auto fail = [this](int err) {
        Discard();
        return Failure(err);
    };
    const off_t size = static_cast<off_t>(pending_.size());
    // Room for the whole content first: a full disk or a size limit then leaves the
    // old content untouched.
    if (size > 0)
        if (const int err = posix_fallocate(fd_, 0, size); err != 0) return fail(err);
    if (FileResult written = WriteAll(fd_, pending_); !written.ok) {
        Discard();
        return written;
    }
    if (ftruncate(fd_, size) != 0) return fail(errno);
    // Another user's file keeps its mode: only its owner may change it.
    if (kind_ == SavedKind::kProgram) fchmod(fd_, mode_);
    if (fsync(fd_) != 0) return fail(errno);
    pending_.clear();
    if (close(std::exchange(fd_, -1)) != 0) return Failure(errno);
    return {true, {}};
}

void FileSave::Discard() {
    if (fd_ >= 0) close(std::exchange(fd_, -1));
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

FileResult ReplaceFile(const std::string& path, std::string_view bytes) {
    FileSave save(path);
    FileResult result = save.Open();
    if (result.ok) result = save.Write(bytes);
    if (result.ok) result = save.Commit();
    return result;
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quarnex
