// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/generate_executable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "exporting/experiment_trailer.h"
#include "model/experiment_file.h"
#include "player/appended_experiment.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;
using testing_files::Contents;
using testing_files::FileSizeLimit;
using testing_files::ScratchDir;

// The tests build a program file from a player and a saved experiment in a scratch folder and
// compare the result byte for byte. GenerateExecutable returns an empty string on success and a
// short message on failure. Besides the contents they check the target's mode, owner and links,
// and the folder's list of names, which would show a temporary file left behind. The last test
// closes the circle by loading the experiment back out of the generated program.
constexpr char kOldProgram[] = "an older program that is replaced";

class GenerateExecutableTest : public testing::Test {
  protected:
    void SetUp() override {
        // The length is given because the bytes hold a zero, at which a plain literal would end: 1
        // + 16 + 3 = 20. The literal is split after \x7f since the E that follows would be read as
        // another hex digit.
        std::ofstream(player_, std::ios::binary) << std::string(
            "\x7f"
            "ELF player bytes\0\1\2",
            20);
        // The player itself is not executable, so a runnable target cannot have got its execute
        // bits by a copy of this mode.
        fs::permissions(player_, fs::perms(0644));
        auto s = std::make_unique<WorkAreaState>();
        s->lightRays.count = 1;
        s->lightRays.item[0] = LightRay{"", 1, 2, 3, 4, 1, 255, 0, 0};
        ASSERT_TRUE(SaveExperiment(*s, experiment_).ok);
    }
    // Names in the folder itself, without those in subfolders. The set is sorted, so the order in
    // which the directory is read does not matter.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_.path()))
            names.insert(e.path().filename().string());
        return names;
    }

    // Declared ahead of the paths, which are built from it when the fixture is constructed.
    ScratchDir dir_{"generate-test"};
    std::string player_ = (dir_ / "quarnex.pan").string();
    std::string experiment_ = (dir_ / "one.qvr").string();
    std::string target_ = (dir_ / "one.exe").string();

    // What the program must hold: the player, the experiment and its trailer.
    std::string Expected() const {
        const std::string experiment = Contents(experiment_);
        return Contents(player_) + experiment + ExperimentTrailer(experiment.size());
    }
};

TEST_F(GenerateExecutableTest, TargetIsThePlayerFollowedByTheSavedFile) {
    std::ofstream(target_) << kOldProgram;
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    EXPECT_EQ(Contents(target_), Expected());
    EXPECT_EQ(fs::file_size(target_),
              fs::file_size(player_) + fs::file_size(experiment_) + kTrailerSize);
    const fs::perms p = fs::status(target_).permissions();
    EXPECT_NE(p & fs::perms::owner_exec, fs::perms::none);
    EXPECT_NE(p & fs::perms::others_exec, fs::perms::none);
    EXPECT_EQ(Entries(), (std::set<std::string>{"one.exe", "one.qvr", "quarnex.pan"}));
}

TEST_F(GenerateExecutableTest, ReplacedProgramKeepsItsModeAndBecomesRunnable) {
    std::ofstream(target_) << kOldProgram;
    // 0640 becomes 0750: execute is added for the owner and the group, who may read the file, and
    // others still get nothing.
    fs::permissions(target_, fs::perms(0640));
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    EXPECT_EQ(fs::status(target_).permissions(), fs::perms(0750));
}

// The program is saved by the rules of every saved file; these are the ones a
// program's user sees most.
TEST_F(GenerateExecutableTest, ProgramThroughALinkIsWrittenWhereTheLinkPoints) {
    fs::create_directories(dir_ / "programs");
    const fs::path real = dir_ / "programs" / "real.exe";
    std::ofstream(real) << kOldProgram;
    fs::permissions(real, fs::perms(0640));
    // The link is relative, so it resolves from the folder that holds target_.
    fs::create_symlink("programs/real.exe", target_);
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    EXPECT_TRUE(fs::is_symlink(target_));
    EXPECT_EQ(Contents(real), Expected());
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0750));
}

TEST_F(GenerateExecutableTest, ReadOnlyProgramIsRefusedAndKept) {
    std::ofstream(target_) << kOldProgram;
    // The test does not skip for the super-user, whose opens ignore these bits, so the refusal has
    // to rest on the mode itself.
    fs::permissions(target_, fs::perms(0555));
    const std::set<std::string> before = Entries();
    EXPECT_EQ(GenerateExecutable(player_, experiment_, target_), kCopyFailed);
    EXPECT_EQ(Contents(target_), kOldProgram);
    EXPECT_EQ(Entries(), before);
}

TEST_F(GenerateExecutableTest, ProgramWithTwoNamesIsWrittenForBoth) {
    std::ofstream(target_) << kOldProgram;
    fs::permissions(target_, fs::perms(0640));
    // Both names share one file. Renaming a new file over target_ would leave the other name with
    // the old program, so the shared file itself has to receive the new bytes.
    fs::create_hard_link(target_, dir_ / "same program.exe");
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    EXPECT_EQ(Contents(dir_ / "same program.exe"), Expected());
    EXPECT_EQ(fs::status(dir_ / "same program.exe").permissions(), fs::perms(0750));
}

