#include "editor/generate_executable.h"

#include <filesystem>
#include <fstream>

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// Executable for everyone who may read it.
fs::perms RunnableWhereReadable(fs::perms p) {
    using P = fs::perms;
    if ((p & P::owner_read) != P::none) p |= P::owner_exec;
    if ((p & P::group_read) != P::none) p |= P::group_exec;
    if ((p & P::others_read) != P::none) p |= P::others_exec;
    return p;
}

// Whether `a` and `b` name one existing file (through links or other spellings).
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

}  // namespace

std::string GenerateExecutable(const std::string& playerPath, const std::string& experimentPath,
                               const std::string& targetPath) {
    std::error_code error;
    // Copying onto either source would destroy it before it is read.
    if (SameFile(targetPath, playerPath) || SameFile(targetPath, experimentPath))
        return kCopyFailed;
    if (!fs::is_regular_file(playerPath, error) ||
        !fs::copy_file(playerPath, targetPath, fs::copy_options::overwrite_existing, error))
        return kCopyFailed;
    const fs::perms copied = fs::status(targetPath, error).permissions();
    if (!error) fs::permissions(targetPath, RunnableWhereReadable(copied), error);

    std::ofstream target(targetPath, std::ios::binary | std::ios::app);
    if (!target) return kAppendFailed;
    std::ifstream experiment(experimentPath, std::ios::binary);
    if (!experiment) return kReadFailed;
    char buffer[65536];
    while (experiment.read(buffer, sizeof buffer) || experiment.gcount() > 0)
        target.write(buffer, experiment.gcount());
    target.flush();
    return target ? "" : kAppendFailed;
}

}  // namespace quarnex
