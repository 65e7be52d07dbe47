// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "model/kind_table.h"

namespace quarnex {
namespace {

// Clearing resets the counts, the selected kind and the description. Fields that belong to the
// editor rather than to the experiment, such as the clipboard, origin, scale, file name and tools,
// have to survive.
TEST(ClearQj, EmptiesTheExperimentAndKeepsEverythingElse) {
    auto s = std::make_unique<TForm1State>();
    ForEachStoredTable(*s, [](auto& table, int kindCode) {
        table.count = 3;
        table.sel = 2;
        table.item[0].label = "kept";
        // A different value in each table, so a clip mixed up between tables would be noticed.
        table.clip.red = kindCode;
    });
    s->allzst.count = 1;  // never touched by clearing
    s->selKind = kPlaneMirror;
    s->clipKind = kConvexLens;
    s->description = "desc";
    s->originX = 400, s->originY = 300, s->scale = 2, s->slowSteps = 100;
    s->fileName = "a.qvr";
    s->armedTool = kRay, s->activeTool = kRay, s->mouseX = 5;

    s->ClearQj();

    ForEachStoredTable(*s, [](const auto& table, int kindCode) {
        // Only the count goes to 0. The slots and `sel` keep their old content, so data at or
        // beyond `count` must not be taken for live elements.
        EXPECT_EQ(table.count, 0) << kindCode;
        EXPECT_EQ(table.sel, 2) << kindCode;
        EXPECT_EQ(table.item[0].label, "kept") << kindCode;
        EXPECT_EQ(table.clip.red, kindCode);
    });
    EXPECT_EQ(s->allzst.count, 1);
    EXPECT_EQ(s->selKind, kNone);
    EXPECT_EQ(s->description, "");
    EXPECT_EQ(s->clipKind, kConvexLens);
    EXPECT_EQ(s->originX, 400);
    EXPECT_EQ(s->originY, 300);
    EXPECT_EQ(s->scale, 2);
    EXPECT_EQ(s->slowSteps, 100);
    EXPECT_EQ(s->fileName, "a.qvr");
    EXPECT_EQ(s->armedTool, kRay);
    EXPECT_EQ(s->activeTool, kRay);
    EXPECT_EQ(s->mouseX, 5);
}

// A fresh state has scale 0 and slowSteps 0, so code that needs other values has to set them.
TEST(TForm1State, StartsZeroedAndEmpty) {
    auto s = std::make_unique<TForm1State>();
    EXPECT_EQ(s->scale, 0);
    EXPECT_EQ(s->slowSteps, 0);
    EXPECT_EQ(s->clipKind, 0);
    EXPECT_EQ(s->allgx.count, 0);
    // Index 29 is the last of a table's 30 slots.
    EXPECT_EQ(s->allgx.item[29].nFactor, 0.0f);
    EXPECT_TRUE(s->alltext.item[0].fontName.empty());
}

}  // namespace
}  // namespace quarnex