TEST_F(GenerateExecutableTest, ReplacedProgramKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user to give the file away";
    std::ofstream(target_) << kOldProgram;
    // A fresh file put in the old one's place would belong to the user running the test, not to
    // these ids.
    ASSERT_EQ(::chown(target_.c_str(), 1234, 5678), 0);
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    struct stat st {};
    ASSERT_EQ(::stat(target_.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
}

// The trailer's bytes spelt out: the magic, then the length little-endian.
TEST_F(GenerateExecutableTest, ProgramEndsWithTheMagicAndTheExperimentsLength) {
    // 0x10203 is 66051, a length whose low three bytes differ, so a wrong byte order would show.
    // The contents are no experiment at all, and the program is still made: the bytes are appended
    // as they are.
    std::ofstream(experiment_, std::ios::binary | std::ios::trunc) << std::string(0x10203, 'e');
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    const std::string program = Contents(target_);
    // The trailer is 16 bytes of magic and 8 of length, 24 in all.
    ASSERT_EQ(program.size(), fs::file_size(player_) + 0x10203 + 24);
    EXPECT_EQ(program.substr(program.size() - 24), std::string("\0QVR-EXPERIMENT\xff"
                                                               "\3\2\1\0\0\0\0\0",
                                                               24));
}

TEST_F(GenerateExecutableTest, EmptyExperimentFileGivesThePlayerAndATrailerOfNothing) {
    std::ofstream(experiment_, std::ios::trunc);
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    EXPECT_EQ(Contents(target_), Contents(player_) + ExperimentTrailer(0));
}

// Whatever step fails, the target is the old program byte for byte, or absent when
// there was none, and nothing else is left in the folder.
TEST_F(GenerateExecutableTest, FailureAtAnyStepLeavesTheOldTargetOrNone) {
    const rlim_t playerSize = fs::file_size(player_);
    // The case that limits the file to playerSize + 10 must break off inside the experiment, so
    // the experiment has to be longer than 10 bytes.
    ASSERT_GT(fs::file_size(experiment_), 10u);
    struct Case {
        const char* what;
        std::string player, experiment;
        rlim_t sizeLimit;  // 0: none
        const char* message;
    };
    // The message tells the stage: "failed" for the player's copy, "failed2" for an experiment
    // that cannot be read, "failed1" for appending. With the 20-byte player the limits are 10
    // bytes, 30 bytes, and 4 bytes into the trailer.
    const Case cases[] = {
        {"no player file", (dir_ / "absent.pan").string(), experiment_, 0, "failed"},
        {"the player path is a folder", dir_.path().string(), experiment_, 0, "failed"},
        {"the copy of the player breaks off", player_, experiment_, playerSize / 2, "failed"},
        {"no experiment file", player_, (dir_ / "absent.qvr").string(), 0, "failed2"},
        {"the experiment path is a folder", player_, dir_.path().string(), 0, "failed2"},
        {"appending the experiment breaks off", player_, experiment_, playerSize + 10, "failed1"},
        {"appending the trailer breaks off", player_, experiment_,
         playerSize + fs::file_size(experiment_) + 4, "failed1"},
    };
    for (const bool oldTarget : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (oldTarget ? ", over an old program" : ""));
            // Clears what the previous case left; removing an absent file is no error.
            fs::remove(target_);
            if (oldTarget) std::ofstream(target_) << kOldProgram;
            const std::set<std::string> before = Entries();
            std::string message;
            if (c.sizeLimit) {
                // The limit lives for this block alone. The old program is 33 bytes long and has
                // to be written before it, as a limit of 10 or 30 would cut it short.
                FileSizeLimit limit(c.sizeLimit);
                message = GenerateExecutable(c.player, c.experiment, target_);
            } else {
                message = GenerateExecutable(c.player, c.experiment, target_);
            }
            EXPECT_EQ(message, c.message);
            EXPECT_EQ(Entries(), before);
            if (oldTarget)
                EXPECT_EQ(Contents(target_), kOldProgram);
            else
                EXPECT_FALSE(fs::exists(target_));
        }
    }
}

TEST_F(GenerateExecutableTest, TargetThatIsOneOfTheSourcesIsRefusedAndKept) {
    fs::create_symlink(experiment_, dir_ / "link.exe");
    const std::string player = Contents(player_), experiment = Contents(experiment_);
    // Four ways to name a source: the two paths themselves, a symbolic link, and a path with an
    // extra "." in it. The last two differ as text from the source's path, so comparing strings
    // would miss them.
    for (const std::string& target :
         {player_, experiment_, (dir_ / "link.exe").string(), (dir_ / "." / "one.qvr").string()}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(GenerateExecutable(player_, experiment_, target), "failed");
        EXPECT_EQ(Contents(player_), player);
        EXPECT_EQ(Contents(experiment_), experiment);
    }
}

TEST_F(GenerateExecutableTest, GeneratedProgramFindsItsExperiment) {
    ASSERT_EQ(GenerateExecutable(player_, experiment_, target_), "");
    auto loaded = std::make_unique<WorkAreaState>();
    // The player's length is also the offset at which the experiment starts in the target. The
    // values checked below come from the ray saved in SetUp, whose x2 is 3.
    const LoadOutcome outcome = LoadAppendedExperiment(*loaded, target_, fs::file_size(player_));
    ASSERT_TRUE(outcome.accepted()) << outcome.message;
    EXPECT_EQ(loaded->lightRays.count, 1);
    EXPECT_EQ(loaded->lightRays.item[0].x2, 3);
}

}  // namespace
}  // namespace quarnex
