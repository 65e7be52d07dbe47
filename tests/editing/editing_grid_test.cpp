// SPDX-License-Identifier: GPL-3.0-or-later
// The grid: snapping rounds to grid points in user units for any origin and scale,
// turns snap to 5 degrees; the session snaps a press, its moves and its release
// while snapping is on and Shift is not held; the grid is drawn under the scene
// only while it is shown, at its lines' pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/rotation.h"
#include "editing/work_area_session.h"
#include "engine/user_grid.h"
#include "render/redraw.h"
#include "tests/editing/own_work_area.h"

namespace quarnex {
namespace {

using namespace editing_test;

struct SnapCase {
    int originX, originY, scale;
    int x, y;
    int wantX, wantY;
};

TEST(Grid, SnapsToGridPointsInUserUnits) {
    const SnapCase cases[] = {
        // Scale 1: grid points every 10 pixels from the origin.
        {400, 300, 1, 403, 297, 400, 300},
        {400, 300, 1, 406, 294, 410, 290},
        {400, 300, 1, 395, 305, 390, 310},  // halves away from zero: -5 -> -10
        {237, 111, 1, 250, 130, 237 + 10, 111 + 20},
        // Scale 2: 2 user units a pixel, a grid point every 5 pixels.
        {400, 300, 2, 402, 303, 400, 305},
        // Scale 3: every 3.33 pixels, rounded to the nearest pixel: 21 and 15 units
        // go to 20 and 20, 6.67 pixels.
        {0, 0, 3, 7, 5, 7, 7},
        // Scale 20: grid points closer than a pixel; every pixel is one.
        {400, 300, 20, 423, 279, 423, 279},
        // Scale 0 has no grid.
        {400, 300, 0, 123, 45, 123, 45},
    };
    for (const SnapCase& c : cases) {
        const GridPoint p = SnapToGrid(UserFrame{c.originX, c.originY, c.scale}, c.x, c.y);
        EXPECT_EQ(p.x, c.wantX) << c.x << "," << c.y << " scale " << c.scale;
        EXPECT_EQ(p.y, c.wantY) << c.x << "," << c.y << " scale " << c.scale;
    }
    for (const auto& [degrees, want] :
         {std::pair{0, 0}, {2, 0}, {3, 5}, {-3, -5}, {44, 45}, {178, 180}, {-172, -170}})
        EXPECT_EQ(SnapDegrees(degrees), want) << degrees;
}

struct SessionCase {
    bool snap, free;
    float x1, y1, x2, y2;
};

TEST(Grid, TheSessionSnapsAPressItsMovesAndItsRelease) {
    const SessionCase cases[] = {
        {true, false, 100, 100, 190, 150},  // to the grid
        {true, true, 103, 97, 187, 152},    // Shift held: as pointed
        {false, false, 103, 97, 187, 152},  // snapping off
    };
    for (const SessionCase& c : cases) {
        OwnWorkArea area;
        area.state->originX = 400;
        area.state->originY = 300;
        area.session.SetSnapToGrid(c.snap);
        area.session.ChooseTool(kLightRay);
        area.session.Move(103, 97);
        area.session.Press(MouseButton::kLeft, 103, 97, false, c.free);
        area.session.Move(150, 120);
        area.session.Release(187, 152);
        ASSERT_EQ(area.state->lightRays.count, 1);
        const LightRay& r = area.state->lightRays.item[0];
        EXPECT_EQ(r.x1, c.x1);
        EXPECT_EQ(r.y1, c.y1);
        EXPECT_EQ(r.x2, c.x2);
        EXPECT_EQ(r.y2, c.y2);
        EXPECT_FALSE(area.state->snapping) << "the release ends the snapping press";
    }
}

TEST(Grid, TurnsGoInStepsOfFiveDegreesWhileSnapping) {
    auto state = NewScene();
    Add(state->planeMirrors, Segment(300, 300, 500, 300));
    state->selKind = kPlaneMirror;
    state->planeMirrors.sel = 0;
    TurnStart turn;
    ASSERT_TRUE(StartTurn(*state, 500, 300, turn));
    // About the middle (400, 300), from the right end up by about 13 degrees.
    const int free = TurnedDegrees(turn, 500, 277);
    ASSERT_EQ(free, 13);
    state->snapping = false;
    EXPECT_EQ(TurnDegrees(*state, turn, 500, 277), 13);
    state->snapping = true;
    EXPECT_EQ(TurnDegrees(*state, turn, 500, 277), 15);
}

TEST(Grid, IsDrawnUnderTheSceneOnlyWhileShown) {
    for (const bool shown : {false, true}) {
        OwnWorkArea area;
        area.state->originX = 400;
        area.state->originY = 300;
        area.session.SetGridShown(shown);
        area.canvas.strokes.clear();
        area.session.ReDraw();
        const auto lines = std::count_if(
            area.canvas.strokes.begin(), area.canvas.strokes.end(), [](const Stroke& s) {
                return s.pen.color != 0xFFFFFF && s.x1 == s.x2 && s.y1 == 0 && s.y2 == 600;
            });
        // Vertical lines every 10 pixels from x = 400: 0, 10, ..., 790, the strong ones
        // every 50 drawn again.
        EXPECT_EQ(lines, shown ? 80 + 16 : 0);
    }
}

}  // namespace
}  // namespace quarnex
