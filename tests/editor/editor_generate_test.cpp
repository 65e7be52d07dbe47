// SPDX-License-Identifier: GPL-3.0-or-later
// Generating a stand-alone program through the editor's window: the player file
// from the start-up directory, the saved experiment behind it, and the refusals.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <filesystem>

#include "editor_window_fixture.h"
#include "exporting/experiment_trailer.h"
#include "tests/support/modal_windows.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// The length is given because the text holds a zero byte, at which a plain C string would end: 1 +
// 27 + 4 = 32. The literal is split after \x7f because the E that follows is a hex digit and would
// be read as part of the escape.
const std::string kPlayerBytes(
    "\x7f"
    "ELF a small stand-in player\0\1\2\3",
    32);

// Most tests put a player in place, save two rays and then generate. The finished program is
// compared byte by byte with player, saved file and trailer.
class EditorGenerateTest : public EditorWindowTest {
  protected:
    // Goes into the directory that StartDir() reports, where the editor looks for the player. A
    // test that leaves this call out checks the missing player.
    void PutPlayer() { std::ofstream(Path("quarnex.pan"), std::ios::binary) << kPlayerBytes; }
    // Saves under a name set beforehand, so no dialog reply is used up, and keeps the file's bytes
    // in saved_ for the comparisons.
    void SaveTwoRays() {
        AddRay();
        AddRay(300);
        state().fileName = Path("lesson.qvr");
        form_->OnSave();
        saved_ = Contents(Path("lesson.qvr"));
        ASSERT_FALSE(saved_.empty());
    }
    std::string saved_;
};

TEST_F(EditorGenerateTest, ProgramIsThePlayerAndTheFileAsLastSaved) {
    PutPlayer();
    SaveTwoRays();
    // Changed after saving: the program must not hold this.
    AddRay(500);
    // The target does not exist yet, so no overwrite question comes and no answer is queued.
    host_.files.push_back(Path("lesson.exe"));
    form_->OnGenerateProgram();
    ASSERT_EQ(host_.dialogs.size(), 1u);
    EXPECT_EQ(host_.dialogs[0].name, "programDialog");
    EXPECT_EQ(host_.dialogs[0].filter, "*.exe|*.exe");
    EXPECT_EQ(host_.dialogs[0].defaultSuffix, "exe");
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(form_->findChild<QLabel*>("noticePanel")->text().toStdString(),
              "已写入 " + Path("lesson.exe"))
        << "the status bar says where it was written";
    const std::string program = Contents(Path("lesson.exe"));
    // The program is three parts in a row: the player, the saved file, and a trailer of fixed size
    // that is built from the saved file's length.
    EXPECT_EQ(program.size(), kPlayerBytes.size() + saved_.size() + kTrailerSize);
    EXPECT_EQ(program.substr(0, kPlayerBytes.size()), kPlayerBytes);
    EXPECT_EQ(program.substr(kPlayerBytes.size()), saved_ + ExperimentTrailer(saved_.size()));
    // The result must be runnable, so the owner's execute bit has to be set on the written file.
    EXPECT_NE(fs::status(Path("lesson.exe")).permissions() & fs::perms::owner_exec,
              fs::perms::none);
    // Nothing was saved or changed in memory by the command.
    EXPECT_EQ(Contents(Path("lesson.qvr")), saved_);
    // Three rays in memory against the two in the program: generating neither saved the third ray
    // nor dropped it.
    EXPECT_EQ(state().lightRays.count, 3);
}

// Swaps the recording host for real dialogs, because the window title can be read only from an
// actual QFileDialog.
TEST_F(EditorGenerateTest, TargetDialogIsCaptionedWithTheCommand) {
    SaveTwoRays();
    WidgetDialogHost platformDialogs(form_.get());
    form_->SetDialogHost(&platformDialogs);
    std::string name, title;
    // Registered before the command, since the dialog is shown within it. reject() then ends the
    // command without a target.
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        name = dialog->objectName().toStdString();
        title = dialog->windowTitle().toStdString();
        dialog->reject();
    });
    form_->OnGenerateProgram();
    // Needed before the test ends: platformDialogs is a local object, while form_ lives on and
    // would keep a pointer to it.
    form_->SetDialogHost(&host_);
    EXPECT_EQ(name, "programDialog");
    EXPECT_EQ(title, "生成可执行文件");
}

