#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "model/experiment_file.h"
#include "platform/files.h"
#include "player/appended_experiment.h"
#include "player/own_size.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

using testing_files::Contents;

std::string OneRayExperiment() {
    auto s = std::make_unique<TForm1State>();
    s->originX = 400, s->originY = 300, s->scale = 1;
    s->allgx.count = 1;
    s->allgx.item[0] = gx{"", 100, 200, 150, 200, 1, 255, 0, 0};
    return FormatExperiment(*s);
}

class AppendedExperimentTest : public testing::Test {
  protected:
    // The player is started in the scratch folder, so that a file it made in its
    // working folder would show there.
    void SetUp() override {
        startedIn_ = fs::current_path();
        fs::current_path(dir_.path());
        state_ = std::make_unique<TForm1State>();
    }
    void TearDown() override { fs::current_path(startedIn_); }

    // A stand-in for a generated program: `programSize` bytes, then `appended`.
    std::string Program(size_t programSize, const std::string& appended) {
        const fs::path p = dir_ / "generated";
        std::ofstream(p, std::ios::binary) << std::string(programSize, '\x7f') << appended;
        return p.string();
    }

    std::set<std::string> NamesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    testing_files::ScratchDir dir_{"player-test"};
    fs::path startedIn_;
    std::unique_ptr<TForm1State> state_;
};

TEST_F(AppendedExperimentTest, LoadsTheExperimentAfterTheProgramAndLeavesTheUsersFileAlone) {
    std::ofstream(dir_ / kAppendedExperimentName) << "my own notes";
    const LoadOutcome outcome =
        LoadAppendedExperiment(*state_, Program(4096, OneRayExperiment()), 4096);
    ASSERT_TRUE(outcome.accepted()) << outcome.message;
    EXPECT_EQ(state_->allgx.count, 1);
    EXPECT_EQ(state_->originX, 400);
    EXPECT_EQ(Contents(dir_ / kAppendedExperimentName), "my own notes");
    EXPECT_EQ(NamesInFolder(), (std::set<std::string>{"generated", kAppendedExperimentName}));
}

TEST_F(AppendedExperimentTest, BarePlayerIsRefusedAndWritesNoFile) {
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(4096, ""), 4096);
    EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat);
    EXPECT_EQ(outcome.message, "文件格式不对");
    EXPECT_EQ(outcome.detail, "第 1 行: 文件提前结束, 应为 Quarnex Optics Lab V1.0 Velmarin");
    EXPECT_EQ(NamesInFolder(), (std::set<std::string>{"generated"}));
}

TEST_F(AppendedExperimentTest, FaultyExperimentReportsTheLineAndLeavesALinkOfTheNameAlone) {
    const fs::path victim = dir_ / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, dir_ / kAppendedExperimentName);
    std::string faulty = OneRayExperiment();
    faulty.replace(faulty.find("\r\n100\r\n"), 7, "\r\nabc\r\n");
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(10, faulty), 10);
    EXPECT_EQ(outcome.message, "'abc' is not a valid floating point value");
    EXPECT_EQ(Contents(victim), "keep me");
    EXPECT_EQ(fs::read_symlink(dir_ / kAppendedExperimentName), victim);
    EXPECT_EQ(NamesInFolder(),
              (std::set<std::string>{"generated", "victim.txt", kAppendedExperimentName}));
}

// Only what follows the program counts against the reader's limit. The padding
// takes no room on disk and reads as NUL bytes, which end the experiment text.
TEST_F(AppendedExperimentTest, ExperimentBeyondTheReadLimitIsRefusedNamingTheProgram) {
    struct Case {
        std::uint64_t programSize, paddedSize;
        bool accepted;
    };
    const std::string experiment = OneRayExperiment();
    for (const Case& c : {Case{10, 10 + kReadLimit, true}, Case{10, 11 + kReadLimit, false},
                          Case{kReadLimit + 1, kReadLimit + 1 + experiment.size(), true}}) {
        SCOPED_TRACE(c.paddedSize);
        const std::string program = Program(0, "");
        fs::resize_file(program, c.programSize);
        std::ofstream(program, std::ios::binary | std::ios::app) << experiment;
        fs::resize_file(program, c.paddedSize);
        const LoadOutcome outcome = LoadAppendedExperiment(*state_, program, c.programSize);
        EXPECT_EQ(outcome.accepted(), c.accepted) << outcome.message;
        if (c.accepted) {
            EXPECT_EQ(state_->allgx.count, 1);
        } else {
            EXPECT_EQ(outcome.status, LoadStatus::kFileError);
            EXPECT_EQ(outcome.message, "无法打开文件 \"" + program + "\": 文件太大");
            EXPECT_EQ(NamesInFolder(), (std::set<std::string>{"generated"}));
        }
    }
}

TEST_F(AppendedExperimentTest, UnreadableProgramIsRefusedNamingIt) {
    const std::string missing = (dir_ / "missing").string();
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, missing, 100);
    EXPECT_EQ(outcome.status, LoadStatus::kFileError);
    EXPECT_EQ(outcome.message, "无法打开文件 \"" + missing + "\": No such file or directory");
}

TEST_F(AppendedExperimentTest, OffsetBeyondTheFileFindsNothingAppended) {
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(100, ""), 5000);
    EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat);
}

// The build writes each player's own size into it; check the real binary.
TEST(PlayerBinary, CarriesItsOwnSize) {
    const std::string bytes = Contents(QUARNEX_PLAYER_PATH);
    const std::string marker(kOwnSizeMarker, kOwnSizeMarkerLength);
    const size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    std::uint64_t size = 0;
    for (int i = 7; i >= 0; --i)
        size = (size << 8) | static_cast<unsigned char>(bytes[at + marker.size() + i]);
    EXPECT_EQ(size, bytes.size());
}

}  // namespace
}  // namespace quarnex
