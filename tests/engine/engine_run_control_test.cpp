// SPDX-License-Identifier: GPL-3.0-or-later
// Slow runs: the wait after each piece, pause, resume and stop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/run_control.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::Scene;

// Stands in for the window with a clock of its own: each batch of events may
// change the run state and takes the time the script says (by default the whole
// wait it was allowed). Records every wait asked for.
class ScriptedHost final : public PaceHost {
  public:
    // Returns how many milliseconds the batch took; -1: the whole wait allowed.
    using Script = std::function<int(int batch)>;
    explicit ScriptedHost(Script script = [](int) { return -1; }) : script_(std::move(script)) {}

    bool slow = true;
    int batches = 0;
    int refreshes = 0;
    std::int64_t now = 0;
    std::vector<int> waits;

    bool SlowRunOn() override { return slow; }
    void RefreshImage() override { ++refreshes; }
    std::int64_t NowMs() override { return now; }
    void ProcessEvents(int maxWaitMs) override {
        waits.push_back(maxWaitMs);
        const int took = script_(++batches);
        // A wait without limit ends only by an event: let it be a long one.
        now += took >= 0 ? took : (maxWaitMs == kUntilNextEvent ? 5000 : maxWaitMs);
    }

  private:
    Script script_;
};

struct PaceCase {
    const char* name;
    int slowSteps;
    int pauseAt, releaseAt, stopAt;  // event batches; 0 never
    int earlyAt, earlyMs;            // a batch that ends the sleep early, after earlyMs
    PaceResult result;
    std::vector<int> waits;
};

class PaceTest : public testing::TestWithParam<PaceCase> {};

TEST_P(PaceTest, WaitsTheTimeGivenAndObeysPauseAndStop) {
    const PaceCase& c = GetParam();
    const auto state = std::make_unique<WorkAreaState>();
    state->slowSteps = c.slowSteps;
    ScriptedHost host([&](int batch) {
        if (batch == c.pauseAt) state->runState = kPaused;
        if (batch == c.releaseAt) state->runState = kRunning;
        if (batch == c.stopAt) state->runState = kStopRequested;
        return batch == c.earlyAt ? c.earlyMs : -1;
    });
    EXPECT_EQ(Pace(*state, host), c.result);
    EXPECT_EQ(host.waits, c.waits);
    EXPECT_EQ(host.refreshes, 1) << "the newest piece is shown before the wait";
}

constexpr int kNext = kUntilNextEvent;

INSTANTIATE_TEST_SUITE_P(
    Cases, PaceTest,
    testing::Values(
        PaceCase{"default pace", 100, 0, 0, 0, 0, 0, PaceResult::kGoOn, {100}},
        PaceCase{"slowest", 1000, 0, 0, 0, 0, 0, PaceResult::kGoOn, {1000}},
        // Even without a wait the pending events are handled once.
        PaceCase{"no wait", 0, 0, 0, 0, 0, 0, PaceResult::kGoOn, {0}},
        PaceCase{"stop without a wait", 0, 0, 0, 1, 0, 0, PaceResult::kStop, {0}},
        // An event that wakes the sleep early: the rest is waited for.
        PaceCase{"woken early", 100, 0, 0, 0, 1, 30, PaceResult::kGoOn, {100, 70}},
        PaceCase{"woken at once", 100, 0, 0, 0, 1, 0, PaceResult::kGoOn, {100, 100}},
        PaceCase{"stop", 100, 0, 0, 1, 1, 10, PaceResult::kStop, {100}},
        // Paused after 40 ms: the pause holds until the next event and
        // does not count; the remaining 60 ms follow the release.
        PaceCase{"pause and release", 100, 1, 2, 0, 1, 40, PaceResult::kGoOn, {100, kNext, 60}},
        PaceCase{"pause held over several events",
                 100,
                 1,
                 4,
                 0,
                 1,
                 40,
                 PaceResult::kGoOn,
                 {100, kNext, kNext, kNext, 60}},
        PaceCase{"stop while paused", 100, 1, 0, 3, 1, 40, PaceResult::kStop, {100, kNext, kNext}},
        PaceCase{"pause without a wait", 0, 1, 2, 0, 0, 0, PaceResult::kGoOn, {0, kNext}}),
    [](const auto& test) {
        std::string n = test.param.name;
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
    ScriptedHost host([&](int) {
        scene.state().runState = kStopRequested;
        return 0;
    });
    scene.Run(host);
    EXPECT_EQ(scene.canvas().strokes.size(), 2u);
    EXPECT_TRUE(scene.Traced().empty()) << "the rule was not applied, no later beam traced";
    EXPECT_EQ(scene.tables().beams.item[0].x, -200.0f) << "the beam still at the ray's head";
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
        return -1;
    });
    scene.Run(host);
    EXPECT_EQ(scene.canvas().strokes, plain.canvas().strokes);
    EXPECT_EQ(host.batches, 10) << "the whole wait, then 9 events while paused";
    EXPECT_EQ(host.refreshes, 1) << "only the step that met the mirror waits";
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
        EXPECT_EQ(host.waits, slow ? std::vector<int>{100} : std::vector<int>{});
    }
}

// A run started from the wait rebuilds the tables; the interrupted run finishes
// its step and reads the beam count afresh.
TEST(SlowRunTest, RunStartedDuringTheWaitRebuildsTheTables) {
    Scene scene;
    TwoRays(scene);
    scene.state().slowSteps = 1;
    ScriptedHost host([&](int batch) {
        if (batch != 1) return -1;
        scene.state().lightRays.count = 1;  // the second ray deleted meanwhile
        NoPace nested;
        RunExperiment(scene.state(), scene.tables(), scene.canvas(), nested, scene.lineAngleError(),
                      &scene);
        return -1;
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
