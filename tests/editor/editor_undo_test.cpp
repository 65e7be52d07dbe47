// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the editor's window: the items and buttons enabled only when
// there is a step, the keys, the steps of the window's own commands, New, and a
// slow run stopped before the experiment goes back.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include "dialogs/experiment_dialog.h"
#include "tests/editor/editor_window_fixture.h"
#include "tests/support/modal_windows.h"
#include "tests/support/run_ends.h"

namespace quarnex {
namespace {

class EditorUndoTest : public EditorWindowTest {
  protected:
    QAction* Item(const char* name) { return form_->findChild<QAction*>(name); }
    QToolButton* Button(const char* name) { return form_->findChild<QToolButton*>(name); }
    std::string File() { return FormatExperiment(state()); }
    // Undo and redo as the menu, the tool bar and the keys offer them.
    void ExpectOffered(bool undo, bool redo) {
        EXPECT_EQ(Item("undoItem")->isEnabled(), undo);
        EXPECT_EQ(Button("undoButton")->isEnabled(), undo);
        EXPECT_EQ(Item("redoItem")->isEnabled(), redo);
        EXPECT_EQ(Button("redoButton")->isEnabled(), redo);
    }
    // The scene built in the state, saved and opened as the user opens a file: the
    // history starts from it.
    void Reopen() {
        const std::string file = Path("scene.qvr");
        ASSERT_TRUE(SaveExperiment(state(), file).ok);
        form_->OpenFile(file);
    }
    // A click on the work area, as the user selects.
    void ClickAt(int x, int y) {
        QWidget* area = form_->findChild<QWidget*>("workArea");
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
};

TEST_F(EditorUndoTest, ItemsFollowTheHistoryAndTheKeysUndoAndRedo) {
    AddRay(100);
    AddRay(300);
    Reopen();
    ExpectOffered(false, false);
    const std::string two = File();

    ClickAt(150, 200);
    ASSERT_EQ(state().selKind, kLightRay);
    form_->OnDelete();
    const std::string one = File();
    ASSERT_NE(one, two);
    ExpectOffered(true, false);

    QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(File(), two);
    EXPECT_EQ(state().selKind, kLightRay) << "the deleted ray comes back selected";
    ExpectOffered(false, true);
    // The ray is drawn again.
    EXPECT_EQ(form_->bitmap().pixelColor(150, 200), QColor(255, 0, 0));

    QTest::keyClick(form_.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(File(), one);
    ExpectOffered(true, false);
    Button("undoButton")->click();
    EXPECT_EQ(File(), two);
    QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(File(), one);
    Item("undoItem")->trigger();
    Item("redoItem")->trigger();
    EXPECT_EQ(File(), one);
    // Nothing left to redo: the key does nothing.
    QTest::keyClick(form_.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(File(), one);
}

// Paste and the experiment dialog's OK are steps of their own; an OK that kept
// everything is none.
TEST_F(EditorUndoTest, PasteAndTheExperimentDialogAreSteps) {
    AddRay(100);
    Reopen();
    const std::string start = File();
    ClickAt(150, 200);
    form_->OnCopy();
    state().mouseX = 400, state().mouseY = 400;
    form_->OnPaste();
    const std::string pasted = File();
    ASSERT_EQ(state().lightRays.count, 2);

    state().selKind = kNone;
    WhenShown<ExperimentDialog>([](ExperimentDialog* d) {
        d->findChild<QPlainTextEdit*>("descriptionBox")->setPlainText("lenses");
        QTest::mouseClick(d->findChild<QWidget*>("okButton"), Qt::LeftButton);
    });
    form_->PropertiesCommand();
    ASSERT_EQ(state().description, "lenses");
    WhenShown<ExperimentDialog>([](ExperimentDialog* d) {
        QTest::mouseClick(d->findChild<QWidget*>("okButton"), Qt::LeftButton);
    });
    form_->PropertiesCommand();

    Item("undoItem")->trigger();
    EXPECT_EQ(File(), pasted);
    Item("undoItem")->trigger();
    EXPECT_EQ(File(), start);
    ExpectOffered(false, true);
}

// The caption's modified mark follows undo back to the opened file and redo away
// from it again.
TEST_F(EditorUndoTest, UndoBackToTheSavedStateClearsTheModifiedMark) {
    AddRay(100);
    Reopen();
    ASSERT_FALSE(form_->isWindowModified());
    ClickAt(150, 200);
    form_->OnCopy();
    state().mouseX = 400, state().mouseY = 400;
    form_->OnPaste();
    ASSERT_TRUE(form_->isWindowModified());
    Item("undoItem")->trigger();
    EXPECT_FALSE(form_->isWindowModified());
    Item("redoItem")->trigger();
    EXPECT_TRUE(form_->isWindowModified());
}

// A series of arrow-key nudges is one step; a press on the work area ends it.
TEST_F(EditorUndoTest, ConsecutiveNudgesAreOneStep) {
    AddRay(100);
    Reopen();
    const std::string start = File();
    ClickAt(150, 200);
    for (int i = 0; i < 3; ++i) QTest::keyClick(form_.get(), Qt::Key_Right);
    QTest::keyClick(form_.get(), Qt::Key_Down, Qt::ShiftModifier);
    const std::string nudged = File();
    ASSERT_NE(nudged, start);
    ClickAt(153, 210);
    QTest::keyClick(form_.get(), Qt::Key_Left);
    Item("undoItem")->trigger();
    EXPECT_EQ(File(), nudged);
    Item("undoItem")->trigger();
    EXPECT_EQ(File(), start);
    ExpectOffered(false, true);
}

TEST_F(EditorUndoTest, NewStartsAnEmptyHistory) {
    AddRay(100);
    Reopen();
    ClickAt(150, 200);
    form_->OnDelete();
    ASSERT_TRUE(Item("undoItem")->isEnabled());
    host_.answers.push_back(Answer::kNo);  // the save question
    form_->OnNew();
    ExpectOffered(false, false);
}

// Undo during the wait of a slow run stops it first: no more light of the
// experiment it traced is drawn over the one that came back.
TEST_F(EditorUndoTest, UndoStopsASlowRunFirst) {
    // The ray meets a 45-degree mirror at (300, 200) and would turn downwards; a
    // plain line lies out of its way.
    WorkAreaState& s = state();
    s.originX = 700, s.originY = 500;
    s.slowSteps = 3;
    AddRay(100);
    s.planeMirrors.count = 1;
    s.planeMirrors.item[0] = PlaneMirror{"", 250, 150, 350, 250, 255, 255, 0};
    s.plainLines.count = 1;
    s.plainLines.item[0] = PlaneMirror{"", 500, 500, 600, 500, 0, 255, 0};
    Reopen();
    s.selKind = kPlainLine;
    s.plainLines.sel = 0;
    form_->OnDelete();
    ASSERT_TRUE(Button("slowRunButton")->isChecked());
    QTimer::singleShot(0, form_.get(), [&] { Item("undoItem")->trigger(); });
    form_->OnRun();
    ASSERT_TRUE(RunEnds(*form_));
    EXPECT_EQ(s.plainLines.count, 1);
    EXPECT_NE(form_->bitmap().pixelColor(300, 400), QColor(255, 0, 0));
}

}  // namespace
}  // namespace quarnex
