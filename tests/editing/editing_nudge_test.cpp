// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the selection by the keyboard.
#include <gtest/gtest.h>

#include <utility>

#include "editing/mouse.h"
#include "editing/nudge.h"
#include "engine/arc_ends.h"
#include "model/experiment_file.h"
#include "tests/editing/editing_scene.h"

namespace quarnex {
namespace {

using namespace editing_test;

// Every kind keeps its shape to the bit and moves by exactly (dx, dy): the scene
// nudged equals the scene built where the nudge puts it.
TEST(NudgeTest, EveryKindMovesByTheStepKeepingItsShape) {
    struct Case {
        int kind;
        int dx, dy;
    };
    // Steps of 1 and 10 occur in both signs on both axes, and each case moves along one axis only,
    // so a swapped or dropped component shows up as a wrong position.
    const Case cases[] = {{kLightRay, 1, 0},       {kRectangularGlass, -10, 0},
                          {kPrism, 0, 1},          {kConvexLens, 0, -10},
                          {kConcaveLens, 1, 0},    {kConvexMirror, -1, 0},
                          {kConcaveMirror, 0, 10}, {kPlaneMirror, 10, 0},
                          {kPlainLine, 0, -1},     {kNote, -10, 0}};
    // One element of each kind; the one of `moved` shifted by (dx, dy).
    auto build = [](WorkAreaState& s, int moved, int dx, int dy) {
        // Only the element whose kind equals `moved` gets the step. The fractions used below (.25,
        // .5, .75) are exact in binary, so adding whole steps loses no bits and the texts can be
        // compared for equality.
        auto at = [&](int kind, float x, float y) {
            return std::pair{x + (kind == moved ? dx : 0), y + (kind == moved ? dy : 0)};
        };
        // With a base of (0, 0) the pair is the bare offset, added to each coordinate: for
        // {kLightRay, 1, 0} the ray runs from (101.25, 50) to (201, 80.5). Calls with a real base
        // return the shifted point instead.
        auto [rx, ry] = at(kLightRay, 0, 0);
        Add(s.lightRays, Ray(100.25f + rx, 50 + ry, 200 + rx, 80.5f + ry));
        auto [bx, by] = at(kRectangularGlass, 0, 0);
        Add(s.rectangularGlasses, Block(10 + bx, 20 + by, 60.5f + bx, 90 + by));
        auto [px, py] = at(kPrism, 0, 0);
        Add(s.prisms, PrismAt(300 + px, 300 + py, 350.75f + px, 320 + py, 310 + px, 390 + py));
        auto [l1x, l1y] = at(kConvexLens, 400, 100);
        Add(s.convexLenses, LensAt(l1x, l1y, l1x, l1y + 100));
        auto [l2x, l2y] = at(kConcaveLens, 450, 100);
        Add(s.concaveLenses, LensAt(l2x, l2y, l2x + 20, l2y + 100.5f));
        auto [m1x, m1y] = at(kConvexMirror, 500, 400);
        Add(s.convexMirrors, Mirror(m1x, m1y, 60, 0.5f, 2));
        auto [m2x, m2y] = at(kConcaveMirror, 600, 400);
        Add(s.concaveMirrors, Mirror(m2x, m2y, 80, 4, 5));
        auto [jx, jy] = at(kPlaneMirror, 20, 500);
        Add(s.planeMirrors, Segment(jx, jy, jx + 70, jy + 50));
        auto [nx, ny] = at(kPlainLine, 30, 30.5f);
        Add(s.plainLines, Segment(nx, ny, nx + 1, ny + 69.5f));
        auto [tx, ty] = at(kNote, 700, 10);
        Add(s.notes, NoteAt(tx, ty, tx + 60, ty + 15));
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        auto nudged = NewScene();
        // kNone matches none of the kinds passed to `at`, so every element stays at its base
        // position.
        build(*nudged, kNone, 0, 0);
        Select(*nudged, k.kind, 0);
        ASSERT_TRUE(NudgeSelection(*nudged, k.dx, k.dy));
        auto expected = NewScene();
        build(*expected, k.kind, k.dx, k.dy);
        // The whole scene is compared, so a nudge that also shifted an unselected element would
        // fail here.
        EXPECT_EQ(FormatExperiment(*nudged), FormatExperiment(*expected));
    }
}

TEST(NudgeTest, MirrorArcEndsFollowTheCentre) {
    auto s = NewScene();
    Add(s->convexMirrors, Mirror(500, 400, 60, 0.5f, 2));
    Select(*s, kConvexMirror, 0);
    ASSERT_TRUE(NudgeSelection(*s, 10, -1));
    // The end points follow from centre, radius and angles, so this mirror has them worked out
    // afresh at (510, 399). The exact comparisons below leave no room for rounding drift in the
    // nudged ones.
    SphericalMirror expected = Mirror(510, 399, 60, 0.5f, 2);
    const SphericalMirror& m = s->convexMirrors.item[0];
    EXPECT_EQ(m.xs, expected.xs);
    EXPECT_EQ(m.ys, expected.ys);
    EXPECT_EQ(m.xe, expected.xe);
    EXPECT_EQ(m.ye, expected.ye);
}

// Nothing selected, a drag or a creation under way: the key changes nothing.
TEST(NudgeTest, RefusedWithoutSelectionOrDuringAPress) {
    auto s = NewScene();
    Add(s->lightRays, Ray(100, 50, 200, 50));
    const std::string before = FormatExperiment(*s);
    EXPECT_FALSE(NudgeSelection(*s, 1, 0));

    RecordingCanvas c;
    WorkAreaLatches latches;
    MouseDown(*s, c, latches, MouseButton::kLeft, 150, 50);  // selects and starts a move
    ASSERT_EQ(s->dragMode, kDragMove);
    EXPECT_FALSE(NudgeSelection(*s, 1, 0));
    // Releasing at the press point moves the ray by nothing and keeps it selected, so the next
    // refusal can only come from the active tool.
    MouseUp(*s, c, latches, 150, 50);
    s->activeTool = kLightRay;
    EXPECT_FALSE(NudgeSelection(*s, 1, 0));
    s->activeTool = kToolIdle;
    EXPECT_EQ(FormatExperiment(*s), before);
    // The same call as the refused ones succeeds once something is selected, no drag runs and the
    // tool is idle.
    EXPECT_TRUE(NudgeSelection(*s, 1, 0));
    EXPECT_EQ(s->lightRays.item[0].x1, 101);
}

}  // namespace
}  // namespace quarnex
