// Slow runs: the wait after each piece, pause, resume and stop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/run_control.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::Scene;

// Stands in for the window: each batch of events may change the run state.
class ScriptedHost final : public PaceHost {
public:
    using Script = std::function<void(int batch)>;
    explicit ScriptedHost(Script script = [](int) {}) : script_(std::move(script)) {}

    bool slow = true;
    int batches = 0;
    int refreshes = 0;

    bool SlowRunOn() override { return slow; }
    void ProcessEvents() override { script_(++batches); }
    void RefreshImage() override { ++refreshes; }

private:
    Script script_;
};

struct PaceCase {
    const char* name;
    int slowSteps;
    int pauseAt, releaseAt, stopAt;  // event batches; 0 never
    PaceResult result;
    int batches, refreshes;
};

class PaceTest : public testing::TestWithParam<PaceCase> {};

TEST_P(PaceTest, WaitsPausesAndStops) {
    const PaceCase& c = GetParam();
    const auto state = std::make_unique<TForm1State>();
    state->slowSteps = c.slowSteps;
    ScriptedHost host([&](int batch) {
        if (batch == c.pauseAt) state->runState = kPaused;
        if (batch == c.releaseAt) state->runState = kRunning;
        if (batch == c.stopAt) state->runState = kStopRequested;
    });
    EXPECT_EQ(Pace(*state, host), c.result);
    EXPECT_EQ(host.batches, c.batches);
    EXPECT_EQ(host.refreshes, c.refreshes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaceTest,
    testing::Values(PaceCase{"plain", 3, 0, 0, 0, PaceResult::kGoOn, 3, 3},
                    PaceCase{"no wait", 0, 0, 0, 1, PaceResult::kGoOn, 0, 0},
                    PaceCase{"stop", 3, 0, 0, 2, PaceResult::kStop, 2, 1},
                    PaceCase{"pause and release", 3, 1, 5, 0, PaceResult::kGoOn, 7, 3},
                    // A stop while paused ends the pause and is seen at the next pass.
                    PaceCase{"stop while paused", 3, 1, 0, 3, PaceResult::kStop, 4, 1},
                    PaceCase{"stop while paused in the last pass", 1, 1, 0, 3, PaceResult::kGoOn, 3,
                             1}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// Two rays: the first meets a mirror and comes back, the second meets nothing.
void TwoRays(Scene& scene) {
    scene.Ray(100, 300, 200, 300);
    scene.Mirror(300, 200, 300, 400);
    scene.Ray(100, 500, 200, 500);
}

TEST(SlowRunTest, StopEndsTheRunAfterThePieceAndItsNormal) {
    Scene scene;
    TwoRays(scene);
    ScriptedHost host([&](int) { scene.state().runState = kStopRequested; });
    scene.Run(host);
    EXPECT_EQ(scene.canvas().strokes.size(), 2u);
    EXPECT_TRUE(scene.Traced().empty()) << "the rule was not applied, no later beam traced";
    EXPECT_EQ(scene.tables().allbeam.item[0].x, -200.0f) << "the beam still at the ray's head";
}

TEST(SlowRunTest, PausedRunResumesExactlyWhereItStopped) {
    Scene plain;
    TwoRays(plain);
    plain.Run();

    Scene scene;
    TwoRays(scene);
    scene.state().slowSteps = 2;
    ScriptedHost host([&](int batch) {
        if (batch == 1) scene.state().runState = kPaused;
        if (batch == 10) scene.state().runState = kRunning;
    });
    scene.Run(host);
    EXPECT_EQ(scene.canvas().strokes, plain.canvas().strokes);
    EXPECT_EQ(host.batches, 11) << "10 while the first wait held, then the second pass";
    EXPECT_EQ(host.refreshes, 2) << "only the step that met the mirror waits";
}

TEST(SlowRunTest, RunStartsUnpausedAndWaitsOnlyWhenSlow) {
    for (const bool slow : {true, false}) {
        Scene scene;
        TwoRays(scene);
        scene.state().runState = kPaused;  // left down from before the run
        ScriptedHost host;
        host.slow = slow;
        scene.Run(host);
        EXPECT_EQ(scene.Traced().size(), 3u);
        EXPECT_EQ(host.batches, slow ? 100 : 0);
    }
}

// A run started from the wait rebuilds the tables; the interrupted run finishes
// its step and reads the beam count afresh.
TEST(SlowRunTest, RunStartedDuringTheWaitRebuildsTheTables) {
    Scene scene;
    TwoRays(scene);
    scene.state().slowSteps = 1;
    ScriptedHost host([&](int batch) {
        if (batch != 1) return;
        scene.state().allgx.count = 1;  // the second ray deleted meanwhile
        NoPace nested;
        SpeedButton8Click(scene.state(), scene.tables(), scene.canvas(), nested, &scene);
    });
    scene.Run(host);
    const std::vector<TracedPiece>& traced = scene.Traced();
    ASSERT_EQ(traced.size(), 4u) << "the nested run's two pieces, then the rest of the first";
    for (const TracedPiece& p : traced) EXPECT_EQ(p.beam, 0);
    EXPECT_EQ(traced[2].event, StepEvent::kReflect);
    EXPECT_EQ(traced[3].event, StepEvent::kNone);
}

}  // namespace
}  // namespace quarnex
