// SPDX-License-Identifier: GPL-3.0-or-later
// New, Open, Save, Save As and closing, driven through the editor's window with
// the boxes and dialogs answered by the test.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "editor/editor_window.h"
#include "editor_window_fixture.h"
#include "mainwindow/work_area.h"
#include "render/redraw.h"
#include "tests/support/modal_windows.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// How the experiment came to be what it is when a command may ask the save question.
enum class History {
    // Prepare() does nothing here except repaint, so the count stays 0 and no question is
    // expected.
    kUntouched,
    kOpened,
    kChangedAfterOpening,
    // The two opened rays are dropped by setting the count to 0. An empty experiment must still
    // ask here, because it differs from the file it came from.
    kEmptiedAfterOpening,
    kAdded,
    // The last step is a save, so the added ray is already on disk and nothing is left to ask
    // about.
    kSavedAfterAdding
};

// The save question is asked exactly when the experiment differs from the one last
// saved or opened: when the title shows its modified mark.
struct AskCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ between the cases.
    const char* what;
    History history;
    // Checked twice: Prepare() compares it with the window's modified mark, and each test with the
    // question that does or does not come.
    bool asks;
};

// Each test calls Prepare() first, then queues the reply it wants in host_, and only then runs the
// command. Three tests over six histories give 18 runs.
class SaveQuestionTest : public EditorWindowTest, public testing::WithParamInterface<AskCase> {
  protected:
    // Builds the history in a fixed order: open, add, empty, save, repaint. It returns void
    // because the ASSERT_ macros need that, and a failed one leaves this method rather than the
    // calling test.
    void Prepare() {
        const History h = GetParam().history;
        if (h == History::kOpened || h == History::kChangedAfterOpening ||
            h == History::kEmptiedAfterOpening) {
            // Two rays, which ElementsBefore() relies on: 2 after opening, and 2 + 1 = 3 once a
            // ray has been added.
            SaveFileWithRays(Path("kept.qvr"), 2);
            form_->OpenFile(Path("kept.qvr"));
            ASSERT_EQ(state().fileName, Path("kept.qvr"));
        }
        // The added ray is the change that must set the mark; kSavedAfterAdding needs it too, so
        // that there is something to save below.
        if (h == History::kChangedAfterOpening || h == History::kAdded ||
            h == History::kSavedAfterAdding)
            AddRay();
        // Written straight into the state and not through a command, so the mark has to come from
        // comparing contents and cannot depend on a command having reported a change.
        if (h == History::kEmptiedAfterOpening) state().lightRays.count = 0;
        // The name is set before OnSave() so that the save goes to that file without a dialog, for
        // which no reply is queued. The empty message list proves that the write succeeded.
        if (h == History::kSavedAfterAdding) {
            state().fileName = Path("saved.qvr");
            form_->OnSave();
            ASSERT_TRUE(host_.messages.empty());
        }
        form_->ReDraw();  // the title follows a repaint
        // Ties the mark to the question: the same expected value serves for both, so the two
        // cannot drift apart unnoticed.
        EXPECT_EQ(form_->isWindowModified(), GetParam().asks) << "the mark says the same";
    }
    // The element count that a cancelled command must leave untouched. It has to match what
    // Prepare() builds, so a new history needs an entry in both.
    std::size_t ElementsBefore() const {
        switch (GetParam().history) {
            case History::kUntouched: return 0;
            case History::kEmptiedAfterOpening: return 0;
            case History::kAdded: return 1;
            case History::kSavedAfterAdding: return 1;
            case History::kChangedAfterOpening: return 3;
            case History::kOpened: return 2;
        }
        // Reached by none of the listed values; it gives the function a result on the path after
        // the switch, which has no default.
        return 0;
    }
};