// PutPlayer() is left out. The target must not exist afterwards, not even as an empty or
// half-written file.
TEST_F(EditorGenerateTest, WithoutThePlayerFileItFails) {
    SaveTwoRays();
    host_.files.push_back(Path("lesson.exe"));
    form_->OnGenerateProgram();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"failed"});
    EXPECT_FALSE(fs::exists(Path("lesson.exe")));
}

TEST_F(EditorGenerateTest, PlayerLooksInTheStartDirectoryNotTheCurrentOne) {
    PutPlayer();
    SaveTwoRays();
    EXPECT_EQ(form_->StartDir(), Dir().string());
    QTemporaryDir elsewhere;
    // Changes the working directory after the window has been made, so a player path taken from
    // the current directory would miss the file.
    QDir::setCurrent(elsewhere.path());
    host_.files.push_back(Path("lesson.exe"));
    form_->OnGenerateProgram();
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(Contents(Path("lesson.exe")).size(),
              kPlayerBytes.size() + saved_.size() + kTrailerSize);
}

// The program is built from the file on disk, so an experiment without one is turned away before
// any dialog opens.
TEST_F(EditorGenerateTest, UnsavedExperimentAsksToSaveFirst) {
    PutPlayer();
    AddRay();
    form_->OnGenerateProgram();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"请先保存实验"});
    EXPECT_TRUE(host_.dialogs.empty());
}

// The same target is offered twice, first declined and then accepted, and the second run must
// replace the whole older program.
TEST_F(EditorGenerateTest, ExistingTargetIsAskedAboutAndCancelKeepsIt) {
    PutPlayer();
    SaveTwoRays();
    std::ofstream(Path("old.exe")) << "an older program";
    host_.files.push_back(Path("old.exe"));
    host_.answers.push_back(Answer::kCancel);
    form_->OnGenerateProgram();
    EXPECT_EQ(host_.questions, std::vector<std::string>{kOverwriteQuestionText});
    EXPECT_EQ(Contents(Path("old.exe")), "an older program");
    host_.files.push_back(Path("old.exe"));
    host_.answers.push_back(Answer::kOk);
    form_->OnGenerateProgram();
    EXPECT_EQ(Contents(Path("old.exe")), kPlayerBytes + saved_ + ExperimentTrailer(saved_.size()));
}

TEST_F(EditorGenerateTest, TargetThatIsTheExperimentOrThePlayerIsRefused) {
    PutPlayer();
    SaveTwoRays();
    for (const char* target : {"lesson.qvr", "quarnex.pan"}) {
        // Each target gets an answer of Ok as well, so a refusal cannot be put down to a declined
        // overwrite.
        host_.files.push_back(Path(target));
        host_.answers.push_back(Answer::kOk);
    }
    form_->OnGenerateProgram();
    form_->OnGenerateProgram();
    // Writing over either file would destroy a part the program is made from, so both must be byte
    // for byte the same afterwards.
    EXPECT_EQ(host_.messages, (std::vector<std::string>{"failed", "failed"}));
    EXPECT_EQ(Contents(Path("lesson.qvr")), saved_);
    EXPECT_EQ(Contents(Path("quarnex.pan")), kPlayerBytes);
}

// The name is still set but its file is gone. The failure must come before the target is touched,
// both for an existing target and for a new one.
TEST_F(EditorGenerateTest, ExperimentFileGoneAfterSavingGivesFailed2AndKeepsTheOldProgram) {
    PutPlayer();
    SaveTwoRays();
    fs::remove(Path("lesson.qvr"));
    std::ofstream(Path("old.exe")) << "an older program";
    host_.files.push_back(Path("old.exe"));
    // One answer for two runs: old.exe exists and is asked about, lesson.exe does not exist and is
    // not.
    host_.answers.push_back(Answer::kOk);
    host_.files.push_back(Path("lesson.exe"));
    form_->OnGenerateProgram();
    form_->OnGenerateProgram();
    EXPECT_EQ(host_.messages, (std::vector<std::string>{"failed2", "failed2"}));
    EXPECT_EQ(Contents(Path("old.exe")), "an older program");
    EXPECT_FALSE(fs::exists(Path("lesson.exe")));
}

}  // namespace
}  // namespace quarnex
