// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing new elements with an armed tool: the outlines while the pointer moves,
// the element the release adds, its starting values, and the gestures and full
// tables that add nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "editing/creation.h"
#include "editing/dialog_elements.h"
#include "editing/mouse.h"
#include "editing/status_texts.h"
#include "platform/text_codec.h"
#include "render/handles.h"
#include "tests/editing/editing_scene.h"
#include "tests/editing/random_experiments.h"

namespace quarnex {
namespace {

using namespace editing_test;

constexpr double kPi = 3.141592653589793;

class CreateTest : public testing::Test {
  protected:
    MouseOutcome Down(int x, int y) { return MouseDown(*s, c, latches, MouseButton::kLeft, x, y); }
    MouseOutcome Move(int x, int y) { return MouseMove(*s, c, latches, x, y, false); }
    MouseOutcome Up(int x, int y) { return MouseUp(*s, c, latches, x, y); }
    // Arms `kind`, presses at the anchor, moves to the release point and releases.
    MouseOutcome Draw(int kind, int ax, int ay, int rx, int ry) {
        s->armedTool = kind;
        Down(ax, ay);
        Move(rx, ry);
        return Up(rx, ry);
    }
    int Count(int kind) {
        int n = -1;
        VisitTable(*s, kind, [&](auto& table) { n = table.count; });
        return n;
    }

