// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's view: zoom keeps the work-area point under the pointer where it is,
// presses map to work-area pixels at any scale, full screen fills the screen with
// the bars hidden and Esc gives the window back, and none of it changes the
// experiment.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "editor/editor_window.h"
#include "editor_window_fixture.h"
#include "mainwindow/work_area.h"
#include "model/experiment_file.h"

namespace quarnex {
namespace {

// The tests zoom, pan and switch modes on a real window, then read the outcome from the work
// area's View() and the scroll bars around it. ZoomTo takes a scale and an anchor in the widget's
// pixels at the scale in force before the call. Where a ray was added, the experiment is formatted
// to text before and after, and equal text shows that the view left it alone.
class EditorViewTest : public EditorWindowTest {
  protected:
    QScrollArea* Scroll() { return form_->findChild<QScrollArea*>("workAreaScroll"); }
    WorkArea* Area() { return form_->findChild<WorkArea*>("workArea"); }
    // Where the work-area point `at` (in the work area's own coordinates at scale 1)
    // is in the viewport.
    QPointF InViewport(QPointF picture) {
        // At scale 2 with the bars at 150 and 100, the point (300, 200) lies at 600 - 150 = 450
        // and 400 - 100 = 300.
        const double scale = Area()->View().scale;
        return {picture.x() * scale - Scroll()->horizontalScrollBar()->value(),
                picture.y() * scale - Scroll()->verticalScrollBar()->value()};
    }
};

TEST_F(EditorViewTest, ZoomKeepsThePointUnderThePointer) {
    form_->resize(900, 700);
    AddRay();
    const std::string before = FormatExperiment(state());
    for (const auto& [scale, picture] :
         {std::pair{2.0, QPointF(300, 200)}, std::pair{3.5, QPointF(650, 420)},
          std::pair{1.25, QPointF(100, 500)}}) {
        const double old = Area()->View().scale;
        const QPointF where = InViewport(picture);
        // The anchor is in pixels of the old scale: in the second step that is 2, so (650, 420)
        // goes in as (1300, 840).
        form_->ZoomTo(scale, picture * old);
        EXPECT_EQ(Area()->View().scale, scale);
        const QPointF now = InViewport(picture);
        // Scroll bars stop at their ends; within them the point stays within a pixel.
        const QScrollBar* h = Scroll()->horizontalScrollBar();
        const QScrollBar* v = Scroll()->verticalScrollBar();
        // A bar at either end may have been clamped, so that axis is left unchecked.
        if (h->value() > h->minimum() && h->value() < h->maximum()) {
            EXPECT_NEAR(now.x(), where.x(), 1) << scale;
        }
        if (v->value() > v->minimum() && v->value() < v->maximum()) {
            EXPECT_NEAR(now.y(), where.y(), 1) << scale;
        }
    }
    EXPECT_EQ(Area()->width(), qRound(800 * 1.25));
    EXPECT_EQ(FormatExperiment(state()), before) << "zoom changes nothing of the experiment";
}

TEST_F(EditorViewTest, PressesMapToWorkAreaPixelsAtAnyScale) {
    form_->ZoomTo(2.5, {0, 0});
    Scroll()->horizontalScrollBar()->setValue(0);
    Scroll()->verticalScrollBar()->setValue(0);
    // 123.4 * 2.5 is about 308.5 and rounds to 308 or 309; these divide back to 123.2 and 123.6,
    // and both show as 123.
    QTest::mouseMove(Area(), QPoint(qRound(123.4 * 2.5), qRound(77.6 * 2.5)));
    EXPECT_EQ(form_->findChild<QLabel*>(kStatusPanelNames[kPointerXPanel])->text().toStdString(),
              "X:123");
}

TEST_F(EditorViewTest, FullScreenFillsTheScreenAndEscGivesTheWindowBack) {
    AddRay();
    const std::string before = FormatExperiment(state());
    form_->ZoomTo(1.5, {0, 0});
    form_->ToggleFullScreen();
    // Runs the event loop so that the change of window state is handled before the checks.
    QTest::qWait(50);
    EXPECT_TRUE(form_->isFullScreen());
    EXPECT_FALSE(form_->findChild<QToolBar*>("toolBar")->isVisible());
    EXPECT_FALSE(form_->statusBar()->isVisible());
    const QSize screen = form_->screen()->size();
    // The smaller ratio fits the area both ways: a 1920 by 1080 screen gives 2.4 and 1.8, so 1.8.
    const double fit = std::min(screen.width() / 800.0, screen.height() / 600.0);
    EXPECT_DOUBLE_EQ(Area()->View().scale, fit);
    EXPECT_TRUE(Area()->View().smooth || fit == 1);

    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_FALSE(form_->isFullScreen());
    EXPECT_TRUE(form_->findChild<QToolBar*>("toolBar")->isVisible());
    EXPECT_TRUE(form_->statusBar()->isVisible());
    EXPECT_EQ(Area()->View().scale, 1.5);
    EXPECT_EQ(FormatExperiment(state()), before);
}

TEST_F(EditorViewTest, TheMiddleButtonAndSpaceWithTheLeftOnePanTheView) {
    form_->resize(600, 500);
    AddRay();
    form_->ReDraw();
    // At scale 3 the area is 2400 by 1800, which gives the bars room for 600 and 400 and for the
    // drag beyond them.
    form_->ZoomTo(3, {0, 0});
    const std::string before = FormatExperiment(state());
    QScrollBar* h = Scroll()->horizontalScrollBar();
    QScrollBar* v = Scroll()->verticalScrollBar();
    for (const bool space : {false, true}) {
        h->setValue(600);
        v->setValue(400);
        const Qt::MouseButton button = space ? Qt::LeftButton : Qt::MiddleButton;
        // Space goes down before the press and up after the release, so it is held for the whole
        // drag.
        if (space) QTest::keyPress(form_.get(), Qt::Key_Space);
        const QPoint from(700, 500);
        QTest::mousePress(Area(), button, {}, from);
        // Built by hand so that the move carries the held button in its buttons state.
        QMouseEvent drag(QEvent::MouseMove, QPointF(from + QPoint(-50, -30)),
                         Area()->mapToGlobal(QPointF(from + QPoint(-50, -30))), Qt::NoButton,
                         button, {});
        QCoreApplication::sendEvent(Area(), &drag);
        QTest::mouseRelease(Area(), button, {}, from + QPoint(-50, -30));
        if (space) QTest::keyRelease(form_.get(), Qt::Key_Space);
        // The picture follows the pointer, so a drag by (-50, -30) raises the bars: 600 + 50 and
        // 400 + 30.
        EXPECT_EQ(h->value(), 650) << space;
        EXPECT_EQ(v->value(), 430) << space;
        EXPECT_EQ(state().selKind, 0) << "no press reached the work area";
    }
    EXPECT_EQ(FormatExperiment(state()), before);
}

TEST_F(EditorViewTest, SmoothingIsOnWhereTheScaleIsNotOneUnlessTurnedOff) {
    EXPECT_FALSE(Area()->View().smooth) << "at 100 % the exact picture";
    form_->ZoomTo(2, {0, 0});
    EXPECT_TRUE(Area()->View().smooth);
    // The action toggles: this trigger turns smoothing off at scale 2 and the next one brings it
    // back.
    form_->viewActions.smooth->trigger();
    EXPECT_FALSE(Area()->View().smooth);
    form_->viewActions.smooth->trigger();
    form_->viewActions.bold->trigger();
    EXPECT_TRUE(Area()->View().smooth && Area()->View().bold);
}

}  // namespace
}  // namespace quarnex
