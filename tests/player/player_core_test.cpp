// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "exporting/experiment_trailer.h"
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
    auto s = std::make_unique<WorkAreaState>();
    s->originX = 400, s->originY = 300, s->scale = 1;
    s->lightRays.count = 1;
    // The test of a faulty experiment looks for a line holding just 100 and spoils it, so a value
    // written that way has to stay here.
    s->lightRays.item[0] = LightRay{"", 100, 200, 150, 200, 1, 255, 0, 0};
    return FormatExperiment(*s);
}

class AppendedExperimentTest : public testing::Test {
  protected:
    // The player is started in the scratch folder, so that a file it made in its
    // working folder would show there.
    void SetUp() override {
        startedIn_ = fs::current_path();
        fs::current_path(dir_.path());
        state_ = std::make_unique<WorkAreaState>();
    }
    // Runs before the fixture's members are destroyed, so the process has left the scratch folder
    // by the time dir_ goes.
    void TearDown() override { fs::current_path(startedIn_); }

    // A stand-in for a generated program: `programSize` bytes, then `appended`.
    std::string Program(size_t programSize, const std::string& appended) {
        // The same name each time: a second call in a test replaces the program of the first.
        const fs::path p = dir_ / "generated";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Binary mode keeps the bytes as given.
        std::ofstream(p, std::ios::binary) << std::string(programSize, '\x7f') << appended;
        return p.string();
    }

    // A set, because directory_iterator promises no order. A symbolic link is listed under its own
    // name, not its target's.
    std::set<std::string> NamesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    testing_files::ScratchDir dir_{"player-test"};
    fs::path startedIn_;
    // Shared by all loads of one test, so a loop over cases loads into the same state again and
    // again.
    std::unique_ptr<WorkAreaState> state_;
};

TEST_F(AppendedExperimentTest, LoadsTheExperimentAfterTheProgramAndLeavesTheUsersFileAlone) {
    std::ofstream(dir_ / kAppendedExperimentName) << "my own notes";
    const LoadOutcome outcome =
        LoadAppendedExperiment(*state_, Program(4096, OneRayExperiment()), 4096);
    ASSERT_TRUE(outcome.accepted()) << outcome.message;
    EXPECT_EQ(state_->lightRays.count, 1);
    EXPECT_EQ(state_->originX, 400);
    EXPECT_EQ(Contents(dir_ / kAppendedExperimentName), "my own notes");
    EXPECT_EQ(NamesInFolder(), (std::set<std::string>{"generated", kAppendedExperimentName}));
}

TEST_F(AppendedExperimentTest, BarePlayerIsRefusedAndWritesNoFile) {
    // The program size equals the file's length, so no bytes are left to read and the first line
    // is already missing.
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(4096, ""), 4096);
    EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat);
    EXPECT_EQ(outcome.message, "文件格式不对");
    EXPECT_EQ(outcome.detail, "第 1 行: 文件提前结束, 应为 Quarnex Optics Lab V1.0 Velmarin");
    EXPECT_EQ(NamesInFolder(), (std::set<std::string>{"generated"}));
}

TEST_F(AppendedExperimentTest, FaultyExperimentReportsTheLineAndLeavesALinkOfTheNameAlone) {
    const fs::path victim = dir_ / "victim.txt";
    std::ofstream(victim) << "keep me";
    // If loading wrote to a file of this name, it would write through the link into victim.txt.
    fs::create_symlink(victim, dir_ / kAppendedExperimentName);
    std::string faulty = OneRayExperiment();
    // Replaces the first line that is just 100; both strings are 7 characters long. Should no such
    // line exist, replace() throws on npos and the test fails instead of loading a sound
    // experiment.
    faulty.replace(faulty.find("\r\n100\r\n"), 7, "\r\nabc\r\n");
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(10, faulty), 10);
    EXPECT_EQ(outcome.message, "'abc' is not a valid floating point value");
    EXPECT_EQ(Contents(victim), "keep me");
    // The link must still be a link, not a plain file put in its place.
    EXPECT_EQ(fs::read_symlink(dir_ / kAppendedExperimentName), victim);
    EXPECT_EQ(NamesInFolder(),
              (std::set<std::string>{"generated", "victim.txt", kAppendedExperimentName}));
}