// A cancelled New must leave the count, the name and the tool as they were. Where no question is
// due, New goes straight on and leaves activeTool at -1.
TEST_P(SaveQuestionTest, NewAsksByTheMarkAndCancelKeepsEverything) {
    Prepare();
    // Taken as a copy before the command, since a New that runs through empties the name in the
    // state.
    const std::string name = state().fileName;
    // Queued beforehand because OnNew() asks and gets its reply before it returns. Where no
    // question is due, nothing is queued and the empty question list is checked instead.
    if (GetParam().asks) host_.answers.push_back(Answer::kCancel);
    form_->OnNew();
    if (GetParam().asks) {
        EXPECT_EQ(host_.questions, std::vector<std::string>{kSaveQuestionText});
        // The cast makes both sides unsigned, so that the comparison does not mix signed and
        // unsigned types.
        EXPECT_EQ(static_cast<std::size_t>(state().lightRays.count), ElementsBefore());
        EXPECT_EQ(state().fileName, name);
        // A finished New leaves -1 here, so any other value shows that Cancel stopped it before
        // the tool was changed.
        EXPECT_NE(state().activeTool, -1);
    } else {
        EXPECT_TRUE(host_.questions.empty());
        EXPECT_EQ(state().activeTool, -1);
    }
}

// Cancel at the question must stop Open before the file dialog, so each case sees exactly one of
// the two: 1 question and 0 dialogs, or 0 questions and 1 dialog.
TEST_P(SaveQuestionTest, OpenAsksByTheMarkAndCancelStopsBeforeTheDialog) {
    Prepare();
    // One reply is queued either way, for the box or for the dialog. The nullopt stands for a
    // cancelled dialog, so no file is opened in the cases that get that far.
    if (GetParam().asks)
        host_.answers.push_back(Answer::kCancel);
    else
        host_.files.push_back(std::nullopt);
    form_->OnOpen();
    EXPECT_EQ(host_.questions.size(), GetParam().asks ? 1u : 0u);
    EXPECT_EQ(host_.dialogs.size(), GetParam().asks ? 0u : 1u);
}

TEST_P(SaveQuestionTest, ClosingAsksByTheMarkAndCancelKeepsTheWindowOpen) {
    Prepare();
    if (GetParam().asks) host_.answers.push_back(Answer::kCancel);
    // QWidget::close() returns false when the close event is refused, which is how Cancel shows up
    // here.
    const bool closed = form_->close();
    EXPECT_EQ(host_.questions.size(), GetParam().asks ? 1u : 0u);
    EXPECT_EQ(closed, !GetParam().asks);
    EXPECT_EQ(form_->isVisible(), GetParam().asks);
}

// The expected values follow one rule: true where the state differs from what was last opened or
// saved. A run is then named, for example,
// ByHistory/SaveQuestionTest.ClosingAsksByTheMarkAndCancelKeepsTheWindowOpen/Added.
INSTANTIATE_TEST_SUITE_P(
    ByHistory, SaveQuestionTest,
    testing::Values(AskCase{"Untouched", History::kUntouched, false},
                    AskCase{"Opened", History::kOpened, false},
                    AskCase{"ChangedAfterOpening", History::kChangedAfterOpening, true},
                    AskCase{"EmptiedAfterOpening", History::kEmptiedAfterOpening, true},
                    AskCase{"Added", History::kAdded, true},
                    AskCase{"SavedAfterAdding", History::kSavedAfterAdding, false}),
    [](const testing::TestParamInfo<AskCase>& test) { return std::string(test.param.what); });

