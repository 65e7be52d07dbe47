// SPDX-License-Identifier: GPL-3.0-or-later
// Moves, reshapes, origin picking, the double-click guard and live mode, from
// the press through the moves to the release.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "editing/double_click.h"
#include "editing/mouse.h"
#include "tests/editing/editing_scene.h"

namespace quarnex {
namespace {

using namespace editing_test;

class DragTest : public testing::Test {
  protected:
    MouseOutcome Down(int x, int y) { return MouseDown(*s, c, latches, MouseButton::kLeft, x, y); }
    MouseOutcome Move(int x, int y, bool live = false) {
        return MouseMove(*s, c, latches, x, y, live);
    }
    MouseOutcome Up(int x, int y) { return MouseUp(*s, c, latches, x, y); }
    // Press, move in the given steps, release at the last point.
    void Drag(int x, int y, const std::vector<std::pair<int, int>>& path, bool live = false) {
        Down(x, y);
        for (auto [px, py] : path) Move(px, py, live);
        Up(path.back().first, path.back().second);
    }

    std::unique_ptr<WorkAreaState> s = NewScene();
    RecordingCanvas c;
    WorkAreaLatches latches;
};

void ExpectSegment(const LightRay& r, float x1, float y1, float x2, float y2) {
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
    EXPECT_EQ(r.x2, x2);
    EXPECT_EQ(r.y2, y2);
}

TEST_F(DragTest, MovedRayLandsOnWholePixelsAndKeepsItsShape) {
    Add(s->lightRays, Ray(100.5f, 50, 200.5f, 50));
    Drag(150, 50, {{155, 55}, {160, 60}});
    ExpectSegment(s->lightRays.item[0], 111, 60, 211, 60);
    EXPECT_EQ(s->dragMode, 0);
    EXPECT_TRUE(Repainted(c));
}

TEST_F(DragTest, ClickWithoutMovingSnapsTheReferencePoint) {
    Add(s->lightRays, Ray(100.7f, 50.2f, 200.7f, 50.2f));
    Down(150, 51);
    EXPECT_EQ(s->grabDX, 49);
    EXPECT_EQ(s->grabDY, 0);
    Up(150, 51);
    ExpectSegment(s->lightRays.item[0], 101, 51, 201, 51);
}

// Without live mode the record stays until the release; the outline is erased
// where it was last drawn and drawn again at the pointer, exclusive-or.
TEST_F(DragTest, MoveOutlineFollowsThePointer) {
    Add(s->lightRays, Ray(100.5f, 50, 200.5f, 50));
    Down(150, 50);
    c.strokes.clear();
    const MouseOutcome out = Move(160, 60);
    ASSERT_EQ(c.strokes.size(), 2u);
    const PenState xorRed{PenMode::kXor, kRed, PenStyle::kSolid};
    EXPECT_EQ(c.strokes[0], (Stroke{101, 50, 201, 50, xorRed}));
    EXPECT_EQ(c.strokes[1], (Stroke{111, 60, 211, 60, xorRed}));
    EXPECT_FALSE(out.repainted);
    EXPECT_FALSE(out.run);
    EXPECT_EQ(s->lastX, 160);
    ExpectSegment(s->lightRays.item[0], 100.5f, 50, 200.5f, 50);
}

TEST_F(DragTest, MoveOutlinesOfBoxesTrianglesAndMirrors) {
    Add(s->rectangularGlasses, Block(100.5f, 100, 200, 150.5f));  // grab size 99 by 50
    Add(s->prisms, PrismAt(300, 300, 400, 300, 350, 200));
    Add(s->convexMirrors, Mirror(600, 300, 50, 0, 1.5f));

    Down(150, 120);  // grab offset (49, 20)
    c.shapes.clear();
    Move(160, 130);
    ASSERT_EQ(c.shapes.size(), 2u);
    EXPECT_EQ((std::vector<int>{c.shapes[1].left, c.shapes[1].top, c.shapes[1].right,
                                c.shapes[1].bottom}),
              (std::vector<int>{111, 110, 210, 160}));
    EXPECT_EQ(c.shapes[1].brushStyle, BrushStyle::kClear);
    Up(160, 130);

    Down(350, 280);  // grab offset (50, -20)
    c.strokes.clear();
    Move(360, 290);
    ASSERT_EQ(c.strokes.size(), 6u);  // two closed outlines of three edges
    EXPECT_EQ(c.strokes[3], (Stroke{310, 310, 410, 310, c.strokes[3].pen}));
    EXPECT_EQ(c.strokes[4], (Stroke{410, 310, 360, 210, c.strokes[4].pen}));
    EXPECT_EQ(c.strokes[5], (Stroke{360, 210, 310, 310, c.strokes[5].pen}));
    Up(360, 290);

    Down(650, 300);  // on the arc's start point, grab offset (50, 0)
    c.shapes.clear();
    Move(660, 300);
    ASSERT_EQ(c.shapes.size(), 2u);
    const Shape& arc = c.shapes[1];
    EXPECT_EQ(arc.kind, ShapeKind::kArc);
    EXPECT_EQ((std::vector<int>{arc.left, arc.top, arc.right, arc.bottom, arc.x1, arc.y1, arc.x2,
                                arc.y2}),
              (std::vector<int>{560, 250, 660, 350, 660, 300, 613, 250}));
}

TEST_F(DragTest, MovesOfEveryShapeAtTheRelease) {
    Add(s->prisms, PrismAt(300.5f, 300, 400, 300, 350, 200.5f));
    Drag(350, 280, {{360, 290}});  // offset (49, -20): reference point to (311, 310)
    const Prism& t = s->prisms.item[0];
    EXPECT_EQ((std::vector<float>{t.x1, t.y1, t.x2, t.y2, t.x3, t.y3}),
              (std::vector<float>{311, 310, 410.5f, 310, 360.5f, 210.5f}));

    Add(s->notes, NoteAt(100.5f, 100, 200.2f, 120.9f));
    Drag(150, 110, {{170, 130}});  // offset (49, 10), size (99, 20)
    const Note& n = s->notes.item[0];
    EXPECT_EQ((std::vector<float>{n.x1, n.y1, n.x2, n.y2}),
              (std::vector<float>{121, 120, 220, 140}));
}

// The arc ends are recomputed from the angles at the new centre; radius and
// angles stay as they were.
TEST_F(DragTest, SphericalMirrorMovedByTen) {
    for (int kind : {kConvexMirror, kConcaveMirror}) {
        auto fresh = NewScene();
        s.swap(fresh);
        Table<SphericalMirror>& mirrors = *TableOf<SphericalMirror>(*s, kind);
        Add(mirrors, Mirror(300, 300, 80, 0.3f, 1.2f));
        const SphericalMirror before = mirrors.item[0];
        Drag(380, 300, {{385, 300}, {390, 300}});
        const SphericalMirror& m = mirrors.item[0];
        EXPECT_EQ(m.cx, 310);
        EXPECT_EQ(m.cy, 300);
        EXPECT_EQ(m.r, before.r);
        EXPECT_EQ(m.fromAngle, before.fromAngle);
        EXPECT_EQ(m.toAngle, before.toAngle);
        EXPECT_FLOAT_EQ(m.xs, 310 + 80 * std::cos(0.3f));
        EXPECT_FLOAT_EQ(m.ys, 300 - 80 * std::sin(0.3f));
        EXPECT_FLOAT_EQ(m.xe, 310 + 80 * std::cos(1.2f));
        EXPECT_FLOAT_EQ(m.ye, 300 - 80 * std::sin(1.2f));
    }
}

TEST_F(DragTest, ElementsCanLeaveTheWorkArea) {
    Add(s->lightRays, Ray(700, 100, 780, 100));
    Drag(740, 100, {{900, 650}});
    ExpectSegment(s->lightRays.item[0], 860, 650, 940, 650);
}

// An element that reaches far beyond the work area is grabbed from as far away as
// an int reaches; its move and its outline stay on that side instead of wrapping.
TEST_F(DragTest, FarReachingElementsMoveWithinTheIntegerRange) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Add(s->lightRays, Ray(3e38f, 100, -3e38f, 100));
    Down(180, 100);
    ASSERT_EQ(s->grabDX, std::numeric_limits<int>::min());
    Up(190, 100);
    EXPECT_EQ(s->lightRays.item[0].x1, static_cast<float>(kMost));

