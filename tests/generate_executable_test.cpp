/*
 * Checks that GenerateExecutable writes a player program followed by a saved experiment into one
 * target, and what remains when it cannot. SetUp writes a tiny player and an experiment holding
 * one ray into a folder of its own, and TearDown removes that folder. An empty return string means
 * success; "failed" is expected when the player or target is unusable, "failed2" when the player
 * was copied but the experiment could not be added. The last test takes the result back through
 * LoadAppendedExperiment, with the player's size marking where the experiment starts.
 */
#include "editor/generate_executable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "model/experiment_file.h"
#include "player/appended_experiment.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened also gives "", so a test that needs a target to be absent asks
// fs::exists instead.
std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class GenerateExecutableTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("generate-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        player_ = (dir_ / "quarnex.pan").string();
        experiment_ = (dir_ / "one.qvr").string();
        target_ = (dir_ / "one.exe").string();
        // The literal is split because "E" is a hex digit and would be taken into the \x7f escape.
        // The length 20 (1 + 16 + 3) keeps the NUL and the bytes after it.
        std::ofstream(player_, std::ios::binary) << std::string("\x7f" "ELF player bytes\0\1\2", 20);
        // The player has no execute bits, so those found on the target must have been set by
        // GenerateExecutable.
        fs::permissions(player_, fs::perms(0644));
        auto s = std::make_unique<TForm1State>();
        s->allgx.count = 1;
        s->allgx.item[0] = gx{"", 1, 2, 3, 4, 1, 255, 0, 0};
        ASSERT_TRUE(SaveExperiment(*s, experiment_).ok);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    std::string player_, experiment_, target_;
};

TEST_F(GenerateExecutableTest, TargetIsThePlayerFollowedByTheSavedFile) {
    std::ofstream(target_) << "an older program that is replaced";
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    EXPECT_EQ(Contents(target_), Contents(player_) + Contents(experiment_));
    EXPECT_EQ(fs::file_size(target_), fs::file_size(player_) + fs::file_size(experiment_));
    const fs::perms p = fs::status(target_).permissions();
    EXPECT_NE(p & fs::perms::owner_exec, fs::perms::none);
    EXPECT_NE(p & fs::perms::others_exec, fs::perms::none);
}

TEST_F(GenerateExecutableTest, EmptyExperimentFileGivesThePlayerAlone) {
    std::ofstream(experiment_, std::ios::trunc);
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    EXPECT_EQ(Contents(target_), Contents(player_));
}

TEST_F(GenerateExecutableTest, MissingPlayerFailsAndWritesNothing) {
    EXPECT_EQ(GenerateExecutable((dir_ / "absent.pan").string(), experiment_, target_), "failed");
    EXPECT_FALSE(fs::exists(target_));
    // A folder given as the player fails the same way as an absent one.
    EXPECT_EQ(GenerateExecutable(dir_.string(), experiment_, target_), "failed");
}

// Unlike a missing player, this failure comes after the copy, so the target stays behind holding
// the player's bytes.
TEST_F(GenerateExecutableTest, MissingExperimentLeavesThePlayerCopy) {
    EXPECT_EQ(GenerateExecutable(player_, (dir_ / "absent.qvr").string(), target_), "failed2");
    EXPECT_EQ(Contents(target_), Contents(player_));
}

TEST_F(GenerateExecutableTest, TargetThatIsOneOfTheSourcesIsRefusedAndKept) {
    fs::create_symlink(experiment_, dir_ / "link.exe");
    const std::string player = Contents(player_), experiment = Contents(experiment_);
    // Two of the four targets name a source indirectly, through a symbolic link and through a "."
    // path component, so comparing path strings would not be enough to protect the sources from
    // being overwritten.
    for (const std::string& target : {player_, experiment_, (dir_ / "link.exe").string(),
                                      (dir_ / "." / "one.qvr").string()}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(GenerateExecutable(player_, experiment_, target), "failed");
        EXPECT_EQ(Contents(player_), player);
        EXPECT_EQ(Contents(experiment_), experiment);
    }
}

TEST_F(GenerateExecutableTest, GeneratedProgramFindsItsExperiment) {
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    auto loaded = std::make_unique<TForm1State>();
    const LoadOutcome outcome = LoadAppendedExperiment(
        *loaded, target_, fs::file_size(player_), (dir_ / kTemporaryExperiment).string());
    ASSERT_TRUE(outcome.accepted()) << outcome.message;
    EXPECT_EQ(loaded->allgx.count, 1);
    // The ray saved in SetUp has the coordinates 1, 2, 3, 4, so x2 is 3.
    EXPECT_EQ(loaded->allgx.item[0].x2, 3);
}

}  // namespace
}  // namespace quarnex
