// SPDX-License-Identifier: GPL-3.0-or-later
// Where a touch takes hold: beside a segment or a handle it moves to the nearest
// point that a press takes hold at; on an element, with a creation tool armed, or
// with nothing in reach it stays.
#include <gtest/gtest.h>

#include "editing/touch_target.h"
#include "tests/editing/editing_scene.h"

namespace quarnex {
namespace {

using namespace editing_test;

struct Case {
    const char* what;
    int x, y, reach;
    int dx, dy;
};

// A plane mirror from (400, 250) to (400, 350): presses take hold where the two
// distances to its ends add up to less than its length and one, up to 7 pixels
// beside its middle and none beyond its ends.
TEST(TouchTarget, MovesToTheNearestPointThatTakesHold) {
    const Case cases[] = {
        {"on the mirror", 400, 300, 10, 0, 0},
        {"beside its middle", 406, 300, 10, 0, 0},
        {"ten pixels left of it", 390, 300, 10, 3, 0},
        {"ten pixels right of it", 410, 300, 10, -3, 0},
        {"beyond the reach", 420, 300, 10, 0, 0},
        {"above its end, reaching it", 400, 242, 10, 0, 8},
        {"no reach", 390, 300, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto s = NewScene();
        Add(s->planeMirrors, Segment(400, 250, 400, 350));
        const TouchShift shift = TouchTarget(*s, c.x, c.y, c.reach);
        EXPECT_EQ(shift.dx, c.dx) << c.what;
        EXPECT_EQ(shift.dy, c.dy) << c.what;
    }
}

TEST(TouchTarget, TakesTheSelectionsHandles) {
    auto s = NewScene();
    Add(s->rectangularGlasses, Block(300, 200, 500, 400));
    s->selKind = kRectangularGlass;
    s->rectangularGlasses.sel = 0;
    // Handles are taken within 4 pixels; 10 pixels from the corner reaches one.
    const TouchShift shift = TouchTarget(*s, 290, 200, 10);
    EXPECT_EQ(shift.dx, 6);
    EXPECT_EQ(shift.dy, 0);
}

TEST(TouchTarget, StaysWhileCreatingOrPickingTheOrigin) {
    for (const bool creating : {true, false}) {
        auto s = NewScene();
        Add(s->planeMirrors, Segment(400, 250, 400, 350));
        if (creating) {
            s->armedTool = kLightRay;
        } else {
            s->activeTool = kToolPickOrigin;
        }
        const TouchShift shift = TouchTarget(*s, 390, 300, 10);
        EXPECT_EQ(shift.dx, 0);
        EXPECT_EQ(shift.dy, 0);
    }
}

}  // namespace
}  // namespace quarnex
