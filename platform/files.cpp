#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quarnex {
namespace {

FileResult Failure(int err) { return {false, std::strerror(err)}; }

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
    if (!S_ISREG(st.st_mode)) return refuse({false, kNotRegularFile});
    const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    const std::uint64_t expected = size > offset ? size - offset : 0;
    if (expected > limit) return refuse({false, kFileTooLarge});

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
        if (bytes.size() > limit) return refuse({false, kFileTooLarge});
    }
    close(fd);
    return {true, {}};
}

FileResult ReplaceFile(const std::string& path, std::string_view bytes) {
    struct stat target {};
    const bool exists = stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) return Failure(EISDIR);
    const mode_t mode = exists ? (target.st_mode & 07777) : ModeForNewFile();

    std::string temp = FolderOf(path) + "/.qvr-save-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return Failure(errno);

    auto abandon = [&](int err) {
        close(fd);
        unlink(temp.c_str());
        return Failure(err);
    };
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        written += static_cast<size_t>(n);
    }
    if (fchmod(fd, mode) != 0 || fsync(fd) != 0) return abandon(errno);
    if (close(fd) != 0) {
        const int err = errno;
        unlink(temp.c_str());
        return Failure(err);
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        unlink(temp.c_str());
        return Failure(err);
    }
    return {true, {}};
}

}  // namespace quarnex
