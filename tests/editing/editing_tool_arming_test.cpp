// SPDX-License-Identifier: GPL-3.0-or-later
// Creation tools armed for one element or kept armed for several.
#include <gtest/gtest.h>

#include "tests/editing/own_work_area.h"

namespace quarnex {
namespace {

using namespace editing_test;

void Draw(OwnWorkArea& area, int x, int y) {
    area.session.Press(MouseButton::kLeft, x, y);
    area.session.Move(x + 40, y + 20);
    area.session.Release(x + 40, y + 20);
}

TEST(ToolArmingTest, ChosenToolMakesOneElement) {
    OwnWorkArea area;
    area.session.ChooseTool(kLightRay);
    Draw(area, 100, 100);
    Draw(area, 100, 300);
    EXPECT_EQ(area.state->lightRays.count, 1);
    EXPECT_EQ(area.state->armedTool, kNone);
}

TEST(ToolArmingTest, ARunDisarmsAToolChosenOnce) {
    OwnWorkArea area;
    area.session.ChooseTool(kPlaneMirror);
    area.session.Run();
    EXPECT_EQ(area.state->armedTool, kNone);
}

// Kept through releases and runs, and through clicks on the same tool (a double
// click's own clicks come with it); another tool or the pointer tool ends it.
TEST(ToolArmingTest, KeptToolMakesElementsUntilAnotherChoice) {
    OwnWorkArea area;
    area.session.ChooseTool(kPlaneMirror);
    area.session.KeepToolArmed(kPlaneMirror);
    area.session.ChooseTool(kPlaneMirror);
    Draw(area, 100, 100);
    area.session.Run();
    Draw(area, 100, 300);
    Draw(area, 100, 500);
    EXPECT_EQ(area.state->planeMirrors.count, 3);
    EXPECT_EQ(area.state->armedTool, kPlaneMirror);
    EXPECT_EQ(area.session.KeptTool(), kPlaneMirror);

    area.session.ChooseTool(kLightRay);
    EXPECT_EQ(area.session.KeptTool(), kNone);
    Draw(area, 400, 100);
    Draw(area, 400, 300);
    EXPECT_EQ(area.state->lightRays.count, 1);
    EXPECT_EQ(area.state->planeMirrors.count, 3);

    area.session.KeepToolArmed(kLightRay);
    area.session.ChooseTool(kNone);
    Draw(area, 400, 500);
    EXPECT_EQ(area.state->lightRays.count, 1);
}

TEST(ToolArmingTest, DroppedToolEndsItsCreationsAfterTheOneUnderWay) {
    OwnWorkArea area;
    area.session.KeepToolArmed(kPrism);
    area.session.Press(MouseButton::kLeft, 100, 100);
    area.session.DropTool();
    area.session.Release(160, 140);
    EXPECT_EQ(area.state->prisms.count, 1);
    EXPECT_EQ(area.state->armedTool, kNone);
    Draw(area, 400, 400);
    EXPECT_EQ(area.state->prisms.count, 1);
}

}  // namespace
}  // namespace quarnex
