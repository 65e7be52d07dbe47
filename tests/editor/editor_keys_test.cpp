// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's keys as the user presses them on the window: the file commands'
// shortcuts, F5 and Esc.
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "editor_window_fixture.h"
#include "mainwindow/work_area.h"
#include "tests/support/run_ends.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

class EditorKeysTest : public EditorWindowTest {
  protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form_.get(), key, modifiers);
    }
    QToolButton* Button(const char* name) { return form_->findChild<QToolButton*>(name); }
    // A red ray from (100, 200) to the right, the origin where no axis crosses it.
    void PrepareRay() {
        state().originX = 700, state().originY = 500;
        AddRay(100);
        form_->ReDraw();
    }
};

struct FileKeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* dialog;  // the file dialog the key opens, or none
};

// The keys of the file menu open their dialogs (cancelled here); Ctrl+S of an
// experiment with a name writes it without a dialog.
TEST_F(EditorKeysTest, FileKeysRunTheirCommands) {
    for (const FileKeyCase& k :
         {FileKeyCase{"Ctrl+O", Qt::Key_O, Qt::ControlModifier, "openDialog"},
          FileKeyCase{"Ctrl+S unnamed", Qt::Key_S, Qt::ControlModifier, "saveAsDialog"},
          FileKeyCase{"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
                      "saveAsDialog"}}) {
        SCOPED_TRACE(k.what);
        host_.dialogs.clear();
        host_.files.push_back(std::nullopt);
        Key(k.key, k.modifiers);
        ASSERT_EQ(host_.dialogs.size(), 1u);
        EXPECT_EQ(host_.dialogs[0].name, k.dialog);
    }
    AddRay();
    state().fileName = Path("named.qvr");
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(fs::exists(Path("named.qvr")));
    EXPECT_EQ(host_.dialogs.size(), 1u);
}

TEST_F(EditorKeysTest, CtrlNStartsOriginPickingAndCtrlQCloses) {
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(state().activeTool, kToolPickOrigin);
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(EditorKeysTest, F5RunsTheExperiment) {
    Button("slowRunButton")->click();  // slow run off: the run ends at once
    PrepareRay();
    ASSERT_NE(form_->bitmap().pixelColor(400, 200), QColor(255, 0, 0));
    Key(Qt::Key_F5);
    EXPECT_EQ(form_->bitmap().pixelColor(400, 200), QColor(255, 0, 0));
}

// Esc pressed while a slow run waits between its steps ends the run early: the ray
// reaches the 45-degree mirror at (300, 200) but is not turned downwards.
TEST_F(EditorKeysTest, EscStopsASlowRun) {
    state().slowSteps = 3;
    state().planeMirrors.item[state().planeMirrors.count++] =
        PlaneMirror{"", 250, 150, 350, 250, 255, 255, 0};
    PrepareRay();
    ASSERT_TRUE(Button("slowRunButton")->isChecked());
    QTimer::singleShot(0, form_.get(), [&] { Key(Qt::Key_Escape); });
    form_->OnRun();
    ASSERT_TRUE(RunEnds(*form_));
    EXPECT_EQ(form_->bitmap().pixelColor(250, 200), QColor(255, 0, 0));
    EXPECT_NE(form_->bitmap().pixelColor(300, 400), QColor(255, 0, 0));
}

// Esc during a gesture with the ray tool: no element, the outline gone and the
// pointer tool shown again.
TEST_F(EditorKeysTest, EscCancelsACreationGesture) {
    form_->resize(1000, 800);
    auto* area = form_->findChild<WorkArea*>("workArea");
    form_->ReDraw();
    const QImage before = form_->bitmap().copy();
    QTest::mouseClick(Button("lightRayTool"), Qt::LeftButton);  // the ray tool
    ASSERT_EQ(state().armedTool, kLightRay);
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(area, QPoint(150, 120));
    QTest::mouseMove(area, QPoint(200, 150));
    ASSERT_NE(form_->bitmap(), before);
    Key(Qt::Key_Escape);
    EXPECT_EQ(form_->bitmap(), before);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(state().lightRays.count, 0);
    EXPECT_EQ(state().armedTool, kNone);
    EXPECT_TRUE(Button("pointerTool")->isChecked());
}

}  // namespace
}  // namespace quarnex
