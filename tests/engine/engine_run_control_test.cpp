// SPDX-License-Identifier: GPL-3.0-or-later
// Slow runs in the engine: a run that returns after each piece and goes on where it
// stopped.
#include <gtest/gtest.h>

#include <vector>

#include "engine/run.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::Scene;

// Two rays: the first meets a mirror and comes back, the second meets nothing.
void TwoRays(Scene& scene) {
    scene.Ray(100, 300, 200, 300);
    scene.Mirror(300, 200, 300, 400);
    scene.Ray(100, 500, 200, 500);
}

TEST(SlowRunTest, TheWaitComesAfterThePieceAndItsNormalBeforeTheRule) {
    Scene scene;
    TwoRays(scene);
    testing_scene::AlwaysSlow pace;
    RunJob job(scene.state(), scene.tables(), scene.canvas(), scene.lineAngleError(), &scene);
    ASSERT_EQ(job.Advance(pace), RunJob::Progress::kWaiting);
    EXPECT_EQ(scene.canvas().strokes.size(), 2u) << "the piece to the mirror and its normal";
    EXPECT_TRUE(scene.Traced().empty()) << "the rule was not applied, no later beam traced";
    EXPECT_EQ(scene.tables().beams.item[0].x, -200.0f) << "the beam still at the ray's head";
}

TEST(SlowRunTest, ARunWaitedThroughDrawsWhatARunWithoutWaitsDraws) {
    Scene plain;
    TwoRays(plain);
    plain.Run();

    Scene scene;
    TwoRays(scene);
    int waits = 0;
    scene.RunSlowly([&](int) { ++waits; });
    EXPECT_EQ(scene.canvas().strokes, plain.canvas().strokes);
    EXPECT_EQ(scene.Traced().size(), plain.Traced().size());
    EXPECT_EQ(waits, 1) << "only the step that met the mirror waits";
}

TEST(SlowRunTest, AFastRunNeverWaits) {
    Scene scene;
    TwoRays(scene);
    NoPace pace;
    RunJob job(scene.state(), scene.tables(), scene.canvas(), scene.lineAngleError(), &scene);
    EXPECT_EQ(job.Advance(pace), RunJob::Progress::kEnded);
    EXPECT_EQ(scene.Traced().size(), 3u);
}

// A run started in the wait rebuilds the tables; the interrupted run finishes its
// step and reads the beam count afresh.
TEST(SlowRunTest, RunStartedDuringTheWaitRebuildsTheTables) {
    Scene scene;
    TwoRays(scene);
    scene.RunSlowly([&](int wait) {
        if (wait != 1) return;
        scene.state().lightRays.count = 1;  // the second ray deleted meanwhile
        RunExperiment(scene.state(), scene.tables(), scene.canvas(), scene.lineAngleError(),
                      &scene);
    });
    const std::vector<TracedPiece>& traced = scene.Traced();
    ASSERT_EQ(traced.size(), 4u) << "the second run's two pieces, then the rest of the first";
    for (const TracedPiece& p : traced) EXPECT_EQ(p.beam, 0);
    EXPECT_EQ(traced[2].event, StepEvent::kReflect);
    EXPECT_EQ(traced[3].event, StepEvent::kNone);
}

// A beam held between mirrors facing each other ends after kMaxPiecesPerBeam pieces in
// a slow run as in a fast one.
TEST(SlowRunTest, APieceLimitHoldsAcrossWaits) {
    Scene scene;
    scene.Mirror(300, 500, 300, 100);
    scene.Mirror(500, 100, 500, 500);
    scene.Ray(350, 300, 400, 300);
    int waits = 0;
    scene.RunSlowly([&](int) { ++waits; });
    EXPECT_EQ(waits, kMaxPiecesPerBeam);
    EXPECT_EQ(scene.Traced().size(), static_cast<std::size_t>(kMaxPiecesPerBeam));
}

}  // namespace
}  // namespace quarnex
