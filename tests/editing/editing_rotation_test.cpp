// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the selected element with Ctrl + drag: the turn read from the pointer,
// each kind turned about its own pivot, the outline and the status texts while
// turning, live mode, and the kinds that cannot turn.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include "editing/mouse.h"
#include "editing/rotation.h"
#include "engine/angles.h"
#include "model/experiment_file.h"
#include "tests/editing/editing_scene.h"

namespace quarnex {
namespace {

using namespace editing_test;

class TurnTest : public testing::Test {
  protected:
    MouseOutcome CtrlDown(int x, int y) {
        return MouseDown(*s, c, latches, MouseButton::kLeft, x, y, true);
    }
    MouseOutcome Move(int x, int y, bool live = false) {
        return MouseMove(*s, c, latches, x, y, live);
    }
    MouseOutcome Up(int x, int y) { return MouseUp(*s, c, latches, x, y); }
    // Ctrl press, moves, release at the last point.
    void Turn(int x, int y, const std::vector<std::pair<int, int>>& path, bool live = false) {
        CtrlDown(x, y);
        for (auto [px, py] : path) Move(px, py, live);
        Up(path.back().first, path.back().second);
    }

    std::unique_ptr<WorkAreaState> s = NewScene();
    RecordingCanvas c;
    WorkAreaLatches latches;
};

// The pivot at (150, 50), the press straight to its right (0 degrees).
TEST(TurnedDegreesTest, AngleFromThePressToThePointerSeenFromThePivot) {
    struct Case {
        int pressX, pressY, x, y;
        int degrees;
    };
    const Case cases[] = {
        {200, 50, 200, 50, 0},   {200, 50, 150, 0, 90},     // up on the screen: y counts up
        {200, 50, 100, 50, 180}, {200, 50, 150, 100, -90},  // clockwise is negative
        {200, 50, 250, 49, 1},   {200, 50, 250, 51, -1},    // 0.57 degrees round to 1
        {200, 50, 200, 21, 30},  {150, 0, 100, 50, 90},     // the press need not be at 0
        {101, 41, 101, 59, 21},  {101, 59, 101, 41, -21},   // across 180: the short way
        {150, 100, 150, 0, 180},
    };
    auto s = NewScene();
    Add(s->planeMirrors, Segment(100, 50, 200, 50));
    Select(*s, kPlaneMirror, 0);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
        TurnStart turn;
        ASSERT_TRUE(StartTurn(*s, k.pressX, k.pressY, turn));
        EXPECT_EQ(turn.pivotX, 150);
        EXPECT_EQ(turn.pivotY, 50);
        EXPECT_EQ(TurnedDegrees(turn, k.x, k.y), k.degrees);
    }
}

// Quarter and half turns of whole pixels about whole pixels land on whole pixels
// exactly: the arithmetic is double, rounded once to the record's floats.
TEST_F(TurnTest, SegmentsAndTrianglesTurnAboutTheirPivotAtTheRelease) {
    struct Case {
        int kind;
        int pressX, pressY, releaseX, releaseY;
        std::array<float, 6> expected;  // x1, y1, x2, y2, x3, y3
    };
    Add(s->lightRays, Ray(100, 50, 200, 50));                 // midpoint (150, 50)
    Add(s->convexLenses, LensAt(400, 100, 400, 200));         // (400, 150)
    Add(s->concaveLenses, LensAt(500, 100.5f, 500, 200.5f));  // (500, 150.5)
    Add(s->planeMirrors, Segment(600, 300, 700, 300));        // (650, 300)
    Add(s->plainLines, Segment(30, 30, 30, 70));              // (30, 50)
    Add(s->prisms, PrismAt(300, 300, 360, 300, 330, 390));    // centroid (330, 330)
    const Case cases[] = {
        {kLightRay, 175, 50, 150, 0, {150, 100, 150, 0}},  // +90
        {kConvexLens, 400, 180, 450, 150, {350, 150, 450, 150}},
        {kConcaveLens, 500, 180, 600, 150, {450, 150.5f, 550, 150.5f}},  // 90.29 gives 90
        {kPlaneMirror, 675, 300, 600, 300, {700, 300, 600, 300}},        // 180
        {kPlainLine, 30, 60, 10, 50, {50, 50, 10, 50}},                  // -90
        {kPrism, 330, 310, 330, 350, {360, 360, 300, 360, 330, 270}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        Turn(k.pressX, k.pressY, {{k.releaseX, k.releaseY}});
        ASSERT_EQ(s->selKind, k.kind);
        EXPECT_EQ(s->dragMode, kDragNone);
        VisitSelected(*s, [&](const auto& r) {
            using R = std::remove_cvref_t<decltype(r)>;
            if constexpr (requires { r.x1; }) {
                EXPECT_EQ(r.x1, k.expected[0]);
                EXPECT_EQ(r.y1, k.expected[1]);
                EXPECT_EQ(r.x2, k.expected[2]);
                EXPECT_EQ(r.y2, k.expected[3]);
            }
            if constexpr (std::is_same_v<R, Prism>) {
                EXPECT_EQ(r.x3, k.expected[4]);
                EXPECT_EQ(r.y3, k.expected[5]);
            }
        });
    }
}

// A point source turns about itself, its aim point with it; semicircular glass turns
// its flat side about its centre; round glass cannot turn.
TEST_F(TurnTest, KitKindsTurnAboutTheirOwnPivots) {
    Add(s->pointSources, PointSource{"", 100, 100, 150, 100, -15, 15, 9, 1, 255, 0, 0});
    Select(*s, kPointSource, 0);
    Turn(150, 100, {{100, 50}});  // a quarter turn counter-clockwise
    EXPECT_EQ(s->pointSources.item[0].x1, 100);
    EXPECT_EQ(s->pointSources.item[0].y1, 100);
    EXPECT_EQ(s->pointSources.item[0].x2, 100);
    EXPECT_EQ(s->pointSources.item[0].y2, 50);

    Add(s->semicircularGlasses, SemicircularGlass{"", 400, 300, 60, 350, 1.5f, 1, 2, 3});
    Select(*s, kSemicircularGlass, 0);
    Turn(460, 300, {{400, 240}});
    EXPECT_EQ(s->semicircularGlasses.item[0].facing, 80);  // 350 + 90, within a turn
    EXPECT_EQ(s->semicircularGlasses.item[0].cx, 400);

    Add(s->roundGlasses, RoundGlass{"", 600, 300, 50, 1.5f, 1, 2, 3});
    Select(*s, kRoundGlass, 0);
    EXPECT_FALSE(CanTurn(kRoundGlass));
    Turn(600, 300, {{600, 250}});
    EXPECT_EQ(s->roundGlasses.item[0].cx, 600);
    EXPECT_EQ(s->roundGlasses.item[0].r, 50);
}

// A mirror keeps centre and radius; both angles turn, toAngle stays in [0, 2pi)
// (across the direction 0 fromAngle goes negative), and the end points follow.
TEST_F(TurnTest, MirrorsTurnTheirAnglesAndEndPointsAboutTheCentre) {
    struct Case {
        int kind;
        float from, to;
        int degrees;
        double newFrom, newTo;
    };
    const Case cases[] = {
        {kConvexMirror, 0.5f, 2, 90, 0.5 + kHalfPi, 2 + kHalfPi},
        {kConcaveMirror, 5.5f, 6.2f, 30, 5.5 + kPi / 6 - kTwoPi, 6.2 + kPi / 6 - kTwoPi},
        {kConvexMirror, 0.5f, 2, -45, 0.5 - kPi / 4, 2 - kPi / 4},
        {kConcaveMirror, -0.5f, 0.5f, -60, -0.5 - kPi / 3 + kTwoPi, 0.5 - kPi / 3 + kTwoPi},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.degrees);
        auto scene = NewScene();
        Table<SphericalMirror>& table =
            k.kind == kConvexMirror ? scene->convexMirrors : scene->concaveMirrors;
        Add(table, Mirror(500, 400, 60, k.from, k.to));
        Select(*scene, k.kind, 0);
        TurnStart turn;
        ASSERT_TRUE(StartTurn(*scene, 560, 400, turn));
        TurnSelection(*scene, turn, k.degrees);
        const SphericalMirror& m = table.item[0];
        EXPECT_EQ(m.cx, 500);
        EXPECT_EQ(m.cy, 400);
        EXPECT_EQ(m.r, 60);
        EXPECT_NEAR(m.fromAngle, k.newFrom, 1e-6);
        EXPECT_NEAR(m.toAngle, k.newTo, 1e-6);
        EXPECT_GE(m.toAngle, 0);
        EXPECT_LT(m.toAngle, kTwoPi);
        // The ends on the circle at the new angles (y down on the screen).
        EXPECT_NEAR(m.xs, 500 + 60 * std::cos(k.newFrom), 1e-4);
        EXPECT_NEAR(m.ys, 400 - 60 * std::sin(k.newFrom), 1e-4);
        EXPECT_NEAR(m.xe, 500 + 60 * std::cos(k.newTo), 1e-4);
        EXPECT_NEAR(m.ye, 400 - 60 * std::sin(k.newTo), 1e-4);
    }
}

// A turn that comes back to 0 degrees leaves a mirror exactly as it was, though
// its ends were carried along in single precision and its angles lie outside the
// usual range, as a file may hold them.
TEST(TurnBackTest, ZeroTurnLeavesAMirrorBitForBit) {
    auto s = NewScene();
    Add(s->convexMirrors, Mirror(500.5f, 400, 61.3f, 0.7f, 2.9f));
    Add(s->convexMirrors, Mirror(300, 200, 45, 6.5f, 7.5f));
    for (int index : {0, 1}) {
        Select(*s, kConvexMirror, index);
        const std::string before = FormatExperiment(*s);
        TurnStart turn;
        ASSERT_TRUE(StartTurn(*s, 520, 400, turn));
        TurnSelection(*s, turn, 0);
        EXPECT_EQ(FormatExperiment(*s), before);
    }
}

// Before the release the record stays; the exclusive-or outline of the turned
// element is drawn over the last one (which erases it) and panel 2 shows the turn.
TEST_F(TurnTest, OutlineAndTurnTextWhileDragging) {
    Add(s->lightRays, Ray(100, 50, 200, 50));
    const MouseOutcome down = CtrlDown(175, 50);
    EXPECT_EQ(s->dragMode, kDragTurn);
    EXPECT_EQ(down.panels[kAnglePanel], "旋转:0°");
    c.strokes.clear();
    const MouseOutcome out = Move(150, 0);
    ASSERT_EQ(c.strokes.size(), 2u);
    const PenState xorRed{PenMode::kXor, kRed, PenStyle::kSolid};
    EXPECT_EQ(c.strokes[0], (Stroke{100, 50, 200, 50, xorRed}));  // the outline at 0, erased
    EXPECT_EQ(c.strokes[1], (Stroke{150, 100, 150, 0, xorRed}));
    EXPECT_EQ(out.panels[kAnglePanel], "旋转:90°");
    EXPECT_FALSE(out.repainted);
    EXPECT_EQ(s->lightRays.item[0].x1, 100);

    c.strokes.clear();
    EXPECT_EQ(Move(150, 100).panels[kAnglePanel], "旋转:-90°");
    ASSERT_EQ(c.strokes.size(), 2u);
    EXPECT_EQ(c.strokes[0], (Stroke{150, 100, 150, 0, xorRed}));
    EXPECT_EQ(c.strokes[1], (Stroke{150, 0, 150, 100, xorRed}));
}

// Live mode turns the record on every move, always from the element the press
// found: back at the press's direction it is that element bit for bit.
TEST_F(TurnTest, LiveModeTurnsOnEveryMoveFromThePressedElement) {
    Add(s->prisms, PrismAt(300.25f, 300, 360, 300.5f, 330, 390.75f));
    const std::string before = FormatExperiment(*s);
    CtrlDown(330, 310);
    const MouseOutcome out = Move(400, 330, true);
    EXPECT_TRUE(out.repainted);
    EXPECT_TRUE(out.run);
    EXPECT_NE(FormatExperiment(*s), before);
    for (int i = 0; i < 20; ++i) Move(330 + i * 7, 250 + i * 3, true);
    Move(330, 250, true);
    Up(330, 250);
    EXPECT_EQ(FormatExperiment(*s), before);
}

// Rectangular glass and annotations stay axis-aligned: the press selects them,
// says so in panel 3 and neither turns nor moves them.
TEST_F(TurnTest, BoxesCannotTurn) {
    struct Case {
        int kind, x, y;
        const char* notice;
    };
    Add(s->rectangularGlasses, Block(100, 100, 200, 150));
    Add(s->notes, NoteAt(600, 520, 680, 540));
    const Case cases[] = {{kRectangularGlass, 150, 120, "方形玻璃不能旋转"},
                          {kNote, 640, 530, "注释不能旋转"}};
    const std::string before = FormatExperiment(*s);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        const MouseOutcome down = CtrlDown(k.x, k.y);
        EXPECT_EQ(s->selKind, k.kind);
        EXPECT_EQ(s->dragMode, kDragNone);
        EXPECT_EQ(down.panels[kNoticePanel], k.notice);
        Move(k.x + 40, k.y + 30);
        Up(k.x + 40, k.y + 30);
        EXPECT_EQ(FormatExperiment(*s), before);
    }
}

// Ctrl on empty space is an ordinary press: the selection clears.
TEST_F(TurnTest, CtrlPressOnEmptySpaceClearsTheSelection) {
    Add(s->lightRays, Ray(100, 50, 200, 50));
    Select(*s, kLightRay, 0);
    CtrlDown(400, 400);
    EXPECT_EQ(s->selKind, kNone);
    EXPECT_EQ(s->dragMode, kDragNone);
}

}  // namespace
}  // namespace quarnex