// With no file name, a Yes cannot save directly and leads to Save As. Cancelling that dialog has
// to count as cancelling the whole command, or the unsaved ray would be lost.
TEST_F(EditorWindowTest, YesOnAnUnnamedExperimentOpensSaveAsAndCancellingKeepsIt) {
    AddRay();
    // New, Open and closing each ask, get Yes, and see Save As cancelled.
    for (int command = 0; command < 3; ++command) {
        // All six replies are queued before the first command, and each command uses up one Yes
        // and one cancelled dialog. If one of them asked more or less than once, the later ones
        // would run out of step.
        host_.answers.push_back(Answer::kYes);
        host_.files.push_back(std::nullopt);
    }
    form_->OnNew();
    form_->OnOpen();
    EXPECT_FALSE(form_->close());
    ASSERT_EQ(host_.dialogs.size(), 3u);
    // Checking the names matters for Open: had it gone on after the cancelled save, its own
    // openDialog would appear in this list.
    for (const FileDialogSpec& d : host_.dialogs) EXPECT_EQ(d.name, "saveAsDialog");
    EXPECT_EQ(state().lightRays.count, 1);
    EXPECT_NE(state().activeTool, -1);
    EXPECT_TRUE(form_->isVisible());
}

// A Yes whose save fails must not go on to clear the experiment, because the ray exists nowhere
// else.
TEST_F(EditorWindowTest, YesWithAWriteErrorStopsNewAndNamesTheFile) {
    AddRay();
    // The folder is not created, so the file cannot be opened for writing.
    state().fileName = Path("no-such-folder/x.qvr");
    host_.answers.push_back(Answer::kYes);
    form_->OnNew();
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_NE(host_.messages[0].find("no-such-folder/x.qvr"), std::string::npos);
    EXPECT_EQ(state().lightRays.count, 1);
    EXPECT_EQ(state().fileName, Path("no-such-folder/x.qvr"));
}

TEST_F(EditorWindowTest, YesSavesAndNewThenStartsOriginPicking) {
    AddRay();
    state().fileName = Path("kept.qvr");
    host_.answers.push_back(Answer::kYes);
    form_->OnNew();
    EXPECT_TRUE(host_.messages.empty());
    // Looks for the format's heading in the written file, which shows that a real experiment was
    // saved before New cleared the state.
    EXPECT_NE(Contents(Path("kept.qvr")).find("Quarnex Optics Lab V1.0 Velmarin"),
              std::string::npos);
    EXPECT_EQ(state().lightRays.count, 0);
    EXPECT_TRUE(state().fileName.empty());
    EXPECT_EQ(state().activeTool, -1);
}

// Follows New through to the end: the cleared picture, the crosshair under the mouse, and the
// click that sets the new origin.
TEST_F(EditorWindowTest, NewLeavesABlackAreaWhereTheCrosshairFollowsAndTheReleasePlacesTheOrigin) {
    AddRay();
    // An origin and a repaint before New give the picture something to lose, and 400,300 differs
    // from the 260,130 clicked later.
    state().originX = 400, state().originY = 300;
    form_->ReDraw();
    host_.answers.push_back(Answer::kNo);
    form_->OnNew();
    // Every seventh pixel in both directions is enough to catch leftover drawing and keeps the
    // loop short. ASSERT_ stops at the first wrong pixel instead of reporting thousands.
    for (int x = 0; x < kWorkAreaWidth; x += 7)
        for (int y = 0; y < kWorkAreaHeight; y += 7)
            ASSERT_EQ(form_->bitmap().pixelColor(x, y), QColor(0, 0, 0)) << x << "," << y;
    auto* area = form_->findChild<WorkArea*>("workArea");
    QTest::mouseMove(area, QPoint(250, 120));
    const QColor grey(150, 150, 150);
    // The two samples lie far from the mouse, one on each arm: 250,10 shares its x with the mouse
    // at 250,120, and 700,120 shares its y.
    EXPECT_EQ(form_->bitmap().pixelColor(250, 10), grey);
    EXPECT_EQ(form_->bitmap().pixelColor(700, 120), grey);
    QTest::mouseMove(area, QPoint(260, 130));
    // After the move to 260,130 the old vertical line must be gone and the new one drawn. The
    // sample at y = 10 lies off the new horizontal line, so only a leftover could colour it.
    EXPECT_EQ(form_->bitmap().pixelColor(250, 10), QColor(0, 0, 0));
    EXPECT_EQ(form_->bitmap().pixelColor(260, 10), grey);
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(260, 130));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(260, 130));
    EXPECT_EQ(state().originX, 260);
    EXPECT_EQ(state().originY, 130);
    EXPECT_EQ(state().scale, 1);
}

