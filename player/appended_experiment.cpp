#include "player/appended_experiment.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace quarnex {
namespace {

// Creates `path` exclusively, without following a link, mode 0600, and writes
// `bytes` to it.
bool WriteFreshFile(const std::string& path, std::string_view bytes) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            unlink(path.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return close(fd) == 0;
}

}  // namespace

LoadOutcome LoadAppendedExperiment(TForm1State& state, const std::string& ownPath,
                                   std::uint64_t ownSize, const std::string& temporaryPath) {
    std::string program;
    ReadWholeFile(ownPath, program);  // unreadable: nothing appended, the reader refuses it
    const std::string_view appended =
        ownSize < program.size() ? std::string_view(program).substr(ownSize) : std::string_view();

    if (!WriteFreshFile(temporaryPath, appended)) return ParseExperiment(state, appended);
    const LoadOutcome outcome = LoadExperiment(state, temporaryPath);
    if (outcome.accepted()) unlink(temporaryPath.c_str());
    return outcome;
}

}  // namespace quarnex
