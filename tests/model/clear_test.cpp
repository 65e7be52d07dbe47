// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "model/kind_table.h"
#include "model/work_area_state.h"

namespace quarnex {
namespace {

// Checks which parts of a WorkAreaState survive ClearExperiment and what a newly built state
// holds. The first test marks the tables, selection, view and tool fields with recognisable
// values, clears, and then looks at both groups: the stored tables' counts, selKind and
// description are reset, the rest stays. Clearing therefore works by count, and old items remain
// in their slots.
TEST(ClearExperiment, EmptiesTheExperimentAndKeepsEverythingElse) {
    auto s = std::make_unique<WorkAreaState>();
    ForEachStoredTable(*s, [](auto& table, int kindCode) {
        table.count = 3;
        table.sel = 2;
        table.item[0].label = "kept";
        // The kind code gives the tables different clip values, so a mix-up between two tables
        // would show.
        table.clip.red = kindCode;
    });
    s->thickLenses.count = 1;  // never touched by clearing
    s->selKind = kPlaneMirror;
    s->clipKind = kConvexLens;
    s->description = "desc";
    s->originX = 400, s->originY = 300, s->scale = 2, s->slowSteps = 100;
    s->fileName = "a.qvr";
    s->armedTool = kLightRay, s->activeTool = kLightRay, s->mouseX = 5;

    s->ClearExperiment();

    ForEachStoredTable(*s, [](const auto& table, int kindCode) {
        EXPECT_EQ(table.count, 0) << kindCode;
        EXPECT_EQ(table.sel, 2) << kindCode;
        EXPECT_EQ(table.item[0].label, "kept") << kindCode;
        EXPECT_EQ(table.clip.red, kindCode);
    });
    EXPECT_EQ(s->thickLenses.count, 1);
    EXPECT_EQ(s->selKind, kNone);
    EXPECT_EQ(s->description, "");
    EXPECT_EQ(s->clipKind, kConvexLens);
    EXPECT_EQ(s->originX, 400);
    EXPECT_EQ(s->originY, 300);
    EXPECT_EQ(s->scale, 2);
    EXPECT_EQ(s->slowSteps, 100);
    EXPECT_EQ(s->fileName, "a.qvr");
    EXPECT_EQ(s->armedTool, kLightRay);
    EXPECT_EQ(s->activeTool, kLightRay);
    EXPECT_EQ(s->mouseX, 5);
}

TEST(WorkAreaState, StartsZeroedAndEmpty) {
    auto s = std::make_unique<WorkAreaState>();
    EXPECT_EQ(s->scale, 0);
    EXPECT_EQ(s->slowSteps, 0);
    EXPECT_EQ(s->clipKind, 0);
    EXPECT_EQ(s->lightRays.count, 0);
    // Slot 29 is the last of 30, so the far end of the table is checked too.
    EXPECT_EQ(s->lightRays.item[29].nFactor, 0.0f);
    EXPECT_TRUE(s->notes.item[0].fontName.empty());
}

}  // namespace
}  // namespace quarnex
