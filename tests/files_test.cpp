#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

using testing_files::Contents;

class ReplaceFileTest : public testing::Test {
protected:
    int EntriesInFolder() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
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

}  // namespace
}  // namespace quarnex
