// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch folders and file contents for the tests that touch the file system.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quarnex::testing_files {

namespace fs = std::filesystem;

// The whole content of a file, "" when it cannot be read.
inline std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A fresh, empty folder for one test, removed with all it holds afterwards.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& tag)
        : path_(fs::temp_directory_path() / (tag + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

  private:
    fs::path path_;
};

// While it lives, this process may write files only up to `bytes` long: a write
// beyond fails part-way ("File too large"), as on a full disk, instead of ending
// the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        struct rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    struct rlimit saved_ {};
    void (*oldHandler_)(int);
};

// For a child process about to start a program: files up to `bytes` long, and
// SIGXFSZ as a shell passes it on, so that a longer write ends the process unless
// the program ignores the signal.
inline void LimitChildFileSize(rlim_t bytes) {
    struct rlimit limit = {bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace quarnex::testing_files