    std::unique_ptr<WorkAreaState> s = NewScene();
    RecordingCanvas c;
    WorkAreaLatches latches;
};

struct SegmentCase {
    const char* what;
    int kind;
};

// Rays, lenses, plane mirrors and plain lines run from the anchor to the release
// and become the selection; both tools are cleared.
TEST_F(CreateTest, SegmentKindsRunFromTheAnchorToTheRelease) {
    const std::vector<SegmentCase> cases = {
        {"light ray", kLightRay},       {"convex lens", kConvexLens},
        {"concave lens", kConcaveLens}, {"plane mirror", kPlaneMirror},
        {"plain line", kPlainLine},
    };
    for (const SegmentCase& k : cases) {
        s = NewScene();
        Add(s->lightRays, Ray(10, 10, 20, 10));  // an older element stays in slot 0 of the rays
        const MouseOutcome out = Draw(k.kind, 100, 120, 160, 90);
        const int index = k.kind == kLightRay ? 1 : 0;
        EXPECT_EQ(Count(k.kind), index + 1) << k.what;
        const HandleList ends = HandlePoints(*s, k.kind, index);
        EXPECT_EQ(ends.points[0].x, 100) << k.what;
        EXPECT_EQ(ends.points[0].y, 120) << k.what;
        EXPECT_EQ(ends.points[1].x, 160) << k.what;
        EXPECT_EQ(ends.points[1].y, 90) << k.what;
        EXPECT_EQ(s->selKind, k.kind) << k.what;
        VisitTable(*s, k.kind, [&](auto& table) { EXPECT_EQ(table.sel, index) << k.what; });
        EXPECT_EQ(s->activeTool, 0) << k.what;
        EXPECT_EQ(s->armedTool, 0) << k.what;
        EXPECT_TRUE(out.repainted) << k.what;
        EXPECT_EQ(out.panels[kNoticePanel].value_or("?"), "") << k.what;  // an old notice goes
    }
    // The two lens tables are kept apart.
    s = NewScene();
    Draw(kConcaveLens, 100, 100, 100, 200);
    EXPECT_EQ(s->convexLenses.count, 0);
    EXPECT_EQ(s->concaveLenses.count, 1);
}

TEST_F(CreateTest, TriangleIsIsoscelesWithItsApexAtTheAnchor) {
    Draw(kPrism, 200, 100, 250, 180);
    ASSERT_EQ(s->prisms.count, 1);
    const Prism& r = s->prisms.item[0];
    EXPECT_EQ(r.x1, 200);
    EXPECT_EQ(r.y1, 100);
    EXPECT_EQ(r.x2, 250);
    EXPECT_EQ(r.y2, 180);
    EXPECT_EQ(r.x3, 150);
    EXPECT_EQ(r.y3, 180);
    EXPECT_EQ(s->selKind, kPrism);
}

TEST_F(CreateTest, SphericalMirrorIsCentredOnTheAnchor) {
    for (const int kind : {kConvexMirror, kConcaveMirror}) {
        s = NewScene();
        Draw(kind, 300, 300, 330, 340);
        ASSERT_EQ(Count(kind), 1);
        const SphericalMirror& r = TableOf<SphericalMirror>(*s, kind)->item[0];
        EXPECT_EQ(r.cx, 300);
        EXPECT_EQ(r.cy, 300);
        EXPECT_EQ(r.r, 50);
        // The arc of 60 degrees around straight up, its ends on the circle.
        EXPECT_FLOAT_EQ(r.fromAngle, static_cast<float>(kPi / 3));
        EXPECT_FLOAT_EQ(r.toAngle, static_cast<float>(2 * kPi / 3));
        EXPECT_FLOAT_EQ(r.xs, 325);
        EXPECT_FLOAT_EQ(r.ys, static_cast<float>(300 - 25 * std::sqrt(3.0)));
        EXPECT_FLOAT_EQ(r.xe, 275);
        EXPECT_FLOAT_EQ(r.ye, static_cast<float>(300 - 25 * std::sqrt(3.0)));
        EXPECT_EQ(r.f, 25);
        EXPECT_EQ(s->selKind, kind);
    }
}

struct CornerCase {
    const char* what;
    int ax, ay, rx, ry;
};

// Whichever way the rectangle is drawn, it is stored with x1 <= x2 and y1 <= y2,
// so that a press inside it picks it.
TEST_F(CreateTest, RectangleIsStoredNormalised) {
    const std::vector<CornerCase> cases = {
        {"bottom-right to top-left", 300, 250, 100, 150},
        {"top-left to bottom-right", 100, 150, 300, 250},
        {"top-right to bottom-left", 300, 150, 100, 250},
        {"bottom-left to top-right", 100, 250, 300, 150},
    };
    for (const CornerCase& k : cases) {
        s = NewScene();
        Draw(kRectangularGlass, k.ax, k.ay, k.rx, k.ry);
        ASSERT_EQ(s->rectangularGlasses.count, 1) << k.what;
        const RectangularGlass& r = s->rectangularGlasses.item[0];
        EXPECT_EQ(r.x1, 100) << k.what;
        EXPECT_EQ(r.y1, 150) << k.what;
        EXPECT_EQ(r.x2, 300) << k.what;
        EXPECT_EQ(r.y2, 250) << k.what;
        s->selKind = kNone;
        Down(200, 200);
        EXPECT_EQ(s->selKind, kRectangularGlass) << k.what;
        Up(200, 200);
    }
}

// What the dialog of the element in slot 0 of `kind` says to OK as it is.
CheckResult DialogCheck(const WorkAreaState& s, int kind) {
    const UserFrame frame = FrameOf(s);
    LineAngleError error;
    CheckResult result = CheckFailure{0, "no dialog", ""};
    VisitTable(s, kind, [&](const auto& table) {
        const auto& r = table.item[0];
        result = random_experiments::CheckOf(r)(Fill(r, frame, error).edits);
    });
    return result;
}

// Every new element passes its dialog's OK as it is: indices at least 1, focal
// lengths and radius above 0, the arc under half a turn, the note's text and
// whole-number corner.
TEST_F(CreateTest, StartingValuesPassTheirDialogsChecks) {
    for (const int kind : {kLightRay, kRectangularGlass, kPrism, kConvexLens, kConcaveLens,
                           kConvexMirror, kConcaveMirror, kPlaneMirror, kPlainLine, kNote,
                           kPointSource, kParallelBeam, kSemicircularGlass, kRoundGlass, kScreen}) {
        s = NewScene();
        s->originX = 400, s->originY = 300;
        Draw(kind, 100, 100, 200, 150);
        ASSERT_EQ(Count(kind), 1) << kind;
        const CheckResult failure = DialogCheck(*s, kind);
        EXPECT_FALSE(failure) << kind << ": Edit" << (failure ? failure->edit : 0);
    }
}

TEST_F(CreateTest, StartingValues) {
    Draw(kLightRay, 100, 100, 200, 100);
    Draw(kRectangularGlass, 100, 200, 200, 250);
    Draw(kPrism, 100, 300, 150, 350);
    Draw(kConvexLens, 300, 100, 300, 200);
    Draw(kPlaneMirror, 400, 100, 400, 200);
    Draw(kPlainLine, 500, 100, 500, 200);
    const LightRay& ray = s->lightRays.item[0];
    EXPECT_EQ(ray.nFactor, 1);
    EXPECT_EQ(PackColor(ray.red, ray.green, ray.blue), PackColor(255, 0, 0));
    EXPECT_EQ(s->rectangularGlasses.item[0].n, 1.5f);
    EXPECT_EQ(s->prisms.item[0].n, 1.5f);
    EXPECT_EQ(s->convexLenses.item[0].f, 100);
    // Plane mirrors and plain lines share a record but not a colour.
    const PlaneMirror& mirror = s->planeMirrors.item[0];
    const PlainLine& plain = s->plainLines.item[0];
    EXPECT_NE(PackColor(mirror.red, mirror.green, mirror.blue),
              PackColor(plain.red, plain.green, plain.blue));
}

// The kit: a point source at the press aiming at the release (a click aims right),
// with nine rays over 30 degrees; a parallel beam and a screen from the anchor to the
// release; curved glass centred on the anchor with its radius to the release.
TEST_F(CreateTest, KitKindsAreDrawnByTheirGestures) {
    Draw(kPointSource, 100, 100, 160, 80);
    s->armedTool = kPointSource;
    Down(300, 300);
    Up(300, 300);
    Draw(kParallelBeam, 100, 200, 100, 260);
    Draw(kScreen, 500, 100, 500, 200);
    Draw(kSemicircularGlass, 200, 400, 230, 440);
    Draw(kRoundGlass, 500, 400, 500, 460);
    ASSERT_EQ(Count(kPointSource), 2);
    const PointSource& dragged = s->pointSources.item[0];
    EXPECT_EQ(dragged.x1, 100);
    EXPECT_EQ(dragged.y1, 100);
    EXPECT_EQ(dragged.x2, 160);
    EXPECT_EQ(dragged.y2, 80);
    EXPECT_EQ(dragged.rays, 9);
    EXPECT_EQ(dragged.fromAngle, -15);
    EXPECT_EQ(dragged.toAngle, 15);
    const PointSource& clicked = s->pointSources.item[1];
    EXPECT_EQ(clicked.x2, 350);
    EXPECT_EQ(clicked.y2, 300);
    const ParallelBeam& beam = s->parallelBeams.item[0];
    EXPECT_EQ(beam.y2, 260);
    EXPECT_EQ(beam.rays, 7);
    EXPECT_EQ(s->screens.item[0].y2, 200);
    const SemicircularGlass& half = s->semicircularGlasses.item[0];
    EXPECT_EQ(half.cx, 200);
    EXPECT_EQ(half.cy, 400);
    EXPECT_EQ(half.r, 50);
    EXPECT_EQ(half.facing, 0);
    EXPECT_EQ(half.n, 1.5f);
    EXPECT_EQ(s->roundGlasses.item[0].r, 60);
    // A click draws no glass.
    s->armedTool = kRoundGlass;
    Down(700, 500);
    Up(700, 500);
    EXPECT_EQ(Count(kRoundGlass), 1);
}

// The note's top-left corner is the press; its box is its text as measured on the
// canvas (8 pixels a byte, 16 high), and the window is asked for its text.
TEST_F(CreateTest, AnnotationIsPlacedAtThePressAndAsksForItsText) {
    s->armedTool = kNote;
    Down(200, 100);
    c.strokes.clear(), c.shapes.clear();
    Move(260, 140);
    EXPECT_TRUE(c.strokes.empty() && c.shapes.empty());  // no outline
    const MouseOutcome out = Up(260, 140);
    ASSERT_EQ(s->notes.count, 1);
    const Note& r = s->notes.item[0];
    EXPECT_EQ(r.x1, 200);
    EXPECT_EQ(r.y1, 100);
    EXPECT_EQ(r.label, Utf8ToLocal("注释"));
    EXPECT_EQ(r.fontName, Utf8ToLocal("宋体"));
    EXPECT_EQ(r.fontSize, 12);
    EXPECT_EQ(r.x2, 200 + 4 * RecordingCanvas::kCharWidth);
    EXPECT_EQ(r.y2, 100 + RecordingCanvas::kLineHeight);
    EXPECT_TRUE(out.editNewAnnotation);
    EXPECT_EQ(s->selKind, kNote);
    // A click without moving places one too.
    Draw(kNote, 50, 60, 50, 60);
    EXPECT_EQ(s->notes.count, 2);
    EXPECT_EQ(s->notes.item[1].x1, 50);
}

struct NothingCase {
    const char* what;
    int kind;
    std::vector<std::pair<int, int>> path;  // the moves; the release is at the last point
};

// A gesture that gives no length, width, height or radius adds nothing, and a
// press and release without a move draws no outline and leaves no repaint.
TEST_F(CreateTest, DegenerateGesturesAddNothing) {
    const std::vector<NothingCase> cases = {
        {"ray clicked", kLightRay, {{100, 100}}},
        {"ray drawn out and back", kLightRay, {{150, 130}, {100, 100}}},
        {"plain line clicked", kPlainLine, {{100, 100}}},
        {"rectangle without width", kRectangularGlass, {{100, 200}}},
        {"rectangle without height", kRectangularGlass, {{200, 100}}},
        {"triangle without height", kPrism, {{160, 100}}},
        {"triangle without base", kPrism, {{100, 160}}},
        {"mirror without radius", kConcaveMirror, {{100, 100}}},
        {"hidden thick lens", kThickConvexLens, {{150, 150}}},
    };
    for (const NothingCase& k : cases) {
        s = NewScene();
        s->armedTool = k.kind;
        Down(100, 100);
        c.strokes.clear(), c.shapes.clear();
        for (auto [x, y] : k.path) Move(x, y);
        const MouseOutcome out = Up(k.path.back().first, k.path.back().second);
        for (const int kind : {kLightRay, kRectangularGlass, kPrism, kPlainLine, kConcaveMirror})
            EXPECT_EQ(Count(kind), 0) << k.what;
        EXPECT_EQ(s->selKind, kNone) << k.what;
        EXPECT_EQ(s->armedTool, 0) << k.what;
        EXPECT_FALSE(out.editNewAnnotation) << k.what;
        EXPECT_FALSE(out.panels[kNoticePanel]) << k.what;
        if (k.path.size() == 1 && k.path[0] == std::pair(100, 100)) {
            EXPECT_TRUE(c.strokes.empty() && c.shapes.empty()) << k.what;
            EXPECT_FALSE(out.repainted) << k.what;
        }
    }
}

// A press on an element with a tool armed selects and moves that element; the
// tool is used up without creating anything.
TEST_F(CreateTest, PressOnAnElementMovesItAndUsesTheToolUp) {
    Add(s->rectangularGlasses, Block(100, 100, 200, 200));
    s->armedTool = kRectangularGlass;
    Down(150, 150);
    EXPECT_EQ(s->activeTool, 0);
    EXPECT_EQ(s->dragMode, 1);
    Move(170, 160);
    Up(170, 160);
    ASSERT_EQ(s->rectangularGlasses.count, 1);
    EXPECT_EQ(s->rectangularGlasses.item[0].x1, 120);
    EXPECT_EQ(s->rectangularGlasses.item[0].y1, 110);
    EXPECT_EQ(s->armedTool, 0);
    // The next gesture on empty space creates nothing: the tool has to be chosen again.
    Down(400, 400);
    Move(450, 450);
    Up(450, 450);
    EXPECT_EQ(s->rectangularGlasses.count, 1);
}

// With 30 of a kind the release adds nothing and panel 3 tells why; no dialog is
// asked for a note that has no room.
TEST_F(CreateTest, FullTableAddsNothingAndSaysSo) {
    for (int i = 0; i < kTableCapacity; ++i) Add(s->lightRays, Ray(10, 10.0f + i, 50, 10.0f + i));
    for (int i = 0; i < kTableCapacity; ++i)
        Add(s->notes, NoteAt(700, 10.0f * i, 750, 10.0f * i + 8));
    const MouseOutcome ray = Draw(kLightRay, 100, 300, 200, 300);
    EXPECT_EQ(s->lightRays.count, kTableCapacity);
    EXPECT_EQ(ray.panels[kNoticePanel].value_or(""), kTableFullNotice);
    EXPECT_EQ(s->selKind, kNone);
    EXPECT_EQ(s->armedTool, 0);
    EXPECT_TRUE(ray.repainted);  // the outline goes

    const MouseOutcome note = Draw(kNote, 100, 400, 100, 400);
    EXPECT_EQ(s->notes.count, kTableCapacity);
    EXPECT_FALSE(note.editNewAnnotation);
    EXPECT_EQ(note.panels[kNoticePanel].value_or(""), kTableFullNotice);
}

struct AngleCase {
    int x, y;
    const char* text;
};

// While a segment kind is drawn, panel 2 shows the direction from the anchor to
// the pointer; on the anchor itself there is none and the panel keeps its text.
TEST_F(CreateTest, SegmentOutlineShowsItsDirection) {
    const std::vector<AngleCase> cases = {
        {200, 100, "0"}, {100, 50, "90"}, {0, 100, "180"},  // held in single precision
    };
    for (const AngleCase& k : cases) {
        s = NewScene();
        s->armedTool = kLightRay;
        Down(100, 100);
        EXPECT_EQ(Move(k.x, k.y).panels[kAnglePanel].value_or(""), k.text);
    }
    EXPECT_FALSE(Move(100, 100).panels[kAnglePanel]);
    Up(100, 100);
    s->armedTool = kRectangularGlass;
    Down(100, 100);
    EXPECT_FALSE(Move(150, 150).panels[kAnglePanel]);  // boxes have no direction
}

// Each move erases the outline at the last drawn point and draws the new one, in
// exclusive-or with a red pen; a move onto the last drawn point draws nothing.
TEST_F(CreateTest, OutlinesFollowThePointer) {
    s->armedTool = kLightRay;
    Down(100, 100);
    c.strokes.clear(), c.shapes.clear();
    Move(150, 120);
    Move(150, 120);
    Move(160, 130);
    const PenState xorRed{PenMode::kXor, kRed, PenStyle::kSolid};
    const std::vector<Stroke> lines = {
        {100, 100, 100, 100, xorRed},
        {100, 100, 150, 120, xorRed},
        {100, 100, 150, 120, xorRed},
        {100, 100, 160, 130, xorRed},
    };
    EXPECT_EQ(c.strokes, lines);
    Up(160, 130);
    EXPECT_EQ(c.pen().mode, PenMode::kCopy);

    // The triangle, mirrored about the vertical through the apex.
    s->armedTool = kPrism;
    Down(200, 100);
    c.strokes.clear();
    Move(250, 180);
    const std::vector<Stroke> triangle = {
        {200, 100, 200, 100, xorRed}, {200, 100, 200, 100, xorRed}, {200, 100, 200, 100, xorRed},
        {200, 100, 250, 180, xorRed}, {250, 180, 150, 180, xorRed}, {150, 180, 200, 100, xorRed},
    };
    EXPECT_EQ(c.strokes, triangle);
    Up(250, 180);

    // Rectangles as drawn, mirrors as the full circle around the anchor.
    s->armedTool = kRectangularGlass;
    Down(300, 250);
    c.shapes.clear();
    Move(100, 150);
    Up(100, 150);
    s->armedTool = kConvexMirror;
    Down(300, 300);
    Move(330, 340);
    std::vector<std::array<int, 4>> boxes;
    for (const Shape& sh : c.shapes)
        if (sh.kind != ShapeKind::kText && sh.pen.mode == PenMode::kXor)
            boxes.push_back({sh.left, sh.top, sh.right, sh.bottom});
    const std::vector<std::array<int, 4>> expected = {
        {300, 250, 300, 250}, {300, 250, 100, 150}, {300, 300, 300, 300}, {250, 250, 350, 350}};
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(c.shapes.back().kind, ShapeKind::kEllipse);
    EXPECT_EQ(c.shapes.back().brushStyle, BrushStyle::kClear);
}

// Esc during a gesture: the outline goes with a repaint in copy mode, the release
// adds nothing and the tool is disarmed; Esc with a tool armed but not pressed
// only disarms it, and without a tool does nothing.
TEST_F(CreateTest, EscCancelsTheCreationUnderWayOrTheArmedTool) {
    struct Case {
        const char* what;
        int kind;
        bool pressed;
    };
    for (const Case k :
         {Case{"ray drawn", kLightRay, true}, Case{"glass drawn", kRectangularGlass, true},
          Case{"mirror drawn", kConcaveMirror, true}, Case{"lens armed", kConvexLens, false}}) {
        SCOPED_TRACE(k.what);
        s = NewScene();
        s->armedTool = k.kind;
        if (k.pressed) {
            Down(100, 100);
            Move(180, 150);
        }
        c.strokes.clear(), c.shapes.clear();
        MouseOutcome out;
        EXPECT_TRUE(CancelCreation(*s, c, latches.lineAngle, out));
        EXPECT_EQ(out.repainted, k.pressed);
        for (const Stroke& line : c.strokes) EXPECT_EQ(line.pen.mode, PenMode::kCopy);
        for (const Shape& shape : c.shapes) EXPECT_EQ(shape.pen.mode, PenMode::kCopy);
        EXPECT_EQ(s->armedTool, kNone);
        EXPECT_EQ(s->activeTool, kToolIdle);
        const MouseOutcome released = Up(180, 150);
        EXPECT_FALSE(released.repainted);
        // A press on empty space now draws nothing new either.
        Down(300, 300);
        Move(350, 350);
        Up(350, 350);
        EXPECT_EQ(Count(k.kind), 0);
    }
    MouseOutcome out;
    EXPECT_FALSE(CancelCreation(*s, c, latches.lineAngle, out));
    EXPECT_FALSE(out.repainted);
}

}  // namespace
}  // namespace quarnex