// The clipboard is kept on purpose while the selection, the name and the elements are replaced, so
// an element can be carried from one experiment into another.
TEST_F(EditorWindowTest, OpenReplacesTheExperimentButKeepsTheClipboard) {
    SaveFileWithRays(Path("three.qvr"), 3);
    AddRay();
    // Selection and clipboard both start as kLightRay, so that the checks below can tell the one
    // that is reset from the one that stays.
    state().selKind = kLightRay;
    state().clipKind = kLightRay;
    state().lightRays.clip = LightRay{"", 1, 2, 3, 4, 1, 9, 9, 9};
    host_.answers.push_back(Answer::kNo);
    host_.files.push_back(Path("three.qvr"));
    form_->OnOpen();
    EXPECT_EQ(host_.dialogs.at(0).name, "openDialog");
    EXPECT_EQ(host_.dialogs.at(0).filter, "Quarnex Optics Lab|*.qvr");
    EXPECT_EQ(state().lightRays.count, 3);
    EXPECT_EQ(state().fileName, Path("three.qvr"));
    EXPECT_EQ(state().selKind, kNone);
    EXPECT_EQ(state().clipKind, kLightRay);
    EXPECT_EQ(state().lightRays.clip.red, 9);
}

// A refused file: what is on disk, the start of the message shown and the detail
// under it.
struct BadFile {
    const char* what;
    // The whole content of the file, written in binary mode so that the \r\n line ends reach the
    // disk unchanged on every platform.
    const char* bytes;  // nullptr: no such file
    // Compared as a prefix, since the text after it can hold a path that changes from run to run.
    const char* message;
    // Compared in full. Empty means that the box shows no detail, as for a file that could not be
    // opened at all.
    const char* detail;
};

// Runs one test for each way a file can be refused; the body is the same because the outcome for
// the current experiment must be the same.
class FailedOpenTest : public EditorWindowTest, public testing::WithParamInterface<BadFile> {};

// Each value set here differs from a fresh window's or the file's, so a load that touched the
// state before refusing would be noticed.
TEST_P(FailedOpenTest, KeepsTheExperimentThePictureAndTheFileName) {
    AddRay(150);
    state().originX = 400, state().originY = 300;
    state().fileName = Path("current.qvr");
    state().description = "mine";
    form_->ReDraw();
    // QImage::copy() makes a deep copy, so later painting on the window's bitmap cannot change the
    // picture it is compared with.
    const QImage before = form_->bitmap().copy();
    const std::string bad = Path("bad.qvr");
    // With nullptr the file is not created, which is the unreadable case.
    if (GetParam().bytes) std::ofstream(bad, std::ios::binary) << GetParam().bytes;
    host_.answers.push_back(Answer::kNo);
    host_.files.push_back(bad);
    form_->OnOpen();
    ASSERT_EQ(host_.messages.size(), 1u);
    // rfind() with start position 0 can match only at the beginning, so a result of 0 means that
    // the message starts with the expected text.
    EXPECT_EQ(host_.messages[0].rfind(GetParam().message, 0), 0u) << host_.messages[0];
    EXPECT_EQ(host_.details.at(0), GetParam().detail);
    EXPECT_EQ(state().lightRays.count, 1);
    EXPECT_EQ(state().lightRays.item[0].x1, 150);
    EXPECT_EQ(state().originX, 400);
    EXPECT_EQ(state().description, "mine");
    EXPECT_EQ(state().fileName, Path("current.qvr"));
    EXPECT_EQ(form_->bitmap(), before);
}

