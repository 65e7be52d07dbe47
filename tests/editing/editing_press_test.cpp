// SPDX-License-Identifier: GPL-3.0-or-later
// What a press does: handle grabs, selection with its feedback, empty space,
// tools in progress, other buttons, and the pop-up menu's states.
#include <gtest/gtest.h>

#include <vector>

#include "editing/mouse.h"
#include "editing/popup_states.h"
#include "tests/editing/editing_scene.h"

namespace quarnex {
namespace {

using namespace editing_test;

MouseOutcome Press(WorkAreaState& s, RecordingCanvas& c, int x, int y) {
    WorkAreaLatches latches;
    return MouseDown(s, c, latches, MouseButton::kLeft, x, y);
}

struct GrabCase {
    const char* what;
    int x, y;
    int handle;  // 0: no grab
};

// A selected ray (100.5, 100) -> (200, 100) lying inside a rectangular glass: a
// press less than 5 pixels from an end in both x and y grabs it, whatever lies
// under the pointer.
TEST(MouseDown, HandleGrabBounds) {
    const std::vector<GrabCase> cases = {
        {"4 right and 4 below end 1", 104, 104, 1},
        {"5 right of end 1 (4.5 from 100.5)", 105, 100, 1},
        {"5.5 left of end 1", 95, 100, 0},
        {"4 left and 4 above end 2", 196, 96, 2},
        {"5 below end 2", 200, 105, 0},
        {"5 right of end 2", 205, 100, 0},
    };
    for (const GrabCase& g : cases) {
        auto s = NewScene();
        Add(s->rectangularGlasses, Block(50, 50, 250, 150));
        Add(s->lightRays, Ray(100.5f, 100, 200, 100));
        Select(*s, kLightRay, 0);
        RecordingCanvas c;
        Press(*s, c, g.x, g.y);
        if (g.handle) {
            EXPECT_EQ(s->dragMode, 2) << g.what;
            EXPECT_EQ(s->grabHandle, g.handle) << g.what;
            EXPECT_EQ(s->selKind, kLightRay) << g.what;
        } else {
            EXPECT_EQ(s->dragMode, 1) << g.what;  // picked by the hit test instead
            EXPECT_EQ(s->grabHandle, 0) << g.what;
        }
    }
}

TEST(MouseDown, GrabSetsTheAnchorOnTheHandlesPixelAndPreparesExclusiveOr) {
    auto s = NewScene();
    Add(s->lightRays, Ray(100.5f, 100.9f, 200, 100));
    Select(*s, kLightRay, 0);
    RecordingCanvas c;
    const MouseOutcome out = Press(*s, c, 103, 102);
    EXPECT_EQ(s->grabHandle, 1);
    EXPECT_EQ(s->anchorX, 100);
    EXPECT_EQ(s->anchorY, 100);
    EXPECT_EQ(s->lastX, 100);
    EXPECT_EQ(s->lastY, 100);
    EXPECT_EQ(c.pen().mode, PenMode::kXor);
    EXPECT_EQ(c.pen().color, kRed);
    EXPECT_TRUE(c.shapes.empty() && c.strokes.empty());  // nothing drawn, nothing repainted
    EXPECT_FALSE(out.panels[kAnglePanel]);
}

struct PrecedenceCase {
    const char* what;
    int kind;
    int x, y;
    int handle;
};

// Where two handles are in reach: segments take their second end, rectangles and
// triangles their lowest-numbered handle.
TEST(MouseDown, HandlePrecedence) {
    const std::vector<PrecedenceCase> cases = {
        {"ray with both ends in reach", kLightRay, 103, 100, 2},
        {"plain line with both ends in reach", kPlainLine, 103, 100, 2},
        {"rectangle, corners 1 and 3", kRectangularGlass, 103, 100, 1},
        {"rectangle, corners 2 and 4", kRectangularGlass, 103, 200, 2},
        {"rectangle, corner 4 alone", kRectangularGlass, 106, 203, 4},
        {"triangle, vertices 1 and 2", kPrism, 103, 100, 1},
        {"triangle, vertices 2 and 3", kPrism, 106, 103, 2},
    };
    for (const PrecedenceCase& p : cases) {
        auto s = NewScene();
        if (p.kind == kLightRay) Add(s->lightRays, Ray(100, 100, 106, 100));
        if (p.kind == kPlainLine) Add(s->plainLines, Segment(100, 100, 106, 100));
        if (p.kind == kRectangularGlass) Add(s->rectangularGlasses, Block(100, 100, 106, 200));
        if (p.kind == kPrism) Add(s->prisms, PrismAt(100, 100, 106, 100, 106, 106));
        Select(*s, p.kind, 0);
        RecordingCanvas c;
        Press(*s, c, p.x, p.y);
        EXPECT_EQ(s->dragMode, 2) << p.what;
        EXPECT_EQ(s->grabHandle, p.handle) << p.what;
    }
}

// Annotations and spherical mirrors show handles but a press on one is an ordinary
// press: it may move the whole element, it never reshapes it.
TEST(MouseDown, AnnotationsAndMirrorsNeverReshape) {
    {
        auto s = NewScene();
        Add(s->notes, NoteAt(100, 100, 200, 120));
        Select(*s, kNote, 0);
        RecordingCanvas c;
        Press(*s, c, 102, 118);  // 2 pixels from handle (x1, y2), inside the box
        EXPECT_EQ(s->dragMode, 1);
        EXPECT_EQ(s->selKind, kNote);
        Press(*s, c, 200, 120);  // on handle (x2, y2): the border, so nothing is picked
        EXPECT_EQ(s->selKind, kNone);
    }
    for (int kind : {kConvexMirror, kConcaveMirror}) {
        auto s = NewScene();
        Table<SphericalMirror>& mirrors = *TableOf<SphericalMirror>(*s, kind);
        Add(mirrors, Mirror(300, 300, 100, 0, 1));
        Select(*s, kind, 0);
        RecordingCanvas c;
        Press(*s, c, 400, 300);  // on the arc's start point
        EXPECT_EQ(s->dragMode, 1);
        EXPECT_EQ(s->grabDX, 100);  // offset from the centre: the whole mirror moves
        EXPECT_EQ(s->grabDY, 0);
    }
}

TEST(MouseDown, SelectingDrawsHandlesOverThePictureAndSetsUpTheMove) {
    auto s = NewScene();
    Add(s->lightRays, Ray(0, 0, 5, 5));
    Add(s->lightRays, Ray(100.5f, 50, 200.5f, 50));
    RecordingCanvas c;
    const MouseOutcome out = Press(*s, c, 150, 50);

    EXPECT_EQ(s->selKind, kLightRay);
    EXPECT_EQ(s->lightRays.sel, 1);
    EXPECT_FALSE(Repainted(c));
    EXPECT_FALSE(out.repainted);
    ASSERT_EQ(c.shapes.size(), 2u);
    const int boxes[2][4] = {{95, 45, 105, 55}, {195, 45, 205, 55}};
    for (int i = 0; i < 2; ++i) {
        const Shape& h = c.shapes[i];
        EXPECT_EQ(h.kind, ShapeKind::kRectangle);
        EXPECT_EQ((std::vector<int>{h.left, h.top, h.right, h.bottom}),
                  (std::vector<int>(boxes[i], boxes[i] + 4)));
        EXPECT_EQ(h.pen.color, kBlue);
        EXPECT_EQ(h.brushStyle, BrushStyle::kSolid);
    }
    EXPECT_EQ(s->dragMode, 1);
    EXPECT_EQ(s->grabDX, 49);
    EXPECT_EQ(s->grabDY, 0);
    EXPECT_EQ(s->anchorX, 150);
    EXPECT_EQ(s->lastY, 50);
    EXPECT_EQ(c.pen().mode, PenMode::kXor);
    EXPECT_EQ(c.pen().color, kRed);
    ASSERT_TRUE(out.panels[kAnglePanel]);
    EXPECT_EQ(*out.panels[kAnglePanel], "0");
}

TEST(MouseDown, BoxesKeepTheirTruncatedGrabSize) {
    for (int kind : {kRectangularGlass, kNote}) {
        auto s = NewScene();
        if (kind == kRectangularGlass)
            Add(s->rectangularGlasses, Block(100.5f, 100.7f, 200.2f, 150.9f));
        if (kind == kNote) Add(s->notes, NoteAt(100.5f, 100.7f, 200.2f, 150.9f));
        RecordingCanvas c;
        const MouseOutcome out = Press(*s, c, 150, 120);
        EXPECT_EQ(s->selKind, kind);
        EXPECT_EQ(s->grabDX, 49);
        EXPECT_EQ(s->grabDY, 19);
        EXPECT_EQ(s->grabW, 99);
        EXPECT_EQ(s->grabH, 50);
        EXPECT_EQ(c.shapes.size(), 4u);         // the four corner handles
        EXPECT_FALSE(out.panels[kAnglePanel]);  // boxes have no angle text
    }
}

struct AngleCase {
    float x1, y1, x2, y2;
    const char* text;
};

// The direction is held in single precision before it becomes degrees.
TEST(MouseDown, SegmentAngleTexts) {
    const std::vector<AngleCase> cases = {
        {100, 200, 100, 100, "90"},   // drawn upwards
        {100, 100, 100, 200, "270"},  // drawn downwards
        {200, 100, 100, 100, "180"},  // drawn leftwards
    };
    for (const AngleCase& a : cases) {
        auto s = NewScene();
        Add(s->planeMirrors, Segment(a.x1, a.y1, a.x2, a.y2));
        RecordingCanvas c;
        const MouseOutcome out = Press(*s, c, 100 + (a.x1 != a.x2) * 50, 150 - (a.x1 != a.x2) * 50);
        ASSERT_EQ(s->selKind, kPlaneMirror);
        ASSERT_TRUE(out.panels[kAnglePanel]);
        EXPECT_EQ(*out.panels[kAnglePanel], a.text);
    }
}

TEST(MouseDown, EmptySpaceClearsTheSelectionAndRepaints) {
    auto s = NewScene();
    Add(s->lightRays, Ray(100, 100, 200, 100));
    Select(*s, kLightRay, 0);
    RecordingCanvas c;
    const MouseOutcome out = Press(*s, c, 400, 400);
    EXPECT_EQ(s->selKind, kNone);
    EXPECT_EQ(s->lightRays.sel, 0);
    EXPECT_TRUE(Repainted(c));
    EXPECT_TRUE(out.repainted);
    EXPECT_FALSE(out.panels[kAnglePanel]);  // the angle text stays
    EXPECT_EQ(s->dragMode, 0);
    EXPECT_EQ(s->anchorX, 400);
    EXPECT_EQ(c.pen().mode, PenMode::kXor);  // ready for a creation outline
}

TEST(MouseDown, ArmedToolStartsOnEmptySpaceOnly) {
    auto s = NewScene();
    Add(s->lightRays, Ray(100, 100, 200, 100));
    s->armedTool = kRectangularGlass;
    RecordingCanvas c;
    Press(*s, c, 150, 100);
    EXPECT_EQ(s->activeTool, 0);
    EXPECT_EQ(s->selKind, kLightRay);

    Press(*s, c, 400, 400);
    EXPECT_EQ(s->activeTool, kRectangularGlass);
    EXPECT_EQ(s->selKind, kNone);
}

// An origin pick or a creation under way skips handles and the search.
TEST(MouseDown, ToolInProgressDoesNotSelect) {
    auto s = NewScene();
    Add(s->lightRays, Ray(100, 100, 200, 100));
    Select(*s, kLightRay, 0);
    s->activeTool = -1;
    RecordingCanvas c;
    Press(*s, c, 100, 100);
    EXPECT_EQ(s->selKind, kLightRay);
    EXPECT_EQ(s->dragMode, 0);
    EXPECT_EQ(s->activeTool, -1);
    EXPECT_EQ(s->lastX, 100);
    EXPECT_FALSE(Repainted(c));
}

TEST(MouseDown, OtherButtonsOnlyKeepThePointer) {
    for (MouseButton b : {MouseButton::kRight, MouseButton::kMiddle}) {
        auto s = NewScene();
        Add(s->lightRays, Ray(100, 100, 200, 100));
        RecordingCanvas c;
        WorkAreaLatches latches;
        const MouseOutcome out = MouseDown(*s, c, latches, b, 150, 100);
        EXPECT_EQ(s->mouseX, 150);
        EXPECT_EQ(s->mouseY, 100);
        EXPECT_EQ(s->selKind, kNone);
        EXPECT_EQ(s->dragMode, 0);
        EXPECT_EQ(out.openPopup, b == MouseButton::kRight);
        EXPECT_TRUE(c.shapes.empty());
    }
}

TEST(PopupStates, FollowTheSelectionAndTheClipboard) {
    struct Case {
        int selKind, clipKind;
        bool copy, paste;
    };
    for (const Case& k : std::vector<Case>{
             {0, 0, false, false}, {1, 0, true, false}, {0, 7, false, true}, {12, 2, true, true}}) {
        auto s = NewScene();
        s->selKind = k.selKind;
        s->clipKind = k.clipKind;
        const PopupStates p = PopupStatesOf(*s);
        EXPECT_EQ(p.copy, k.copy);
        EXPECT_EQ(p.remove, k.copy);
        EXPECT_EQ(p.paste, k.paste);
        EXPECT_TRUE(p.properties);
    }
}

}  // namespace
}  // namespace quarnex