    // So long a ray covers the whole work area (the ellipse about it is tens of
    // thousands of pixels wide here): it goes before the block is pressed.
    s->lightRays.count = 0;
    Add(s->rectangularGlasses, Block(100, 200, 3e38f, 300));
    Down(180, 250);
    ASSERT_EQ(s->grabW, kMost);
    c.shapes.clear();
    Move(190, 250);
    ASSERT_EQ(c.shapes.size(), 2u);
    EXPECT_EQ(std::make_tuple(c.shapes[1].left, c.shapes[1].right), std::make_tuple(110, kMost));
}

// Curved glass: a press inside moves it by its centre; the centre handle moves it too;
// the rim handle sets the radius, and on a semicircle turns the flat side to face away
// from the pointer.
TEST_F(DragTest, CurvedGlassMovesByItsCentreAndItsRimHandleSetsRadiusAndFacing) {
    Add(s->roundGlasses, RoundGlass{"", 200, 200, 50, 1.5f, 1, 2, 3});
    Add(s->semicircularGlasses, SemicircularGlass{"", 500, 300, 60, 0, 1.5f, 1, 2, 3});
    Select(*s, kRoundGlass, 0);
    Drag(210, 190, {{240, 220}});  // inside, off centre: the grab keeps the offset
    EXPECT_EQ(s->roundGlasses.item[0].cx, 230);
    EXPECT_EQ(s->roundGlasses.item[0].cy, 230);
    Drag(280, 230, {{310, 230}});  // the rim handle, right of the centre
    EXPECT_EQ(s->roundGlasses.item[0].r, 80);
    EXPECT_EQ(s->roundGlasses.item[0].cx, 230);

    Select(*s, kSemicircularGlass, 0);
    Drag(440, 300, {{500, 200}});  // the curved side's middle, moved straight up
    const SemicircularGlass& half = s->semicircularGlasses.item[0];
    EXPECT_EQ(half.r, 100);
    EXPECT_FLOAT_EQ(half.facing, 270);  // the flat side now faces down
    EXPECT_EQ(half.cx, 500);
    Drag(500, 300, {{520, 310}});  // the centre handle
    EXPECT_EQ(half.cx, 520);
    EXPECT_EQ(half.cy, 310);
}

TEST_F(DragTest, GrabbedRayEndLandsOnTheReleasePixel) {
    Add(s->lightRays, Ray(100.5f, 100.5f, 200.5f, 100.5f));
    Select(*s, kLightRay, 0);
    Drag(200, 100, {{250, 150}});
    ExpectSegment(s->lightRays.item[0], 100.5f, 100.5f, 250, 150);
    Drag(102, 102, {{90, 80}});
    ExpectSegment(s->lightRays.item[0], 90, 80, 250, 150);
}

struct ReshapeAngleCase {
    const char* what;
    int pressX, pressY;  // on the grabbed end
    int toX, toY;
    const char* angle;
    std::vector<int> newFeedback;  // the line from the pointer to the fixed end
};

// A ray from (100, 100) down to (100, 200). The angle text is the direction from
// the first end to the second with the moving end at the pointer.
TEST_F(DragTest, SegmentReshapeFeedbackAndAngle) {
    const std::vector<ReshapeAngleCase> cases = {
        {"second end pulled above the first", 100, 200, 100, 0, "90", {100, 0, 100, 100}},
        {"first end pulled below the second", 100, 100, 100, 300, "90", {100, 300, 100, 200}},
        {"second end pulled to the left", 100, 200, 0, 100, "180", {0, 100, 100, 100}},
    };
    for (const ReshapeAngleCase& k : cases) {
        auto fresh = NewScene();
        s.swap(fresh);
        Add(s->lightRays, Ray(100, 100, 100, 200));
        Select(*s, kLightRay, 0);
        Down(k.pressX, k.pressY);
        ASSERT_EQ(s->dragMode, 2) << k.what;
        c.strokes.clear();
        const MouseOutcome out = Move(k.toX, k.toY);
        ASSERT_EQ(c.strokes.size(), 2u) << k.what;
        const Stroke& drawn = c.strokes[1];
        EXPECT_EQ((std::vector<int>{drawn.x1, drawn.y1, drawn.x2, drawn.y2}), k.newFeedback)
            << k.what;
        ASSERT_TRUE(out.panels[kAnglePanel]) << k.what;
        EXPECT_EQ(*out.panels[kAnglePanel], k.angle) << k.what;
        Up(k.toX, k.toY);
    }
}

TEST_F(DragTest, RectangleCornerDraggedPastTheOppositeOneIsNormalised) {
    Add(s->rectangularGlasses, Block(100, 100, 300, 200));
    Select(*s, kRectangularGlass, 0);
    Down(300, 200);
    ASSERT_EQ(s->grabHandle, 4);
    c.shapes.clear();
    Move(50, 60);
    ASSERT_EQ(c.shapes.size(), 2u);
    const Shape& box = c.shapes[1];  // between the pointer and the fixed corner 1
    EXPECT_EQ((std::vector<int>{box.left, box.top, box.right, box.bottom}),
              (std::vector<int>{50, 60, 100, 100}));
    Up(50, 60);
    const RectangularGlass& r = s->rectangularGlasses.item[0];
    EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}), (std::vector<float>{50, 60, 100, 100}));
}

