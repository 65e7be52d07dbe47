// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>

#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

using testing_files::Contents;

// The user and group of nobody, whom the tests become to save as someone else.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

struct stat StatOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st;
}

// How a child process ended (as waitpid says) and the text it sent back.
struct ChildEnd {
    int status = -1;
    std::string report;
};

// Runs `work` in a child process, which sends back the text `work` returns.
template <class Work>
ChildEnd InChild(Work work) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string report = work();
        if (::write(fds[1], report.data(), report.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildEnd end;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) end.report.append(buffer, n);
    ::close(fds[0]);
    ::waitpid(pid, &end.status, 0);
    return end;
}

// "ok" or the reason of the failure.
std::string Said(const FileResult& result) {
    return result.ok ? "ok" : result.reason;
}

// Replaces `path` as the user nobody, in `group`; "ok" or the reason of the failure.
std::string SaveAsOtherUser(const fs::path& path, const std::string& bytes,
                            gid_t group = kOtherGroup) {
    const ChildEnd end = InChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(kOtherUser) != 0)
            return std::string("cannot become nobody");
        return Said(ReplaceFile(path.string(), bytes));
    });
    return end.report;
}

class ReplaceFileTest : public testing::Test {
  protected:
    std::set<std::string> Entries(const fs::path& folder) const {
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            names.insert(e.path().filename().string());
        return names;
    }
    int EntriesInFolder() const { return static_cast<int>(Entries(dir_.path()).size()); }
    // Gives `p` the modification time of two minutes ago, without following a link.
    static void MakeOld(const fs::path& p) {
        struct timespec times[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    static void RequireRoot() {
        if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user to act as other users";
    }

    testing_files::ScratchDir dir_{"replace-test"};
    fs::path target_ = dir_ / "experiment.qvr";
};

TEST_F(ReplaceFileTest, ReplacesTheWholeContentAndKeepsTheFileMode) {
    std::ofstream(target_) << "a much longer old content than the new one";
    ::chmod(target_.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(target_.string(), "new").ok);
    EXPECT_EQ(Contents(target_), "new");
    struct stat st {};
    ASSERT_EQ(::stat(target_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(EntriesInFolder(), 1);
}

TEST_F(ReplaceFileTest, FailedWriteLeavesTheOldFileUntouched) {
    std::ofstream(target_) << "old experiment";
    // A file size limit makes the write fail part-way, as a full disk would.
    FileResult result;
    {
        testing_files::FileSizeLimit limit(8);
        result = ReplaceFile(target_.string(), std::string(1000, 'x'));
    }

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "File too large");
    EXPECT_EQ(Contents(target_), "old experiment");
    EXPECT_EQ(EntriesInFolder(), 1) << "the temporary file is removed";
}

TEST_F(ReplaceFileTest, DirectoryTargetIsRefused) {
    const FileResult result = ReplaceFile(dir_.path().string(), "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "Is a directory");
}

TEST_F(ReplaceFileTest, ReadWholeFileReadsBinaryBytes) {
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(ReplaceFile(target_.string(), bytes).ok);
    std::string back;
    ASSERT_TRUE(ReadWholeFile(target_.string(), back).ok);
    EXPECT_EQ(back, bytes);
    EXPECT_FALSE(ReadWholeFile(dir_.path().string(), back).ok);
}

class ReadWholeFileTest : public testing::Test {
  protected:
    std::string FileOf(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    testing_files::ScratchDir dir_{"read-test"};
};

TEST_F(ReadWholeFileTest, RefusesWhatIsNotARegularFileWithoutWaitingForIt) {
    const fs::path fifo = dir_ / "pipe.qvr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {std::string("/dev/zero"), fifo.string(), dir_.path().string()}) {
        SCOPED_TRACE(path);
        std::string bytes = "old";
        auto read = std::async(std::launch::async, [&] { return ReadWholeFile(path, bytes); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // A read that waits for a writer to the pipe: give it one, so the test ends.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            ::close(writer);
            ADD_FAILURE() << "the read waited";
        }
        const FileResult result = read.get();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.reason, "不是普通文件");
        EXPECT_EQ(bytes.size(), 0u);
    }
}

TEST_F(ReadWholeFileTest, ReadsUpToTheLimitAndRefusesOneByteMore) {
    struct Case {
        size_t size;
        bool accepted;
    };
    for (const Case c : {Case{999, true}, Case{1000, true}, Case{1001, false}}) {
        SCOPED_TRACE(c.size);
        const std::string content(c.size, 'q');
        std::string bytes;
        const FileResult result = ReadWholeFile(FileOf("sized.qvr", content), bytes, 1000);
        EXPECT_EQ(result.ok, c.accepted);
        EXPECT_EQ(result.reason, c.accepted ? "" : "文件太大");
        EXPECT_EQ(bytes, c.accepted ? content : "");
    }
}

TEST_F(ReadWholeFileTest, SparseFileJustOverTheLimitIsRefused) {
    const std::string huge = FileOf("huge.qvr", "");
    fs::resize_file(huge, kReadLimit + 1);  // takes no room on disk
    std::string bytes;
    const FileResult result = ReadWholeFile(huge, bytes);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "文件太大");
    EXPECT_EQ(bytes.size(), 0u);
}

// A file of the system's own that says it is empty and still has content, as a
// file that grows while it is read: the limit holds for what is read, not only
// for the size the file had when it was opened.
TEST_F(ReadWholeFileTest, LimitHoldsForWhatIsReadNotOnlyForTheStatedSize) {
    const std::string status = "/proc/self/status";
    struct stat st {};
    ASSERT_EQ(::stat(status.c_str(), &st), 0);
    ASSERT_EQ(st.st_size, 0);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(status, bytes).ok);
    ASSERT_GT(bytes.size(), 100u);
    const FileResult result = ReadWholeFile(status, bytes, 100);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "文件太大");
    EXPECT_EQ(bytes.size(), 0u);
}

TEST_F(ReadWholeFileTest, ReadFileFromSkipsTheFirstBytesAndLimitsOnlyTheRest) {
    struct Case {
        std::uint64_t offset;
        bool accepted;
        std::string bytes;
    };
    const std::string file = FileOf("program", "PROGRAMexperiment");
    for (const Case& c : {Case{7, true, "experiment"}, Case{6, false, ""}, Case{17, true, ""},
                          Case{1000, true, ""}}) {
        SCOPED_TRACE(c.offset);
        std::string bytes = "old";
        const FileResult result = ReadFileFrom(file, c.offset, bytes, 10);
        EXPECT_EQ(result.ok, c.accepted);
        EXPECT_EQ(bytes, c.bytes);
    }
}

// Saving through a link writes the file at the end of the chain, wherever the links
// point (absolutely or relative to their own folder); the links stay links, and a
// link to a file not there yet creates that file.
TEST_F(ReplaceFileTest, SaveThroughLinksWritesTheFileTheyName) {
    fs::create_directories(dir_ / "real");
    const fs::path lesson = dir_ / "real" / "lesson.qvr";
    std::ofstream(lesson) << "old lesson";
    ::chmod(lesson.c_str(), 0640);
    fs::create_symlink("real/lesson.qvr", dir_ / "relative.qvr");
    fs::create_symlink(dir_ / "relative.qvr", dir_ / "chain.qvr");
    fs::create_symlink("real/fresh.qvr", dir_ / "dangling.qvr");
    struct Case {
        const char* link;
        fs::path written;
    };
    for (const Case& c : {Case{"relative.qvr", lesson}, Case{"chain.qvr", lesson},
                          Case{"dangling.qvr", dir_ / "real" / "fresh.qvr"}}) {
        SCOPED_TRACE(c.link);
        const std::string bytes = std::string("through ") + c.link;
        ASSERT_EQ(Said(ReplaceFile((dir_ / c.link).string(), bytes)), "ok");
        EXPECT_EQ(Contents(c.written), bytes);
        EXPECT_TRUE(fs::is_symlink(dir_ / c.link));
    }
    EXPECT_EQ(fs::read_symlink(dir_ / "chain.qvr"), dir_ / "relative.qvr");
    EXPECT_EQ(StatOf(lesson).st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(dir_ / "real"), (std::set<std::string>{"fresh.qvr", "lesson.qvr"}));
}

TEST_F(ReplaceFileTest, LinksInACircleAreRefused) {
    fs::create_symlink("b.qvr", dir_ / "a.qvr");
    fs::create_symlink("a.qvr", dir_ / "b.qvr");
    EXPECT_EQ(Said(ReplaceFile((dir_ / "a.qvr").string(), "x")),
              "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(dir_ / "a.qvr"));
    EXPECT_EQ(EntriesInFolder(), 2);
}

// Whoever saves, the super-user included: a file without write permission stays.
TEST_F(ReplaceFileTest, ReadOnlyFileIsRefusedAndKept) {
    for (const mode_t mode : {0444, 0400, 0555, 0000}) {
        SCOPED_TRACE(mode);
        fs::remove(target_);
        std::ofstream(target_) << "old experiment";
        ::chmod(target_.c_str(), mode);
        EXPECT_EQ(Said(ReplaceFile(target_.string(), "new")), kReadOnlyFile);
        EXPECT_EQ(Contents(target_), "old experiment");
        EXPECT_EQ(StatOf(target_).st_mode & 07777, mode);
        EXPECT_EQ(EntriesInFolder(), 1);
    }
}

TEST_F(ReplaceFileTest, DevicesAndPipesAreRefusedAndKept) {
    ASSERT_EQ(::mkfifo(target_.c_str(), 0644), 0);
    EXPECT_EQ(Said(ReplaceFile(target_.string(), "new")), kNotRegularFile);
    EXPECT_TRUE(fs::is_fifo(target_));
    EXPECT_EQ(EntriesInFolder(), 1);
}

TEST_F(ReplaceFileTest, ReplacedFileKeepsItsOwnerAndGroup) {
    RequireRoot();
    std::ofstream(target_) << "someone else's experiment";
    ASSERT_EQ(::chown(target_.c_str(), 1234, 5678), 0);
    ::chmod(target_.c_str(), 0604);
    ASSERT_EQ(Said(ReplaceFile(target_.string(), "new")), "ok");
    EXPECT_EQ(Contents(target_), "new");
    const struct stat st = StatOf(target_);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(EntriesInFolder(), 1);
}

// In a folder that everyone may write to, another user's file is not taken over:
// it is refused when its mode lets nobody write it, and otherwise written in place,
// so that it keeps its owner.
TEST_F(ReplaceFileTest, AnotherUsersFileInASharedFolderKeepsItsOwner) {
    RequireRoot();
    const fs::path shared = dir_ / "shared";
    fs::create_directories(shared);
    ::chmod(shared.c_str(), 0777);
    const fs::path file = shared / "theirs.qvr";
    struct Case {
        mode_t mode;
        gid_t group;
        const char* said;
    };
    for (const Case& c : {Case{0644, 0, kReadOnlyFile}, Case{0666, 0, "ok"},
                          Case{0664, kOtherGroup, "ok"}, Case{0646, kOtherGroup, kReadOnlyFile}}) {
        SCOPED_TRACE(c.mode);
        fs::remove(file);
        std::ofstream(file) << "their experiment";
        ASSERT_EQ(::chown(file.c_str(), 0, c.group), 0);
        ::chmod(file.c_str(), c.mode);
        const ino_t inode = StatOf(file).st_ino;

        EXPECT_EQ(SaveAsOtherUser(file, "mine"), c.said);
        EXPECT_EQ(Contents(file), c.said == std::string("ok") ? "mine" : "their experiment");
        const struct stat st = StatOf(file);
        EXPECT_EQ(st.st_ino, inode);
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(Entries(shared), std::set<std::string>{"theirs.qvr"});
    }
}

// Where no new file can be made beside it, a writable file is written in place.
TEST_F(ReplaceFileTest, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
    RequireRoot();
    const fs::path locked = dir_ / "locked";
    fs::create_directories(locked);
    ::chmod(locked.c_str(), 0755);
    const fs::path file = locked / "mine.qvr";
    std::ofstream(file) << "a longer old experiment";
    ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
    ::chmod(file.c_str(), 0640);

    EXPECT_EQ(SaveAsOtherUser(file, "new"), "ok");
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(StatOf(file).st_uid, kOtherUser);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(locked), std::set<std::string>{"mine.qvr"});
}

// A file with two names stays one file: both names show what was saved.
TEST_F(ReplaceFileTest, HardLinkedFileIsWrittenForAllItsNames) {
    std::ofstream(target_) << "a longer old experiment";
    const fs::path other = dir_ / "same experiment.qvr";
    fs::create_hard_link(target_, other);
    ASSERT_EQ(Said(ReplaceFile(target_.string(), "new")), "ok");
    EXPECT_EQ(Contents(target_), "new");
    EXPECT_EQ(Contents(other), "new");
    EXPECT_EQ(StatOf(other).st_ino, StatOf(target_).st_ino);
    EXPECT_EQ(EntriesInFolder(), 2);
}

// Room for the new content is reserved before any of it overwrites the old.
TEST_F(ReplaceFileTest, FailedWriteInPlaceLeavesTheOldContent) {
    std::ofstream(target_) << "old experiment";
    fs::create_hard_link(target_, dir_ / "same experiment.qvr");
    FileResult result;
    {
        testing_files::FileSizeLimit limit(8);
        result = ReplaceFile(target_.string(), std::string(1000, 'x'));
    }
    EXPECT_EQ(Said(result), "File too large");
    EXPECT_EQ(Contents(target_), "old experiment");
    EXPECT_EQ(EntriesInFolder(), 2);
}

// A program that ignores SIGXFSZ, as ours do, sees a save cut short by the file
// size limit fail, and the save removes its temporary file.
TEST_F(ReplaceFileTest, SaveCutShortBySizeLimitFailsAndCleansUp) {
    std::ofstream(target_) << "old experiment";
    const ChildEnd end = InChild([&] {
        testing_files::LimitChildFileSize(8);
        IgnoreFileSizeSignal();
        return Said(ReplaceFile(target_.string(), std::string(1000, 'x')));
    });
    ASSERT_TRUE(WIFEXITED(end.status)) << "ended by signal " << WTERMSIG(end.status);
    EXPECT_EQ(end.report, "File too large");
    EXPECT_EQ(Contents(target_), "old experiment");
    EXPECT_EQ(EntriesInFolder(), 1);
}

// A save killed part-way leaves a temporary file that names the saved file; a later
// save of that file removes it once nothing has written to it for a minute.
TEST_F(ReplaceFileTest, KilledSaveLeavesANamedFileThatALaterSaveRemoves) {
    std::string longName;
    while (longName.size() < 246) longName += "光";
    for (const std::string& name : {std::string("experiment.qvr"), longName + ".qvr"}) {
        SCOPED_TRACE(name);
        const fs::path file = dir_ / name;
        std::ofstream(file) << "old experiment";
        // Killed by the size limit, as a program that does not ignore SIGXFSZ is.
        const ChildEnd end = InChild([&] {
            testing_files::LimitChildFileSize(8);
            return Said(ReplaceFile(file.string(), std::string(1000, 'x')));
        });
        ASSERT_TRUE(WIFSIGNALED(end.status));
        std::set<std::string> left = Entries(dir_.path());
        left.erase(name);
        ASSERT_EQ(left.size(), 1u);
        const std::string leftover = *left.begin();
        EXPECT_EQ(leftover.rfind(name.substr(0, 200), 0), 0u) << leftover;
        EXPECT_NE(leftover.find(std::string(kTemporaryMarker)), std::string::npos) << leftover;
        EXPECT_LE(leftover.size(), 255u);
        EXPECT_EQ(Contents(file), "old experiment");

        // Just written: it may belong to a save still under way.
        ASSERT_EQ(Said(ReplaceFile(file.string(), "second")), "ok");
        EXPECT_TRUE(fs::exists(dir_ / leftover));
        MakeOld(dir_ / leftover);
        ASSERT_EQ(Said(ReplaceFile(file.string(), "third")), "ok");
        EXPECT_EQ(Entries(dir_.path()), std::set<std::string>{name});
        fs::remove(file);
    }
}

// Only plain files of this file's own pattern are removed, never what a link names.
TEST_F(ReplaceFileTest, CleanUpRemovesOnlyOldTemporaryFilesOfTheSameFile) {
    const std::string marker = kTemporaryMarker;
    const fs::path elsewhere = dir_ / "elsewhere" / "precious.qvr";
    fs::create_directories(elsewhere.parent_path());
    std::ofstream(elsewhere) << "precious";
    MakeOld(elsewhere);
    enum class Kind { kFile, kLink, kFolder };
    struct Case {
        std::string name;
        Kind kind;
        bool old, removed;
    };
    const Case cases[] = {
        {"experiment.qvr" + marker + "a8Xk2Q", Kind::kFile, true, true},
        {"experiment.qvr" + marker + "Zz0099", Kind::kFile, true, true},
        {"experiment.qvr" + marker + "b8Xk2Q", Kind::kFile, false, false},
        {"experiment.qvr" + marker + "c8Xk2Q", Kind::kLink, true, false},
        {"experiment.qvr" + marker + "d8Xk2Q", Kind::kFolder, true, false},
        {"other.qvr" + marker + "e8Xk2Q", Kind::kFile, true, false},
        {"experiment.qvr" + marker + "f8Xk2", Kind::kFile, true, false},
        {"experiment.qvr" + marker + "g8Xk2Q7", Kind::kFile, true, false},
        {"experiment.qvr" + marker + "h8Xk-Q", Kind::kFile, true, false},
        {"my experiment.qvr" + marker + "i8Xk2Q", Kind::kFile, true, false},
    };
    for (const Case& c : cases) {
        const fs::path p = dir_ / c.name;
        if (c.kind == Kind::kFile) std::ofstream(p) << "left by a killed save";
        if (c.kind == Kind::kLink) fs::create_symlink(elsewhere, p);
        if (c.kind == Kind::kFolder) fs::create_directory(p);
        if (c.old) MakeOld(p);
    }
    ASSERT_EQ(Said(ReplaceFile(target_.string(), "new")), "ok");
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir_ / c.name)), !c.removed) << c.name;
    EXPECT_EQ(Contents(elsewhere), "precious");
}

}  // namespace
}  // namespace quarnex