// Only what follows the program counts against the reader's limit. The padding
// takes no room on disk and reads as NUL bytes: within the limit they are read and
// refused as damage, beyond it nothing is read.
TEST_F(AppendedExperimentTest, ExperimentBeyondTheReadLimitIsRefusedNamingTheProgram) {
    struct Case {
        // The offset where the experiment starts, and the length of the whole file.
        std::uint64_t programSize, paddedSize;
        LoadStatus status;
    };
    const std::string experiment = OneRayExperiment();
    // After the program come exactly kReadLimit bytes, then one byte more, then a short experiment
    // behind a program that is itself longer than the limit.
    for (const Case& c :
         {Case{10, 10 + kReadLimit, LoadStatus::kWrongFormat},
          Case{10, 11 + kReadLimit, LoadStatus::kFileError},
          Case{kReadLimit + 1, kReadLimit + 1 + experiment.size(), LoadStatus::kAccepted}}) {
        SCOPED_TRACE(c.paddedSize);
        const std::string program = Program(0, "");
        // Growing the file before and after the append puts zero bytes on both sides of the
        // experiment. In the last case the second resize changes nothing, as the file already has
        // that length.
        fs::resize_file(program, c.programSize);
        std::ofstream(program, std::ios::binary | std::ios::app) << experiment;
        fs::resize_file(program, c.paddedSize);
        const LoadOutcome outcome = LoadAppendedExperiment(*state_, program, c.programSize);
        EXPECT_EQ(outcome.status, c.status) << outcome.message;
        if (c.status == LoadStatus::kAccepted) {
            EXPECT_EQ(state_->lightRays.count, 1);
        } else if (c.status == LoadStatus::kWrongFormat) {
            // The padding begins right after the experiment's text, so this line number depends on
            // how many lines OneRayExperiment writes.
            EXPECT_EQ(outcome.detail, "第 26 行: 含有空字符");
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
    // The ending is the C library's message for ENOENT.
    EXPECT_EQ(outcome.message, "无法打开文件 \"" + missing + "\": No such file or directory");
}

TEST_F(AppendedExperimentTest, OffsetBeyondTheFileFindsNothingAppended) {
    // Starting at 5000 in a file of 100 bytes counts as a wrong format, like a bare player, and
    // not as a file error.
    const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(100, ""), 5000);
    EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat);
}

// A program that ends in a trailer is read from the trailer, whatever size the
// player's own slot says (a stripped player's slot still holds its size before).
TEST_F(AppendedExperimentTest, TrailerFindsTheExperimentWhateverTheOwnSizeSays) {
    const std::string experiment = OneRayExperiment();
    const std::string program = Program(300, experiment + ExperimentTrailer(experiment.size()));
    // Only 300 is the true size. Reading from 0 would meet the filler first, so success there
    // shows that the trailer decided.
    for (const std::uint64_t ownSize :
         {std::uint64_t{0}, std::uint64_t{300}, std::uint64_t{4096}}) {
        SCOPED_TRACE(ownSize);
        const LoadOutcome outcome = LoadAppendedExperiment(*state_, program, ownSize);
        ASSERT_TRUE(outcome.accepted()) << outcome.message << outcome.detail;
        EXPECT_EQ(state_->lightRays.count, 1);
        // No bytes of the trailer may end up in the description.
        EXPECT_EQ(state_->description, "");
    }
    EXPECT_EQ(NamesInFolder(), (std::set<std::string>{"generated"}));
}