TEST_F(DragTest, RectangleNormalisationTruncatesTheKeptCorner) {
    Add(s->rectangularGlasses, Block(100.7f, 100.2f, 300, 200));
    Select(*s, kRectangularGlass, 0);
    Drag(300, 200, {{250, 150}});
    const RectangularGlass& r = s->rectangularGlasses.item[0];
    EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}),
              (std::vector<float>{100, 100, 250, 150}));
}

TEST_F(DragTest, TriangleVertexFeedbackAndRelease) {
    Add(s->prisms, PrismAt(100, 100, 200, 100, 150, 50));
    Select(*s, kPrism, 0);
    Down(150, 50);
    ASSERT_EQ(s->grabHandle, 3);
    c.strokes.clear();
    Move(150, 20);
    ASSERT_EQ(c.strokes.size(), 4u);
    EXPECT_EQ(
        (std::vector<int>{c.strokes[2].x1, c.strokes[2].y1, c.strokes[2].x2, c.strokes[2].y2,
                          c.strokes[3].x1, c.strokes[3].y1, c.strokes[3].x2, c.strokes[3].y2}),
        (std::vector<int>{150, 20, 100, 100, 150, 20, 200, 100}));
    Up(150, 20);
    EXPECT_EQ(s->prisms.item[0].y3, 20);
    EXPECT_EQ(s->prisms.item[0].x1, 100);
}

