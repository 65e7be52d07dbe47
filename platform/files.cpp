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

FileResult ReadWholeFile(const std::string& path, std::string& bytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        return Failure(EISDIR);
    }
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            close(fd);
            return Failure(err);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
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
