// SPDX-License-Identifier: GPL-3.0-or-later
// Slow runs as the window drives them: a piece, a wait on the window's timer, the
// next piece; pause, stop, and commands and runs that come in a wait.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/editing/own_work_area.h"

namespace quarnex {
namespace {

using namespace editing_test;

// Two rays: the first meets a mirror and comes back, the second meets nothing; a
// run waits once, after the piece to the mirror.
void TwoRays(WorkAreaState& s) {
    Add(s.lightRays, Ray(100, 300, 200, 300));
    Add(s.planeMirrors, Segment(300, 200, 300, 400));
    Add(s.lightRays, Ray(100, 500, 200, 500));
}

// The strokes a run without waits draws, the scene's first.
std::vector<Stroke> FastRunStrokes() {
    OwnWorkArea area;
    TwoRays(*area.state);
    area.session.Run();
    return area.canvas.strokes;
}

// The strokes of the scene alone, which every run repaints first.
std::size_t SceneStrokes() {
    OwnWorkArea area;
    TwoRays(*area.state);
    area.session.ReDraw();
    return area.canvas.strokes.size();
}

class SlowRunSessionTest : public testing::Test {
  protected:
    void SetUp() override {
        TwoRays(*area_.state);
        area_.host.slow = true;
        area_.state->slowSteps = 100;
    }
    // `ms` milliseconds go by; the pace timer runs out if it is due by then.
    void Pass(int ms) {
        TestSessionHost& host = area_.host;
        if (host.timer && *host.timer <= ms) {
            host.now += *host.timer;
            host.timer.reset();
            area_.session.ContinueRun();
            return;
        }
        host.now += ms;
        if (host.timer) *host.timer -= ms;
    }
    bool Running() const { return area_.session.RunInProgress(); }
    // The strokes of the light drawn so far.
    std::size_t Strokes() const { return area_.canvas.strokes.size() - SceneStrokes(); }

    OwnWorkArea area_;
};

TEST_F(SlowRunSessionTest, EachPieceThatMeetsABoundaryWaitsThePace) {
    area_.session.Run();
    ASSERT_TRUE(Running()) << "the run command returns in the first wait";
    EXPECT_EQ(area_.host.timer, std::optional<int>(100));
    EXPECT_EQ(Strokes(), 2u) << "the piece to the mirror and its normal";
    EXPECT_EQ(area_.host.refreshes, 1) << "shown before the wait";
    Pass(99);
    EXPECT_TRUE(Running());
    Pass(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(area_.canvas.strokes, FastRunStrokes()) << "the same picture as without waits";
}

TEST_F(SlowRunSessionTest, PaceZeroStillHandsTheWindowItsTurn) {
    area_.state->slowSteps = 0;
    area_.session.Run();
    EXPECT_TRUE(Running());
    EXPECT_EQ(area_.host.timersStarted, std::vector<int>{0});
}

// Paused after 40 ms: the pause holds however long it lasts and does not count; the
// remaining 60 ms follow the release.
TEST_F(SlowRunSessionTest, PauseHoldsTheWaitAndResumeWaitsTheRest) {
    area_.session.Run();
    Pass(40);
    area_.session.SetPaused(true);
    EXPECT_FALSE(area_.host.timer);
    Pass(5000);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Strokes(), 2u);
    area_.session.SetPaused(false);
    EXPECT_EQ(area_.host.timersStarted, (std::vector<int>{100, 60}));
    Pass(60);
    EXPECT_FALSE(Running());
    EXPECT_EQ(area_.canvas.strokes, FastRunStrokes());
}

struct StopCase {
    const char* name;
    bool paused;
};

class SlowRunStopTest : public SlowRunSessionTest, public testing::WithParamInterface<StopCase> {};

TEST_P(SlowRunStopTest, StopEndsTheRunBeforeTheRuleOfThePieceShown) {
    area_.session.Run();
    if (GetParam().paused) area_.session.SetPaused(true);
    area_.session.Stop();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(area_.host.timer);
    EXPECT_EQ(Strokes(), 2u) << "no reflected piece, no second ray";
    Pass(1000);
    EXPECT_EQ(Strokes(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlowRunStopTest,
                         testing::Values(StopCase{"waiting", false}, StopCase{"paused", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SlowRunSessionTest, ARunStartsUnpausedWhateverThePauseLeft) {
    area_.state->runState = kPaused;
    area_.session.Run();
    EXPECT_EQ(area_.state->runState, kRunning);
    EXPECT_EQ(area_.host.timer, std::optional<int>(100));
}

// A change of the experiment in the wait (here an arrow key) stops the run, so that
// no light of the old scene is drawn over the new picture; the run live mode starts
// then runs as usual.
TEST_F(SlowRunSessionTest, ACommandInTheWaitStopsTheRunAndALiveRunFollows) {
    area_.session.Run();
    Select(*area_.state, kPlaneMirror, 0);
    area_.host.live = true;
    area_.host.slow = false;
    ASSERT_TRUE(area_.session.Nudge(1, 0));
    EXPECT_FALSE(Running());
    EXPECT_EQ(area_.state->runState, kRunning) << "the live run started afresh";
    EXPECT_FALSE(area_.host.timer);
}

// A run again, slow or not, clears the light of the run before, so its first piece
// is seen on the scene alone.
TEST_F(SlowRunSessionTest, ARunAfterARunStartsFromTheSceneWithoutLight) {
    area_.host.slow = false;
    area_.session.Run();
    ASSERT_FALSE(Running());
    area_.canvas = RecordingCanvas();
    area_.host.slow = true;
    area_.session.Run();
    EXPECT_TRUE(Repainted(area_.canvas));
    EXPECT_EQ(Strokes(), 2u) << "the scene and the first piece with its normal, no old light";
    Pass(100);
    EXPECT_EQ(area_.canvas.strokes, FastRunStrokes());
}

// The run button in the wait: the new run traces over the same tables first, slowly
// too, and the run below goes on once it has ended.
TEST_F(SlowRunSessionTest, ARunPressedInTheWaitRunsFirstAndTheOneBelowGoesOn) {
    area_.session.Run();
    area_.session.Run();
    EXPECT_EQ(Strokes(), 4u) << "each run's first piece and normal";
    Pass(100);  // the second run's wait: it ends, the first goes on at once
    EXPECT_FALSE(Running());
    EXPECT_EQ(area_.host.timersStarted, (std::vector<int>{100, 100}));
}

}  // namespace
}  // namespace quarnex