// New leaves a first crosshair at the last drawn point; each move erases the old
// one and draws the new one, and the release makes the pointer the origin.
TEST_F(DragTest, OriginPicking) {
    s->activeTool = -1;
    s->lastX = 10, s->lastY = 20;
    s->scale = 3;
    Move(10, 20);
    EXPECT_TRUE(c.strokes.empty());
    Move(50, 60);
    ASSERT_EQ(c.strokes.size(), 4u);
    const std::vector<std::vector<int>> lines = {
        {10, 0, 10, 599}, {0, 20, 799, 20}, {50, 0, 50, 599}, {0, 60, 799, 60}};
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(
            (std::vector<int>{c.strokes[i].x1, c.strokes[i].y1, c.strokes[i].x2, c.strokes[i].y2}),
            lines[i]);
    Down(50, 60);
    const MouseOutcome out = Up(50, 60);
    EXPECT_EQ(s->originX, 50);
    EXPECT_EQ(s->originY, 60);
    EXPECT_EQ(s->scale, 1);
    EXPECT_EQ(s->activeTool, 0);
    EXPECT_TRUE(out.repainted);
    EXPECT_EQ(c.pen().mode, PenMode::kCopy);
}

TEST_F(DragTest, StatusCoordinatesAreInUserUnits) {
    s->originX = 400, s->originY = 300, s->scale = 2;
    struct Case {
        int x, y;
        const char *tx, *ty;
    };
    for (const Case& k : std::vector<Case>{{450, 250, "X:100", "Y:100"},
                                           {350, 350, "X:-100", "Y:-100"},
                                           {400, 300, "X:0", "Y:0"}}) {
        const MouseOutcome out = Move(k.x, k.y);
        EXPECT_EQ(out.panels[kPointerXPanel].value_or(""), k.tx);
        EXPECT_EQ(out.panels[kPointerYPanel].value_or(""), k.ty);
        EXPECT_FALSE(out.panels[kAnglePanel]);
    }
    EXPECT_EQ(s->mouseX, 400);
}

TEST_F(DragTest, ReleaseClearsBothToolsAndRestoresCopyMode) {
    s->armedTool = kLightRay;
    Down(400, 400);
    EXPECT_EQ(s->activeTool, kLightRay);
    const MouseOutcome out = Up(400, 400);
    EXPECT_EQ(s->activeTool, 0);
    EXPECT_EQ(s->armedTool, 0);
    EXPECT_EQ(c.pen().mode, PenMode::kCopy);
    EXPECT_FALSE(out.repainted);
}

