// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl + drag on the editor's work area turns the element under the pointer: the
// turn in the status bar and its outline while dragging, one undo step for the
// whole turn, and the notice of rectangular glass, which cannot turn.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "tests/editor/editor_window_fixture.h"
#include "tests/support/interface_language_scope.h"

namespace quarnex {
namespace {

class EditorRotateTest : public EditorWindowTest {
  protected:
    void SetUp() override {
        EditorWindowTest::SetUp();
        form_->resize(1000, 800);
        area_ = form_->findChild<QWidget*>("workArea");
    }
    QString Panel(int i) { return form_->findChild<QLabel*>(kStatusPanelNames[i])->text(); }
    // The scene saved and opened, so that the history starts from it.
    void Reopen() {
        const std::string file = Path("scene.qvr");
        ASSERT_TRUE(SaveExperiment(state(), file).ok);
        form_->OpenFile(file);
    }
    void CtrlPress(int x, int y) {
        QTest::mousePress(area_, Qt::LeftButton, Qt::ControlModifier, QPoint(x, y));
    }
    void MoveTo(int x, int y) { QTest::mouseMove(area_, QPoint(x, y)); }
    void Release(int x, int y) {
        QTest::mouseRelease(area_, Qt::LeftButton, Qt::ControlModifier, QPoint(x, y));
    }

    QWidget* area_ = nullptr;
};

// The ray from (300, 200) to (400, 200) turns a quarter about (350, 200): upright,
// its light now leaving (350, 150) upwards.
TEST_F(EditorRotateTest, CtrlDragTurnsTheRayAsOneUndoStep) {
    state().originX = 700, state().originY = 500;
    AddRay(300);
    Reopen();
    const std::string start = FormatExperiment(state());

    CtrlPress(380, 200);
    EXPECT_EQ(Panel(2), "旋转:0°");
    MoveTo(380, 180);
    MoveTo(350, 150);
    EXPECT_EQ(Panel(2), "旋转:90°");
    // The outline stands upright in exclusive-or red over the black work area.
    EXPECT_EQ(form_->bitmap().pixelColor(350, 170), QColor(255, 0, 0));
    EXPECT_EQ(state().lightRays.item[0].x1, 300) << "the record waits for the release";
    Release(350, 150);

    const LightRay& ray = state().lightRays.item[0];
    EXPECT_EQ(ray.x1, 350);
    EXPECT_EQ(ray.y1, 250);
    EXPECT_EQ(ray.x2, 350);
    EXPECT_EQ(ray.y2, 150);
    const std::string turned = FormatExperiment(state());
    form_->findChild<QAction*>("undoItem")->trigger();
    EXPECT_EQ(FormatExperiment(state()), start);
    EXPECT_FALSE(form_->findChild<QAction*>("undoItem")->isEnabled()) << "one step for the turn";
    form_->findChild<QAction*>("redoItem")->trigger();
    EXPECT_EQ(FormatExperiment(state()), turned);
}

TEST_F(EditorRotateTest, RectangularGlassSaysItCannotTurn) {
    WorkAreaState& s = state();
    s.rectangularGlasses.item[s.rectangularGlasses.count++] =
        RectangularGlass{"", 300, 300, 400, 360, 1.5f, 0, 255, 255};
    Reopen();
    const std::string start = FormatExperiment(state());
    CtrlPress(350, 330);
    EXPECT_EQ(state().selKind, kRectangularGlass);
    EXPECT_EQ(Panel(3), "方形玻璃不能旋转");
    MoveTo(390, 300);
    Release(390, 300);
    EXPECT_EQ(FormatExperiment(state()), start);
    EXPECT_FALSE(form_->findChild<QAction*>("undoItem")->isEnabled());
    // A switch of language takes the notice away rather than leave it in the other.
    {
        const InterfaceLanguageScope english(InterfaceLanguage::kEnglish);
        EXPECT_EQ(Panel(3), "");
        CtrlPress(350, 330);
        EXPECT_EQ(Panel(3), "Glass block cannot be turned");
        Release(350, 330);
    }
    EXPECT_EQ(Panel(3), "");
}

}  // namespace
}  // namespace quarnex
