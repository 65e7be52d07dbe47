// SPDX-License-Identifier: GPL-3.0-or-later
// Run control in a real event loop: the buttons of the shared main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "mainwindow/main_window.h"
#include "mainwindow/work_area.h"
#include "tests/support/run_ends.h"

namespace quarnex {
namespace {

const QColor kRed(255, 0, 0), kGreen(0, 255, 0);

// Ray 0 meets a 45-degree mirror at (300, 100) and turns downwards; ray 1 meets
// nothing and leaves to the right.
void BuildScene(WorkAreaState& s) {
    s.originX = 700, s.originY = 500;
    s.lightRays.count = 2;
    s.lightRays.item[0] = LightRay{"", 100, 100, 150, 100, 1, 255, 0, 0};
    s.lightRays.item[1] = LightRay{"", 100, 400, 150, 400, 1, 0, 255, 0};
    s.planeMirrors.count = 1;
    s.planeMirrors.item[0] = PlaneMirror{"", 250, 50, 350, 150, 255, 255, 0};
}

class RunControlTest : public testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<MainWindow>();
        form_->show();
        BuildScene(form_->state());
        // Keeps each slow wait short while still leaving passes in which queued actions can run.
        form_->state().slowSteps = 3;
        form_->ReDraw();
    }
    QToolButton* Button(const char* name) { return form_->findChild<QToolButton*>(name); }
    QColor Pixel(int x, int y) const { return form_->bitmap().pixelColor(x, y); }
    // These three probes tell how far a run got. (200, 100) lies between ray 0's head and the
    // mirror, (300, 300) below the mirror on the reflected part, and (400, 400) on ray 1, which is
    // traced last.
    bool FirstPieceDrawn() const { return Pixel(200, 100) == kRed; }
    bool ReflectedPieceDrawn() const { return Pixel(300, 300) == kRed; }
    bool SecondRayDrawn() const { return Pixel(400, 400) == kGreen; }
    // Presses the run button and lets the event loop go on until the run has ended.
    void RunToTheEnd() {
        // A failed assertion here returns only from this helper, so the calling test still goes on
        // to its own checks.
        Button("runButton")->click();
        ASSERT_TRUE(RunEnds(*form_));
    }
    // Runs `action` at the first chance the event loop gets, that is inside the wait.
    void DuringTheWait(std::function<void()> action, int ms = 0) {
        // Call this before RunToTheEnd, since the action is only queued here and fires once events
        // are processed. The window is the timer's context, so an action still pending when the
        // window is destroyed is dropped.
        QTimer::singleShot(ms, form_.get(), std::move(action));
    }

    std::unique_ptr<MainWindow> form_;
};

TEST_F(RunControlTest, NormalRunDrawsEveryPath) {
    Button("slowRunButton")->setChecked(false);
    // The picture is checked straight after the click, with no waiting, so a run that is not slow
    // must be complete when click returns.
    Button("runButton")->click();
    EXPECT_TRUE(FirstPieceDrawn());
    EXPECT_TRUE(ReflectedPieceDrawn());
    EXPECT_TRUE(SecondRayDrawn());
}

TEST_F(RunControlTest, StopDuringASlowRunLeavesTheRestUntraced) {
    Button("slowRunButton")->setChecked(true);
    // The stop arrives in the wait after the first piece, so that piece stays in the picture while
    // the reflected part and the whole of ray 1 are missing.
    DuringTheWait([&] { QTest::mouseClick(Button("stopButton"), Qt::LeftButton); });
    RunToTheEnd();
    EXPECT_FALSE(form_->RunInProgress());
    EXPECT_TRUE(FirstPieceDrawn());
    EXPECT_FALSE(ReflectedPieceDrawn());
    EXPECT_FALSE(SecondRayDrawn());
}

TEST_F(RunControlTest, PauseHoldsTheRunAndResumeFinishesIt) {
    Button("slowRunButton")->setChecked(true);
    // Shows that the second action really ran. Without it, a run that ended too early could skip
    // the checks inside that action unnoticed.
    bool checkedWhilePaused = false;
    DuringTheWait([&] { QTest::mouseClick(Button("pauseButton"), Qt::LeftButton); });
    DuringTheWait(
        [&] {
            // Still inside the first wait: the window answers, the run holds.
            EXPECT_TRUE(form_->RunInProgress());
            EXPECT_EQ(form_->state().runState, 1);
            EXPECT_TRUE(FirstPieceDrawn());
            EXPECT_FALSE(ReflectedPieceDrawn());
            checkedWhilePaused = true;
            // The second click on the same button lifts the pause; without it the run would go on
            // holding and RunToTheEnd would not see it end.
            QTest::mouseClick(Button("pauseButton"), Qt::LeftButton);
        },
        50);
    RunToTheEnd();
    EXPECT_TRUE(checkedWhilePaused);
    EXPECT_TRUE(ReflectedPieceDrawn());
    EXPECT_TRUE(SecondRayDrawn());
}

