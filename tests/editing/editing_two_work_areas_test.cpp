// SPDX-License-Identifier: GPL-3.0-or-later
// Two work areas, as two windows hold them: what one of them raises (the
// line-angle error, the double-click guard) stays with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/double_click.h"
#include "tests/editing/own_work_area.h"

namespace quarnex {
namespace {

using namespace editing_test;

// A repaint raises the error without showing it; a right press (which draws
// nothing) shows what its own work area raised, and only that.
TEST(TwoWorkAreasTest, EachShowsOnlyItsOwnLineAngleError) {
    OwnWorkArea first, second;
    Add(first.state->lightRays, Ray(100, 100, 100, 100));  // no direction
    first.session.ReDraw();
    ASSERT_TRUE(first.host.messages.empty());

    second.session.Press(MouseButton::kRight, 700, 500);
    EXPECT_TRUE(second.host.messages.empty());

    first.session.Press(MouseButton::kRight, 700, 500);
    EXPECT_EQ(first.host.messages, std::vector<std::string>{"error"});
    first.session.Press(MouseButton::kRight, 700, 500);
    EXPECT_EQ(first.host.messages.size(), 1u) << "taken once";
}

// The guard of a double click in one work area ends the drag there and leaves
// the other's drag going.
TEST(TwoWorkAreasTest, DoubleClickGuardStaysInItsWorkArea) {
    OwnWorkArea first, second;
    for (OwnWorkArea* area : {&first, &second}) {
        Add(area->state->lightRays, Ray(100, 100, 200, 100));
        area->session.Press(MouseButton::kLeft, 150, 100);
        ASSERT_EQ(area->state->dragMode, 1);
    }
    ASSERT_TRUE(DoubleClick(*first.state, first.latches));

    second.session.Move(160, 110);
    EXPECT_EQ(second.state->dragMode, 1);
    first.session.Move(160, 110);
    EXPECT_EQ(first.state->dragMode, 0);
}

}  // namespace
}  // namespace quarnex