INSTANTIATE_TEST_SUITE_P(
    ByFault, FailedOpenTest,
    testing::Values(BadFile{"WrongFirstLine", "Some other program\r\n", "文件格式不对",
                            "第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin"},
                    BadFile{"BadNumber", "Quarnex Optics Lab V1.0 Velmarin\r\n1\r\nx3\r\n",
                            "'x3' is not a valid", "第 3 行: 应为整数"},
                    BadFile{"Unreadable", nullptr, "无法打开文件", ""}),
    [](const testing::TestParamInfo<BadFile>& test) { return std::string(test.param.what); });

// Uses the real message box instead of the recording host, to check that message and detail reach
// its two separate text fields.
TEST(EditorOpenBox, ShowsTheMessageWithWhereTheFileIsWrongUnderIt) {
    testing_files::ScratchDir dir("open-box");
    const std::string bad = (dir / "many rays.qvr").string();
    std::ofstream(bad, std::ios::binary)
        << "Quarnex Optics Lab V1.0 Velmarin\r\n31\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    EditorWindow form;  // with the platform's own boxes
    QString text, detail;
    // Set up before OpenFile(), because the box is shown inside that call. The callback copies
    // both texts while the box exists and then accepts it, so that OpenFile() can return.
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        detail = box->informativeText();
        box->accept();
    });
    form.OpenFile(bad);
    EXPECT_EQ(text, "文件格式不对");
    EXPECT_EQ(detail, "第 2 行: 元件数目 31 超过 30");
}

// No question is due on a fresh window, so a file reply alone is queued. The failed open must also
// leave the name empty, or a later Save would go to that path.
TEST_F(EditorWindowTest, UnreadableFileIsNamedInTheMessage) {
    host_.files.push_back(Path("absent.qvr"));
    form_->OnOpen();
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_NE(host_.messages[0].find("absent.qvr"), std::string::npos);
    EXPECT_TRUE(state().fileName.empty());
}

// The name typed in Save As and the file written.
struct SuffixCase {
    const char* typed;
    const char* written;
};

// Types each name into Save As and checks the state and the disk; the rule for the suffix itself
// is tested without a window in ExperimentSuffixTest.
class SaveAsSuffixTest : public EditorWindowTest, public testing::WithParamInterface<SuffixCase> {};

