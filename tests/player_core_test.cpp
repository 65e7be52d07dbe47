/*
 * Writes small files shaped like generated programs, filler bytes with experiment text behind
 * them, and loads them through LoadAppendedExperiment. The loader gets the offset at which the
 * experiment starts and the path for its temporary copy, and the tests check its outcome, the
 * state it fills and what is left at that path. The copy is gone after an accepted load and stays
 * after a refused one. The last test needs none of this: it reads the built player and decodes the
 * size stored in it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "model/experiment_file.h"
#include "player/appended_experiment.h"
#include "player/own_size.h"
#include "tests/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

using testing_files::Contents;

// The text comes from the program's own writer, so these tests follow its format. The ray's x of
// 100 gives the line that the faulty experiment test replaces.
std::string OneRayExperiment() {
    auto s = std::make_unique<TForm1State>();
    s->originX = 400, s->originY = 300, s->scale = 1;
    s->allgx.count = 1;
    s->allgx.item[0] = gx{"", 100, 200, 150, 200, 1, 255, 0, 0};
    return FormatExperiment(*s);
}

class AppendedExperimentTest : public testing::Test {
protected:
    void SetUp() override {
        // Only the path is set; the loader has to create the file.
        temp_ = (dir_ / kTemporaryExperiment).string();
        state_ = std::make_unique<TForm1State>();
    }

    // A stand-in for a generated program: `programSize` bytes, then `appended`.
    std::string Program(size_t programSize, const std::string& appended) {
        const fs::path p = dir_ / "generated";
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // its path is returned. Each call writes the same name and replaces the program before it.
        std::ofstream(p, std::ios::binary) << std::string(programSize, '\x7f') << appended;
        return p.string();
    }

    testing_files::ScratchDir dir_{"player-test"};
    std::string temp_;
    std::unique_ptr<TForm1State> state_;
};

TEST_F(AppendedExperimentTest, LoadsTheExperimentAfterTheProgramAndRemovesTheCopy) {
    const LoadOutcome outcome =
        LoadAppendedExperiment(*state_, Program(4096, OneRayExperiment()), 4096, temp_);
    ASSERT_TRUE(outcome.accepted()) << outcome.message;
    EXPECT_EQ(state_->allgx.count, 1);
    EXPECT_EQ(state_->originX, 400);
    EXPECT_FALSE(fs::exists(temp_));
}

TEST_F(AppendedExperimentTest, BarePlayerIsRefusedAndLeavesAnEmptyCopy) {
    // The offset equals the file's size, so nothing is left to read: the copy is made with no
    // bytes in it and then refused.
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(4096, ""), 4096, temp_);
    EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat);
    EXPECT_EQ(outcome.message, "文件格式不对");
    ASSERT_TRUE(fs::exists(temp_));
    EXPECT_EQ(fs::file_size(temp_), 0u);
}

TEST_F(AppendedExperimentTest, FaultyExperimentKeepsTheCopyAndReportsTheLine) {
    std::string faulty = OneRayExperiment();
    // Both strings are 7 characters long and keep their line ends, so one number becomes
    // unreadable and the other lines stay where they were.
    faulty.replace(faulty.find("\r\n100\r\n"), 7, "\r\nabc\r\n");
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(10, faulty), 10, temp_);
    EXPECT_EQ(outcome.message, "'abc' is not a valid floating point value");
    EXPECT_EQ(Contents(temp_), faulty);
}

TEST_F(AppendedExperimentTest, ReplacesAnExistingFileAndNeverFollowsALink) {
    const fs::path victim = dir_ / "victim.txt";
    std::ofstream(victim) << "keep me";
    // The link sits where the copy will go. Writing through it would overwrite the victim, so the
    // loader has to put a new file in its place.
    fs::create_symlink(victim, temp_);
    // The first line is valid and the second is not, so the load fails and the copy stays for the
    // checks below.
    std::string faulty = std::string(kMagicText) + "\r\nx\r\n";
    LoadAppendedExperiment(*state_, Program(10, faulty), 10, temp_);
    EXPECT_EQ(Contents(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(temp_));
    EXPECT_EQ(Contents(temp_), faulty);
    struct stat st {};
    ASSERT_EQ(::stat(temp_.c_str(), &st), 0);
    // The mask drops the file type and leaves the permission bits: reading and writing for the
    // owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AppendedExperimentTest, ReadsFromMemoryWhenTheCopyCannotBeWritten) {
    // A missing parent folder makes the write fail for every user, which a permission bit would
    // not do for root.
    const std::string unwritable = (dir_ / "no such folder" / kTemporaryExperiment).string();
    const LoadOutcome outcome =
        LoadAppendedExperiment(*state_, Program(100, OneRayExperiment()), 100, unwritable);
    ASSERT_TRUE(outcome.accepted()) << outcome.message;
    EXPECT_EQ(state_->allgx.count, 1);
}

TEST_F(AppendedExperimentTest, UnreadableProgramFindsNothingAppended) {
    const LoadOutcome outcome =
        LoadAppendedExperiment(*state_, (dir_ / "missing").string(), 100, temp_);
    EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat);
}

TEST_F(AppendedExperimentTest, OffsetBeyondTheFileFindsNothingAppended) {
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(100, ""), 5000, temp_);
    EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat);
}

// The build writes each player's own size into it; check the real binary.
TEST(PlayerBinary, CarriesItsOwnSize) {
    const std::string bytes = Contents(QUARNEX_PLAYER_PATH);
    const std::string marker(kOwnSizeMarker, kOwnSizeMarkerLength);
    const size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    std::uint64_t size = 0;
    // The eight bytes after the marker hold the size with the lowest byte first, so the loop
    // starts at the last one and shifts. Bytes 00 10 followed by six zeros give 0x1000, which is
    // 4096.
    for (int i = 7; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(bytes[at + marker.size() + i]);
    EXPECT_EQ(size, bytes.size());
}

}  // namespace
}  // namespace quarnex
