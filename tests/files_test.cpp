/*
 * Exercises file replacing and reading against the real file system, inside a scratch folder that
 * each fixture holds. The replace tests write a target, call ReplaceFile, and check the bytes, the
 * mode and the number of folder entries, so leftovers show up as well as wrong content. The read
 * tests build a file, pipe or folder, call ReadWholeFile or ReadFileFrom, and check the FileResult
 * together with the output string. Failure reasons are compared as exact text, so a changed
 * wording breaks these tests.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "tests/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

using testing_files::Contents;

class ReplaceFileTest : public testing::Test {
protected:
    // Counts whatever is in the folder, so a temporary file left beside the target raises the
    // result from 1 to 2.
    int EntriesInFolder() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
    }
    testing_files::ScratchDir dir_{"replace-test"};
    fs::path target_ = dir_ / "experiment.qvr";
};

TEST_F(ReplaceFileTest, ReplacesTheWholeContentAndKeepsTheFileMode) {
    // The unnamed stream is destroyed at the semicolon, which flushes and closes the file before
    // chmod and ReplaceFile touch it.
    std::ofstream(target_) << "a much longer old content than the new one";
    ::chmod(target_.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(target_.string(), "new").ok);
    // The new text is shorter than the old, so writing over it without cutting the file would
    // leave old bytes after "new".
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
        // 1000 bytes cannot fit under a limit of 8. The limit object lives only in this block, so
        // it is gone before the checks below run.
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
    // The length 6 is needed because the second byte is NUL: built from the bare literal, the
    // string would stop after "a".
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

// Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never ends, so
// a reader that does not check the file type first could hang here.
TEST_F(ReadWholeFileTest, RefusesWhatIsNotARegularFileWithoutWaitingForIt) {
    const fs::path fifo = dir_ / "pipe.qvr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {std::string("/dev/zero"), fifo.string(), dir_.path().string()}) {
        SCOPED_TRACE(path);
        std::string bytes = "old";
        // std::launch::async forces a separate thread. A deferred call would not start until
        // get(), and the ten-second limit could not catch a read that hangs.
        auto read = std::async(std::launch::async, [&] { return ReadWholeFile(path, bytes); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // A read that waits for a writer to the pipe: give it one, so the test ends.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            ::close(writer);
            // Records the failure without leaving the test, so that get() below still collects the
            // thread.
            ADD_FAILURE() << "the read waited";
        }
        const FileResult result = read.get();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.reason, "不是普通文件");
        // The string held "old" before the call, so size 0 shows that a refused read empties it.
        EXPECT_EQ(bytes.size(), 0u);
    }
}

TEST_F(ReadWholeFileTest, ReadsUpToTheLimitAndRefusesOneByteMore) {
    struct Case {
        size_t size;
        bool accepted;
    };
    // The limit is inclusive: with 1000, sizes 999 and 1000 are read and 1001 is refused with an
    // empty output.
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
    // The second read below uses a limit of 100, so the content has to be longer than that for the
    // refusal to prove anything.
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
    // The file has 17 bytes, 7 of "PROGRAM" and 10 of "experiment". Offset 7 leaves exactly the
    // limit of 10, offset 6 leaves 11 and is refused, and offsets at the end (17) or past it
    // (1000) succeed with no bytes.
    for (const Case& c : {Case{7, true, "experiment"}, Case{6, false, ""}, Case{17, true, ""},
                          Case{1000, true, ""}}) {
        SCOPED_TRACE(c.offset);
        std::string bytes = "old";
        const FileResult result = ReadFileFrom(file, c.offset, bytes, 10);
        EXPECT_EQ(result.ok, c.accepted);
        EXPECT_EQ(bytes, c.bytes);
    }
}

}  // namespace
}  // namespace quarnex