// Programs whose end is a faulty trailer, or only looks like one. The player's own
// bytes are 300; the experiment follows them.
TEST_F(AppendedExperimentTest, FaultyTrailersAreRefusedAsWrongFiles) {
    const std::string experiment = OneRayExperiment();
    const std::uint64_t fits = 300 + experiment.size();  // the longest length that fits
    const std::string wrongMagic = std::string(kTrailerMagic.substr(0, 15)) + "\xfe";
    auto trailer = [](std::string_view magic, std::uint64_t length) {
        // A trailer is the magic followed by the length. Cutting off the real magic leaves the
        // encoded length, which can then follow any magic.
        return std::string(magic) + ExperimentTrailer(length).substr(kTrailerMagic.size());
    };
    struct Case {
        const char* what;
        std::string appended;
        LoadStatus status;
        std::string detail;
    };
    // The experiment starts at the recorded length before the trailer. With n bytes of experiment,
    // 300 + n starts at byte 0, in the filler, and 301 + n would start before the file. The
    // largest length would wrap round to a small number if a check added to it, so it must be
    // refused as too long as well.
    const Case cases[] = {
        {"the length takes in the player's bytes too", experiment + trailer(kTrailerMagic, fits),
         LoadStatus::kWrongFormat, "第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin"},
        {"one byte more than the file holds", experiment + trailer(kTrailerMagic, fits + 1),
         LoadStatus::kWrongFormat,
         "程序末尾记下的实验长度 " + std::to_string(fits + 1) + " 字节超出了程序文件"},
        {"the largest length", experiment + trailer(kTrailerMagic, ~std::uint64_t{0}),
         LoadStatus::kWrongFormat,
         "程序末尾记下的实验长度 18446744073709551615 字节超出了程序文件"},
        {"a length that starts inside the experiment",
         experiment + trailer(kTrailerMagic, experiment.size() - 4), LoadStatus::kWrongFormat,
         "第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin"},
        {"no experiment before the trailer", experiment + trailer(kTrailerMagic, 0),
         LoadStatus::kWrongFormat, "第 1 行: 文件提前结束, 应为 Quarnex Optics Lab V1.0 Velmarin"},
        // Read after the player's own size, up to the NUL that starts the magic.
        {"a magic one byte off is no trailer: read after the player's own size",
         experiment + trailer(wrongMagic, fits + 1), LoadStatus::kWrongFormat,
         "第 26 行: 含有空字符"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size passed is the right one, so a refusal also shows that a bad length behind a
        // sound magic does not fall back to it.
        const LoadOutcome outcome = LoadAppendedExperiment(*state_, Program(300, c.appended), 300);
        EXPECT_EQ(outcome.status, c.status) << outcome.message;
        EXPECT_EQ(outcome.detail, c.detail);
        EXPECT_EQ(outcome.message, c.status == LoadStatus::kAccepted ? "" : "文件格式不对");
        // A refused load must leave no ray in the state.
        EXPECT_EQ(state_->lightRays.count, c.status == LoadStatus::kAccepted ? 1 : 0);
    }
}

// Only the recorded experiment counts against the reader's limit.
TEST_F(AppendedExperimentTest, TrailerOfAnExperimentBeyondTheReadLimitIsRefusedNamingTheProgram) {
    for (const std::uint64_t length : {kReadLimit, kReadLimit + 1}) {
        SCOPED_TRACE(length);
        const std::string program = Program(0, "");
        // Zero bytes stand in for the experiment. At the limit they are read and refused for their
        // content; one byte more is refused for its size.
        fs::resize_file(program, 10 + length);
        std::ofstream(program, std::ios::binary | std::ios::app) << ExperimentTrailer(length);
        const LoadOutcome outcome = LoadAppendedExperiment(*state_, program, 10);
        if (length == kReadLimit) {
            EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat) << outcome.message;
        } else {
            EXPECT_EQ(outcome.status, LoadStatus::kFileError);
            EXPECT_EQ(outcome.message, "无法打开文件 \"" + program + "\": 文件太大");
        }
    }
}

// The build writes each player's own size into it; check the real binary.
TEST(PlayerBinary, CarriesItsOwnSize) {
    const std::string bytes = Contents(QUARNEX_PLAYER_PATH);
    // Built with an explicit length, so the marker is taken whole even if it holds a NUL.
    const std::string marker(kOwnSizeMarker, kOwnSizeMarkerLength);
    const size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    std::uint64_t size = 0;
    // The size is the 8 bytes after the marker, lowest first, so the loop starts at the highest.
    // Bytes 00 10 followed by zeros give 0x10, then 0x1000, which is 4096. The cast keeps bytes
    // from 0x80 up from turning negative.
    for (int i = 7; i >= 0; --i)
        size = (size << 8) | static_cast<unsigned char>(bytes[at + marker.size() + i]);
    // Anything that changes the binary's length after its size was written, such as stripping,
    // fails here.
    EXPECT_EQ(size, bytes.size());
}

}  // namespace
}  // namespace quarnex
