#include "editor/generate_executable.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>

namespace quarnex {
namespace {

namespace fs = std::filesystem;

QString PathOf(const std::string& path) { return QFile::decodeName(path.c_str()); }

// Executable for everyone who may read it.
QFileDevice::Permissions RunnableWhereReadable(QFileDevice::Permissions p) {
    if (p & QFileDevice::ReadOwner) p |= QFileDevice::ExeOwner;
    if (p & QFileDevice::ReadGroup) p |= QFileDevice::ExeGroup;
    if (p & QFileDevice::ReadOther) p |= QFileDevice::ExeOther;
    return p;
}

// Whether `a` and `b` name one existing file (through links or other spellings).
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

enum class Copy { kDone, kReadError, kWriteError };

// Appends every byte of `from`, from where it stands to its end, to `to`.
Copy AppendAll(QIODevice& from, QIODevice& to) {
    char buffer[65536];
    for (;;) {
        const qint64 n = from.read(buffer, sizeof buffer);
        if (n < 0) return Copy::kReadError;
        if (n == 0) return Copy::kDone;
        if (to.write(buffer, n) != n) return Copy::kWriteError;
    }
}

}  // namespace

std::string GenerateExecutable(const std::string& playerPath, const std::string& experimentPath,
                               const std::string& targetPath) {
    // Writing onto either source would replace it with something else.
    if (SameFile(targetPath, playerPath) || SameFile(targetPath, experimentPath))
        return kCopyFailed;
    QFile player(PathOf(playerPath));
    // The program is written to a temporary file beside the target, which only the
    // commit at the end renames over it; every earlier return removes the temporary.
    QSaveFile program(PathOf(targetPath));
    if (!player.open(QIODevice::ReadOnly) || !program.open(QIODevice::WriteOnly) ||
        AppendAll(player, program) != Copy::kDone || !program.flush())
        return kCopyFailed;
    // A replaced program keeps its mode, a new one gets the usual mode of new files;
    // either can be run. A file system without modes still takes the program.
    program.setPermissions(RunnableWhereReadable(program.permissions()));

    QFile experiment(PathOf(experimentPath));
    if (!experiment.open(QIODevice::ReadOnly)) return kReadFailed;
    switch (AppendAll(experiment, program)) {
        case Copy::kReadError:
            return kReadFailed;
        case Copy::kWriteError:
            return kAppendFailed;
        case Copy::kDone:
            break;
    }
    // Written out before the commit, which does not notice when the last buffered
    // bytes fail to reach the file.
    return program.flush() && program.commit() ? "" : kAppendFailed;
}

}  // namespace quarnex
