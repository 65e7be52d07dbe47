// SPDX-License-Identifier: GPL-3.0-or-later
// The work area's pointer handlers driven by real mouse events on the shared
// main window: moving, reshaping and live mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "mainwindow/main_window.h"
#include "mainwindow/work_area.h"

namespace quarnex {
namespace {

const QColor kRed(255, 0, 0), kBlack(0, 0, 0);

class MouseWindowTest : public testing::Test {
  protected:
    // The state is filled in directly, behind the window's back, so ReDraw is needed to bring the
    // picture into line. If the work area is not found, the fatal assertion here keeps the test
    // body from running.
    void SetUp() override {
        form_ = std::make_unique<MainWindow>();
        form_->show();
        area_ = form_->findChild<WorkArea*>("workArea");
        ASSERT_NE(area_, nullptr);
        // Ray 0 meets a 45-degree mirror at (300, 100) and turns downwards.
        WorkAreaState& s = form_->state();
        // The status panels count from this origin with y upwards: a pointer at (130, 130) reads X
        // 130 - 700 = -570 and Y 500 - 130 = 370.
        s.originX = 700, s.originY = 500;
        s.lightRays.count = 1;
        s.lightRays.item[0] = LightRay{"", 100, 100, 150, 100, 1, 255, 0, 0};
        s.planeMirrors.count = 1;
        s.planeMirrors.item[0] = PlaneMirror{"", 250, 50, 350, 150, 255, 255, 0};
        form_->ReDraw();
    }

    void Press(int x, int y) { QTest::mousePress(area_, Qt::LeftButton, {}, QPoint(x, y)); }
    void MoveTo(int x, int y) { QTest::mouseMove(area_, QPoint(x, y)); }
    void Release(int x, int y) { QTest::mouseRelease(area_, Qt::LeftButton, {}, QPoint(x, y)); }
    // Reads the window's own picture, not the screen, in work-area pixels.
    QColor Pixel(int x, int y) const { return form_->bitmap().pixelColor(x, y); }
    QString Panel(int i) const { return form_->findChild<QLabel*>(kStatusPanelNames[i])->text(); }
    QToolButton* LiveButton() { return form_->findChild<QToolButton*>("liveModeButton"); }

    std::unique_ptr<MainWindow> form_;
    // Found among the window's children, so it is valid only as long as form_ lives.
    WorkArea* area_ = nullptr;
};

// The pointer goes from (120, 100) to (130, 130), an offset of (10, 30), so the ends (100, 100)
// and (150, 100) become (110, 130) and (160, 130). Live mode is off because with it on an element
// moves during the drag already.
TEST_F(MouseWindowTest, DraggingARayMovesItAtTheRelease) {
    LiveButton()->setChecked(false);
    Press(120, 100);
    EXPECT_EQ(form_->state().selKind, kLightRay);
    EXPECT_EQ(Panel(2), "0");
    MoveTo(130, 130);
    // The outline follows; the ray itself waits for the release.
    EXPECT_EQ(Pixel(140, 130), kRed);
    EXPECT_EQ(form_->state().lightRays.item[0].y1, 100);
    EXPECT_EQ(Panel(0), "X:-570");
    EXPECT_EQ(Panel(1), "Y:370");
    Release(130, 130);
    const LightRay& r = form_->state().lightRays.item[0];
    EXPECT_EQ(r.x1, 110);
    EXPECT_EQ(r.y1, 130);
    EXPECT_EQ(r.x2, 160);
    EXPECT_EQ(r.y2, 130);
    EXPECT_EQ(Pixel(140, 130), kRed);
    // This pixel lay on the ray's old place, so black shows that the old stroke was cleared.
    EXPECT_EQ(Pixel(140, 100), kBlack);
    EXPECT_EQ(form_->state().dragMode, 0);
}

TEST_F(MouseWindowTest, DraggingAHandleReshapes) {
    LiveButton()->setChecked(false);
    // This click selects the ray without moving it, so that the next press, on its second end,
    // takes the handle rather than the whole ray.
    Press(120, 100);
    Release(120, 100);
    Press(150, 100);  // the second end's handle
    EXPECT_EQ(form_->state().dragMode, 2);
    EXPECT_EQ(form_->state().grabHandle, 2);
    MoveTo(150, 50);
    // The panel gives the ray's angle while the drag is still on: from (100, 100) to (150, 50) is
    // 50 right and 50 up, hence 45 degrees.
    EXPECT_EQ(Panel(2), "45");
    Release(150, 50);
    const LightRay& r = form_->state().lightRays.item[0];
    EXPECT_EQ(r.x1, 100);
    EXPECT_EQ(r.y1, 100);
    EXPECT_EQ(r.x2, 150);
    EXPECT_EQ(r.y2, 50);
}

// The light follows the mirror while it is dragged, before the release.
TEST_F(MouseWindowTest, LiveModeRerunsWhileTheMirrorIsDragged) {
    QTest::mouseClick(LiveButton(), Qt::LeftButton);
    ASSERT_TRUE(form_->LiveModeOn());
    // No button is held here: in live mode a plain move is enough to trace the light.
    MoveTo(10, 10);
    EXPECT_EQ(Pixel(300, 300), kRed);  // light reflected down at (300, 100)

    Press(300, 100);
    ASSERT_EQ(form_->state().selKind, kPlaneMirror);
    // A drag of 100 to the right takes the mirror's x range from 250..350 to 350..450. The ray at
    // y = 100 now meets it at x = 400, so the reflected light leaves column 300 for column 400.
    MoveTo(400, 100);
    EXPECT_EQ(form_->state().planeMirrors.item[0].x1, 350);
    EXPECT_EQ(Pixel(400, 300), kRed);
    EXPECT_EQ(Pixel(300, 300), kBlack);
    Release(400, 100);
    // The release must not add the offset again, which would give 450.
    EXPECT_EQ(form_->state().planeMirrors.item[0].x1, 350);
    EXPECT_EQ(form_->state().dragMode, 0);
}

}  // namespace
}  // namespace quarnex