// The press after a double click is released while the dialog is open; the next
// move ends its drag and does nothing else, even in live mode.
TEST_F(DragTest, DoubleClickGuardSwallowsTheNextMove) {
    Add(s->lightRays, Ray(100, 100, 200, 100));
    Down(150, 100);
    Up(150, 100);
    EXPECT_TRUE(DoubleClick(*s, latches));
    Down(150, 100);
    ASSERT_EQ(s->dragMode, 1);
    c.strokes.clear();
    c.shapes.clear();
    const MouseOutcome out = Move(170, 120, true);
    EXPECT_EQ(s->dragMode, 0);
    EXPECT_EQ(s->activeTool, 0);
    EXPECT_TRUE(c.strokes.empty() && c.shapes.empty());
    EXPECT_FALSE(out.run);
    EXPECT_EQ(out.panels[kPointerXPanel].value_or(""), "X:170");
    ExpectSegment(s->lightRays.item[0], 100, 100, 200, 100);

    // Only one move is swallowed.
    EXPECT_TRUE(Move(171, 120, true).run);
}

TEST_F(DragTest, DoubleClickOnEmptySpaceRaisesNoGuard) {
    EXPECT_FALSE(DoubleClick(*s, latches));
    Add(s->lightRays, Ray(100, 100, 200, 100));
    Down(150, 100);
    c.strokes.clear();
    Move(160, 100);
    EXPECT_EQ(c.strokes.size(), 2u);
    EXPECT_EQ(s->dragMode, 1);
}

TEST_F(DragTest, LiveModeRerunsOnAMoveWithoutAButton) {
    Add(s->lightRays, Ray(100, 100, 200, 100));
    const MouseOutcome out = Move(400, 400, true);
    EXPECT_TRUE(out.run);
    EXPECT_TRUE(out.repainted);
    EXPECT_TRUE(Repainted(c));
    EXPECT_FALSE(Move(401, 400, false).run);
}

TEST_F(DragTest, LiveModeMovesLightElementsOnEveryMove) {
    Add(s->lightRays, Ray(100.5f, 50, 200.5f, 50));
    Down(150, 50);
    const MouseOutcome out = Move(160, 60, true);
    EXPECT_TRUE(out.run);
    ExpectSegment(s->lightRays.item[0], 111, 60, 211, 60);
    EXPECT_EQ(s->dragMode, 1);
    Move(170, 60, true);
    ExpectSegment(s->lightRays.item[0], 121, 60, 221, 60);
    Up(170, 60);
    ExpectSegment(s->lightRays.item[0], 121, 60, 221, 60);
}

// Plain lines and annotations carry no light: they wait for the release.
TEST_F(DragTest, LiveModeLeavesLinesAndAnnotationsUntilTheRelease) {
    Add(s->plainLines, Segment(100, 100, 200, 100));
    Drag(150, 100, {{150, 130}}, true);
    EXPECT_EQ(s->plainLines.item[0].y1, 130);

    Add(s->notes, NoteAt(300, 300, 400, 320));
    Down(350, 310);
    Move(350, 350, true);
    EXPECT_EQ(s->notes.item[0].y1, 300);
    Up(350, 350);
    EXPECT_EQ(s->notes.item[0].y1, 340);

    Down(150, 130);
    Move(150, 160, true);
    EXPECT_EQ(s->plainLines.item[0].y1, 130);
}

TEST_F(DragTest, LiveModeReshapesPlainLinesToo) {
    Add(s->plainLines, Segment(100, 100, 200, 100));
    Select(*s, kPlainLine, 0);
    Down(200, 100);
    Move(220, 140, true);
    EXPECT_EQ(s->plainLines.item[0].x2, 220);
    EXPECT_EQ(s->plainLines.item[0].y2, 140);
    Up(220, 140);
}

// Live mode normalises the rectangle on every move. When the grabbed corner has
// crossed the opposite one, the grab moves over to the corner under the pointer
// so that the opposite corner stays where it was for the rest of the drag.
TEST_F(DragTest, LiveCornerDragPastTheOppositeCornerKeepsThatCorner) {
    Add(s->rectangularGlasses, Block(100, 100, 300, 200));
    Select(*s, kRectangularGlass, 0);
    Down(300, 200);
    Move(50, 60, true);
    const RectangularGlass& r = s->rectangularGlasses.item[0];
    EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}), (std::vector<float>{50, 60, 100, 100}));
    EXPECT_EQ(s->grabHandle, 1);
    Move(40, 150, true);  // back below corner 1's row, still left of it
    EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}),
              (std::vector<float>{40, 100, 100, 150}));
    EXPECT_EQ(s->grabHandle, 2);
    Up(250, 250);
    EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}),
              (std::vector<float>{100, 100, 250, 250}));
}

}  // namespace
}  // namespace quarnex