TEST_P(SaveAsSuffixTest, AppendsQvrUnlessTheNameEndsInExactlyQvr) {
    AddRay();
    host_.files.push_back(Path(GetParam().typed));
    form_->OnSaveAs();
    EXPECT_EQ(host_.dialogs.at(0).name, "saveAsDialog");
    // The dialog is given no default suffix, so the suffix seen in the result was added by the
    // editor after the dialog closed.
    EXPECT_EQ(host_.dialogs.at(0).defaultSuffix, "");
    EXPECT_EQ(state().fileName, Path(GetParam().written));
    EXPECT_TRUE(fs::exists(Path(GetParam().written)));
    // Compared as std::string, since two char pointers would compare addresses. For "x.txt" only
    // "x.txt.qvr" may exist, while "x.qvr" is left out because typed and written are the same
    // file.
    if (std::string(GetParam().typed) != GetParam().written) {
        EXPECT_FALSE(fs::exists(Path(GetParam().typed)));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsSuffixTest,
                         testing::Values(SuffixCase{"x.QVR", "x.QVR.qvr"},
                                         SuffixCase{"xqvr", "xqvr"},
                                         SuffixCase{"x.txt", "x.txt.qvr"},
                                         SuffixCase{"x.qvr", "x.qvr"}),
                         [](const testing::TestParamInfo<SuffixCase>& test) {
                             // A GoogleTest name may not hold a dot, so "x.QVR" becomes "x_QVR".
                             // That still differs from the "x_qvr" made from "x.qvr", because the
                             // case is kept.
                             std::string name = test.param.typed;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// Declining the overwrite also drops the earlier name, so the next Save must open the dialog again
// instead of writing to either file.
TEST_F(EditorWindowTest, DeclinedOverwriteLeavesTheFileAndNoNameSoSaveAsksAgain) {
    std::ofstream(Path("old.qvr")) << "precious";
    AddRay();
    state().fileName = Path("earlier.qvr");
    host_.files.push_back(Path("old.qvr"));
    host_.answers.push_back(Answer::kCancel);
    form_->OnSaveAs();
    EXPECT_EQ(host_.questions, std::vector<std::string>{kOverwriteQuestionText});
    EXPECT_EQ(Contents(Path("old.qvr")), "precious");
    EXPECT_TRUE(state().fileName.empty());
    host_.files.push_back(std::nullopt);
    form_->OnSave();
    // One dialog from OnSaveAs() and one from OnSave(); without the second, Save would have used a
    // name it should no longer have.
    EXPECT_EQ(host_.dialogs.size(), 2u);
}

TEST_F(EditorWindowTest, AcceptedOverwriteReplacesTheFile) {
    std::ofstream(Path("old.qvr")) << "old";
    AddRay();
    host_.files.push_back(Path("old.qvr"));
    host_.answers.push_back(Answer::kOk);
    form_->OnSaveAs();
    EXPECT_EQ(state().fileName, Path("old.qvr"));
    // Read back through the loader instead of comparing bytes, so the test does not depend on the
    // exact file layout.
    auto read = std::make_unique<WorkAreaState>();
    ASSERT_TRUE(LoadExperiment(*read, Path("old.qvr")).accepted());
    EXPECT_EQ(read->lightRays.count, 1);
}

// The quiet path: a known name and a successful write. Two rays at different places are read back
// as a count of 2.
TEST_F(EditorWindowTest, SaveWritesTheNamedFileWithoutADialogOrAMessage) {
    AddRay();
    AddRay(300);
    state().fileName = Path("named.qvr");
    form_->OnSave();
    EXPECT_TRUE(host_.dialogs.empty());
    EXPECT_TRUE(host_.messages.empty());
    auto read = std::make_unique<WorkAreaState>();
    ASSERT_TRUE(LoadExperiment(*read, Path("named.qvr")).accepted());
    EXPECT_EQ(read->lightRays.count, 2);
}

// A pasted copy can carry a point beyond single precision, which a file could not
// give back: Save refuses it, names the element, and the file keeps what it held.
TEST_F(EditorWindowTest, SaveRefusesAValueTheFileCouldNotGiveBackAndKeepsTheFile) {
    SaveFileWithRays(Path("kept.qvr"), 1);
    const std::string kept = Contents(Path("kept.qvr"));
    WorkAreaState& s = state();
    s.fileName = Path("kept.qvr");
    // Both ends fit into a float, whose limit is about 3.4e38, but the distance of 6e38 between
    // them does not. The ray goes into slot 0 and the count becomes 1.
    s.lightRays.item[s.lightRays.count++] = LightRay{"", -3e38f, 200, 3e38f, 200, 1, 255, 0, 0};
    s.selKind = kLightRay;
    s.lightRays.sel = 0;
    form_->OnCopy();
    // The mouse position gives the paste its place. Once the copy is moved there, its far end x2
    // no longer fits, which the expected message reports as INF for ray 2.
    s.mouseX = 300, s.mouseY = 300;
    form_->OnPaste();
    ASSERT_EQ(s.lightRays.count, 2);

    form_->OnSave();
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0],
              "无法保存文件 \"" + Path("kept.qvr") + "\": 光线 2 的 x2 不是有限数 (INF)");
    // The bytes must be the ones read before, so the check has to come before the old content is
    // touched.
    EXPECT_EQ(Contents(Path("kept.qvr")), kept);
}

// No discards the added ray, so OnExit() closes the window without saving.
TEST_F(EditorWindowTest, ExitWithAnElementAsksAndNoCloses) {
    AddRay();
    host_.answers.push_back(Answer::kNo);
    form_->OnExit();
    EXPECT_FALSE(form_->isVisible());
}

}  // namespace
}  // namespace quarnex