TEST_F(RunControlTest, StopWhilePausedEndsTheRun) {
    Button("slowRunButton")->setChecked(true);
    DuringTheWait([&] { QTest::mouseClick(Button("pauseButton"), Qt::LeftButton); });
    // The 30 ms delay puts the stop after the pause, so it reaches a run that is already holding.
    DuringTheWait([&] { QTest::mouseClick(Button("stopButton"), Qt::LeftButton); }, 30);
    RunToTheEnd();
    EXPECT_FALSE(ReflectedPieceDrawn());
    EXPECT_FALSE(SecondRayDrawn());
}

// A stop or pause clicked with no run in progress must not carry over. The pause button is still
// down when the run starts, yet the run has to begin unpaused, reach ray 1 and leave runState at
// 0.
TEST_F(RunControlTest, PauseAndStopOutsideARunDoNotHoldTheNextRun) {
    QTest::mouseClick(Button("stopButton"), Qt::LeftButton);
    QTest::mouseClick(Button("pauseButton"), Qt::LeftButton);
    EXPECT_TRUE(Button("pauseButton")->isChecked());
    Button("slowRunButton")->setChecked(true);
    RunToTheEnd();
    EXPECT_TRUE(SecondRayDrawn());
    EXPECT_EQ(form_->state().runState, 0);
}

TEST_F(RunControlTest, SecondRunDuringTheWaitDoesNoHarm) {
    Button("slowRunButton")->setChecked(true);
    form_->state().slowSteps = 1;
    int secondRuns = 0;
    // The run button is clicked again while the first run waits. The test does not say whether
    // that click starts a nested run, only that it came once and that the picture is complete and
    // no run is left over afterwards.
    DuringTheWait([&] {
        ++secondRuns;
        Button("runButton")->click();
    });
    RunToTheEnd();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_FALSE(form_->RunInProgress());
    EXPECT_TRUE(ReflectedPieceDrawn());
    EXPECT_TRUE(SecondRayDrawn());
}

TEST_F(RunControlTest, ClosingDuringTheWaitEndsTheRunThenTheWindow) {
    Button("slowRunButton")->setChecked(true);
    // Closing has to end the waiting run as well as hide the window. The missing second ray shows
    // that the run was cut short instead of being finished first. The fixture still owns the
    // window, so its state and picture can be read after the close.
    DuringTheWait([&] { form_->close(); });
    RunToTheEnd();
    EXPECT_FALSE(form_->RunInProgress());
    EXPECT_FALSE(SecondRayDrawn());
    EXPECT_FALSE(form_->isVisible());
}

// Pressing either button releases the other, checked in both directions. Both may be up together,
// which is the normal run.
TEST_F(RunControlTest, SlowRunAndLiveModeExcludeEachOther) {
    QToolButton* slow = Button("slowRunButton");
    QToolButton* live = Button("liveModeButton");
    slow->setChecked(true);
    QTest::mouseClick(live, Qt::LeftButton);
    EXPECT_TRUE(live->isChecked());
    EXPECT_FALSE(slow->isChecked());
    QTest::mouseClick(slow, Qt::LeftButton);
    EXPECT_TRUE(slow->isChecked());
    EXPECT_FALSE(live->isChecked());
    // Releasing one does not press the other.
    QTest::mouseClick(slow, Qt::LeftButton);
    EXPECT_FALSE(slow->isChecked());
    EXPECT_FALSE(live->isChecked());
}

TEST_F(RunControlTest, LiveModeRunsOnEveryPointerMove) {
    WorkArea* area = form_->findChild<WorkArea*>("workArea");
    ASSERT_NE(area, nullptr);
    // With live mode off a move still records the pointer position but traces nothing.
    Button("liveModeButton")->setChecked(false);
    QTest::mouseMove(area, QPoint(10, 10));
    EXPECT_FALSE(SecondRayDrawn());
    EXPECT_EQ(form_->state().mouseX, 10);

    QTest::mouseClick(Button("liveModeButton"), Qt::LeftButton);
    QTest::mouseMove(area, QPoint(20, 30));
    EXPECT_EQ(form_->state().mouseY, 30);
    EXPECT_TRUE(SecondRayDrawn());
    // The move after an element changed shows the new light at once.
    form_->state().planeMirrors.count = 0;
    // One pixel of movement is enough for a new run. With the mirror gone, ray 0 goes straight on
    // through (500, 100), beyond where it used to turn, and the old reflected piece must be
    // cleared.
    QTest::mouseMove(area, QPoint(21, 30));
    EXPECT_FALSE(ReflectedPieceDrawn());
    EXPECT_EQ(Pixel(500, 100), kRed);
}

}  // namespace
}  // namespace quarnex
