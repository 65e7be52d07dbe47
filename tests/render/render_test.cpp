// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/arc_ends.h"
#include "engine/geometry.h"
#include "model/kind_table.h"
#include "platform/recording_canvas.h"
#include "render/paper_canvas.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// Draws small scenes with ReDraw onto a RecordingCanvas and compares the recorded shapes and
// strokes with exact pixels, pens, brushes and fonts. A test builds a WorkAreaState here, fills
// table slots and sets their count, passes a LineAngleError along, then picks out its element's
// marks by shape kind or pen colour. The canvas keeps marks in drawing order, so the first, the
// last and fixed indexes carry meaning in the checks. The last test instead drives a PaperCanvas
// and looks at what reaches the canvas behind it.
std::unique_ptr<WorkAreaState> Scene(int originX = 400, int originY = 300, int scale = 1) {
    auto s = std::make_unique<WorkAreaState>();
    s->originX = originX, s->originY = originY, s->scale = scale;
    return s;
}

// Returns copies in drawing order, so index 0 is the first shape of that kind drawn and back() the
// last. The result is a temporary: a caller that keeps one element has to copy it or keep the
// whole vector.
std::vector<Shape> ShapesOf(const RecordingCanvas& c, ShapeKind kind) {
    std::vector<Shape> out;
    std::copy_if(c.shapes.begin(), c.shapes.end(), std::back_inserter(out),
                 [&](const Shape& s) { return s.kind == kind; });
    return out;
}

// Matches the whole packed colour, so a test gives its element a colour that the white axes and
// ticks don't have and gets that element's strokes alone, in drawing order.
std::vector<Stroke> StrokesIn(const RecordingCanvas& c, Color color) {
    std::vector<Stroke> out;
    std::copy_if(c.strokes.begin(), c.strokes.end(), std::back_inserter(out),
                 [&](const Stroke& s) { return s.pen.color == color; });
    return out;
}

// The tick labels written at one position (x axis: y = originY + 3).
std::vector<std::string> LabelsAtY(const RecordingCanvas& c, int y) {
    // The y-axis labels stand at the height of their own tick, such as 250 or 350 for an origin at
    // 300, so looking at originY + 3 leaves them out.
    std::vector<std::string> out;
    for (const Shape& s : ShapesOf(c, ShapeKind::kText))
        if (s.top == y) out.push_back(s.text);
    return out;
}

std::string LabelAt(const RecordingCanvas& c, int x, int y) {
    for (const Shape& s : ShapesOf(c, ShapeKind::kText))
        if (s.left == x && s.top == y) return s.text;
    return "<none>";
}

TEST(ReDraw, EmptySceneIsBackgroundAxesAndTicks) {
    auto s = Scene();
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);

    ASSERT_FALSE(c.shapes.empty());
    // The background has to come first, or it would cover what was drawn before it. Its edges at
    // -1, 801 and 601 lie outside the 800 by 600 area, so its outline doesn't show.
    const Shape& background = c.shapes.front();
    EXPECT_EQ(background.kind, ShapeKind::kRectangle);
    EXPECT_EQ(std::tie(background.left, background.top, background.right, background.bottom),
              std::make_tuple(-1, -1, 801, 601));
    EXPECT_EQ(background.brushStyle, BrushStyle::kSolid);
    EXPECT_EQ(background.brushColor, 0u);

    ASSERT_GE(c.strokes.size(), 2u);
    EXPECT_EQ(c.strokes[0], (Stroke{400, 0, 400, 599, {PenMode::kCopy, kWhite, PenStyle::kSolid}}));
    EXPECT_EQ(c.strokes[1], (Stroke{0, 300, 799, 300, {PenMode::kCopy, kWhite, PenStyle::kSolid}}));

    // 8 ticks each way along x and 6 each way along y; the origin tick in both walks.
    const auto labels = ShapesOf(c, ShapeKind::kText);
    // Rightward the ticks stand at 400, 450 to 750, leftward at 400, 350 to 50: eight each. Along
    // y they run from 300 to 550 and from 300 to 50: six each. The origin is thus labelled twice
    // on each axis.
    EXPECT_EQ(labels.size(), 16u + 12u);
    // The two axes, then one stroke for each of the 28 ticks.
    EXPECT_EQ(c.strokes.size(), 2u + 28u);
    for (const Shape& l : labels) {
        EXPECT_EQ(l.brushStyle, BrushStyle::kSolid) << "labels have an opaque background";
        EXPECT_EQ(l.fontName, "Ms Scans Seris");
        EXPECT_EQ(l.fontSize, 8);
        EXPECT_EQ(l.fontColor, kWhite);
    }
    EXPECT_EQ(LabelAt(c, 400, 303), "0");
    EXPECT_EQ(LabelAt(c, 450, 303), "50");
    EXPECT_EQ(LabelAt(c, 50, 303), "-350");
    // Numbers on the y axis grow upwards while pixels grow downwards: y = 250 is 50 above the
    // origin and y = 550 is 250 below it.
    EXPECT_EQ(LabelAt(c, 403, 250), "50");
    EXPECT_EQ(LabelAt(c, 403, 550), "-250");
    EXPECT_EQ(c.strokes[2],
              (Stroke{400, 297, 400, 300, {PenMode::kCopy, kWhite, PenStyle::kSolid}}));
}

TEST(ReDraw, OriginAtTheLeftEdgeWalksRightOnly) {
    auto s = Scene(0, 300);
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    // A single "0" is expected: the leftward walk stops short of pixel 0, so with the origin there
    // it doesn't draw even the origin tick. The rightward walk ends at 750 because 800 is already
    // outside.
    const std::vector<std::string> expected{"0",   "50",  "100", "150", "200", "250", "300", "350",
                                            "400", "450", "500", "550", "600", "650", "700", "750"};
    EXPECT_EQ(LabelsAtY(c, 303), expected);
}

TEST(ReDraw, OriginOutsideTheAreaKeepsItsTickGrid) {
    auto s = Scene(-120, 300);
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    EXPECT_EQ(LabelAt(c, -120, 303), "0");
    // Ticks stay at multiples of 50 from the origin, not from the area's edge: -120 + 150 = 30.
    EXPECT_EQ(LabelAt(c, 30, 303), "150");
    EXPECT_EQ(LabelAt(c, 780, 303), "900");
    // From -120 to 780 are 900 pixels, which is 18 steps of 50 and so 19 ticks. The three at -120,
    // -70 and -20 are drawn although they lie left of the area.
    EXPECT_EQ(LabelsAtY(c, 303).size(), 19u);  // -120 .. 780, none in the leftward walk
}

TEST(ReDraw, FarAwayOriginDrawsOnlyTicksThatCanShow) {
    // Pixel 0 is 40,000,000 steps of 50 from this origin, so walking there tick by tick would
    // record far more than the 200 shapes allowed below. Its number, 2,000,000,000 * 3, doesn't
    // fit a 32-bit int, hence the long long in the expected text.
    auto s = Scene(-2000000000, 2000000000, 3);
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    // The rightward x walk reaches the area with the right numbers and stops at its edge.
    EXPECT_EQ(LabelAt(c, 0, 2000000003), std::to_string(2000000000LL * 3));
    EXPECT_LT(c.shapes.size(), 200u);
}

// Whether an axis-parallel stroke or a box touches the work area.
bool MeetsTheWorkArea(int x1, int y1, int x2, int y2) {
    // The ends may come in either order. Pixels 0 to 799 and 0 to 599 count as inside: a stroke
    // ending at y = 0 touches, one starting at x = 800 doesn't. This compares bounding boxes, so a
    // slanted stroke could be reported as touching when it only passes a corner.
    return std::min(x1, x2) < 800 && std::max(x1, x2) >= 0 && std::min(y1, y2) < 600 &&
           std::max(y1, y2) >= 0;
}

// Ticks and labels lie a few pixels beside axes that are far off the work area.
TEST(ReDraw, OriginAtTheEndsOfTheIntRangeShowsNoTicks) {
    // At these origins sums such as originY + 3 would pass the end of int, and the scale of kMax
    // does the same to the tick numbers. The test leaves open how much is drawn, as long as no
    // stroke or label lands in the area.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const auto& [x, y] : {std::pair{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {kMax, kMin}}) {
        SCOPED_TRACE(testing::Message() << "origin " << x << ", " << y);
        auto s = Scene(x, y, kMax);
        RecordingCanvas c;
        LineAngleError error;
        ReDraw(*s, c, error);
        for (const Stroke& k : c.strokes) {
            EXPECT_FALSE(MeetsTheWorkArea(k.x1, k.y1, k.x2, k.y2))
                << "(" << k.x1 << ", " << k.y1 << ") to (" << k.x2 << ", " << k.y2 << ")";
        }
        for (const Shape& l : ShapesOf(c, ShapeKind::kText)) {
            EXPECT_FALSE(MeetsTheWorkArea(l.left, l.top, l.right, l.bottom))
                << l.text << " at " << l.left << ", " << l.top;
        }
    }
}

TEST(ReDraw, ScaleMultipliesTheTickNumbers) {
    auto s = Scene(400, 300, 2);
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    // The scale changes the number and not the spacing: the tick 50 pixels from the origin reads
    // 50 * 2 = 100.
    EXPECT_EQ(LabelAt(c, 450, 303), "100");
    EXPECT_EQ(LabelAt(c, 403, 250), "100");
    EXPECT_EQ(LabelAt(c, 403, 350), "-100");
}

TEST(ReDraw, CoordinatesAreTruncatedAndColoursUseTheLowBytes) {
    auto s = Scene();
    s->plainLines.count = 1;
    // Truncation goes towards zero, so -0.5 becomes 0 and -10.9 becomes -10, where rounding down
    // would give -1 and -11. Red 300 is 256 + 44, so its low byte, and with green and blue at 0
    // the whole packed colour, is 44.
    s->plainLines.item[0] = PlainLine{"", 10.9f, -0.5f, 100.99f, -10.9f, 300, 0, 0};
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    const auto strokes = StrokesIn(c, 44);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(std::tie(strokes[0].x1, strokes[0].y1, strokes[0].x2, strokes[0].y2),
              std::make_tuple(10, 0, 100, -10));
}

TEST(ReDraw, LightRayHasAnOpenArrowHeadAtItsHead) {
    auto s = Scene();
    s->lightRays.count = 1;
    // The second point is the head, so the first stroke runs from 100 to 200 and both barbs start
    // at (200, 200). Barbs of 10 pixels would end at 200 - 8.66 = 191.34, cut to 191, and at 200 -
    // 5 and 200 + 5.
    s->lightRays.item[0] = LightRay{"", 100, 200, 200, 200, 1, 255, 0, 0};
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    const auto strokes = StrokesIn(c, kRed);
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(std::tie(strokes[0].x1, strokes[0].x2), std::make_tuple(100, 200));
    // Barbs at 150 degrees either side of the direction 0: back and up, back and down.
    EXPECT_EQ(std::tie(strokes[1].x1, strokes[1].y1, strokes[1].x2, strokes[1].y2),
              std::make_tuple(200, 200, 191, 195));
    EXPECT_EQ(std::tie(strokes[2].x1, strokes[2].y1, strokes[2].x2, strokes[2].y2),
              std::make_tuple(200, 200, 191, 205));
    EXPECT_FALSE(error.Take());
}

TEST(ReDraw, RayWithCoincidentEndsDrawsItsHeadAndRaisesTheAngleError) {
    auto s = Scene();
    s->lightRays.count = 1;
    // Two equal ends give no direction. The drawing still has to be complete, with the shaft and
    // two barbs, and the problem is reported through the error object alone.
    s->lightRays.item[0] = LightRay{"", 100, 100, 100, 100, 1, 0, 200, 0};
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    EXPECT_EQ(StrokesIn(c, PackColor(0, 200, 0)).size(), 3u);
    EXPECT_TRUE(error.Take());
}

// One row for the lens test. The lens centre is (400, 300), so the focal points are expected at
// 300 - f and 300 + f and the axis ends at 300 - 2f and 300 + 2f: f = 100 gives 200, 400, 100 and
// 500.
struct LensCase {
    int kindCode;
    float f;
    // Expected focal points and axis ends (all on x = 400) for a horizontal lens
    // from (300, 300) to (500, 300).
    int f1y, f2y, axisFrom, axisTo;
};

class LensSymbolTest : public testing::TestWithParam<LensCase> {};

TEST_P(LensSymbolTest, DrawsFocalCirclesAndADashDotAxis) {
    const LensCase& p = GetParam();
    auto s = Scene();
    // Convex and concave lenses share the row type Lens, so the kind code alone picks the table.
    // The pointer is used unchecked, so a row must name one of these two kinds.
    Table<Lens>& table = *TableOf<Lens>(*s, p.kindCode);
    table.count = 1;
    table.item[0] = Lens{"", 300, 300, 500, 300, p.f, 0, 0, 200};
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    const Color color = PackColor(0, 0, 200);
    const auto strokes = StrokesIn(c, color);
    // The lens line, two barbs at each end, the axis.
    ASSERT_EQ(strokes.size(), 6u);
    // Relies on the axis being the last stroke in the lens's colour; the lens line comes first and
    // the barbs between them.
    const Stroke& axis = strokes.back();
    EXPECT_EQ(axis.pen.style, PenStyle::kDashDot);
    EXPECT_EQ(std::tie(axis.x1, axis.y1, axis.x2, axis.y2),
              std::make_tuple(400, p.axisFrom, 400, p.axisTo));
    const auto circles = ShapesOf(c, ShapeKind::kEllipse);
    ASSERT_EQ(circles.size(), 2u);
    // A focal circle reaches 3 pixels to each side of its point. Its clear brush leaves whatever
    // lies beneath visible.
    EXPECT_EQ(std::tie(circles[0].left, circles[0].top, circles[0].right, circles[0].bottom),
              std::make_tuple(397, p.f1y - 3, 403, p.f1y + 3));
    EXPECT_EQ(circles[1].top, p.f2y - 3);
    EXPECT_EQ(circles[0].brushStyle, BrushStyle::kClear);
    // Barbs at the head end (500, 300): pointing outwards for convex, inwards for concave.
    for (const Stroke* barb : {&strokes[1], &strokes[2]}) {
        EXPECT_EQ(std::tie(barb->x1, barb->y1), std::make_tuple(500, 300));
        if (p.kindCode == kConvexLens)
            EXPECT_LT(barb->x2, 500);
        else
            EXPECT_GT(barb->x2, 500);
    }
}

// The row with f = 0 puts both focal points and both axis ends on the centre at 300; the six
// strokes and two circles are still expected.
INSTANTIATE_TEST_SUITE_P(Kinds, LensSymbolTest,
                         testing::Values(LensCase{kConvexLens, 100, 200, 400, 100, 500},
                                         LensCase{kConcaveLens, 50, 250, 350, 200, 400},
                                         LensCase{kConvexLens, 0, 300, 300, 300, 300}));

// One row for the mirror test, whose mirror has its centre at (400, 300) and radius 100. A concave
// mirror is hatched outwards to radius 110 and its axis ends at the vertex, y = 200. A convex one
// is hatched inwards to 90 and its axis ends halfway there, at 250 - 100 = 150, which is one and a
// half radii above the centre.
struct MirrorCase {
    int kindCode;
    float fromAngle, toAngle;
    int hatchStrokes;
    int axisEndY;  // the dash-dot line from the centre (400, 300)
    int hatchEndRadius;
};

class MirrorSymbolTest : public testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorSymbolTest, DrawsArcHatchingFocusAndAxis) {
    const MirrorCase& p = GetParam();
    auto s = Scene();
    Table<SphericalMirror>& table = *TableOf<SphericalMirror>(*s, p.kindCode);
    table.count = 1;
    SphericalMirror& m = table.item[0];
    m.cx = 400, m.cy = 300, m.r = 100, m.fromAngle = p.fromAngle, m.toAngle = p.toAngle;
    // The arc's end points lie symmetric about the upward direction.
    const double mid = 1.5707963267948966, half = 0.5;
    const PointF start = ArcPoint(400.0, 300.0, 100.0, mid - half);
    const PointF end = ArcPoint(400.0, 300.0, 100.0, mid + half);
    m.xs = start.x, m.ys = start.y, m.xe = end.x, m.ye = end.y;
    m.red = 9;
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);

    const auto arcs = ShapesOf(c, ShapeKind::kArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(std::tie(arcs[0].left, arcs[0].top, arcs[0].right, arcs[0].bottom),
              std::make_tuple(300, 200, 500, 400));
    EXPECT_EQ(std::tie(arcs[0].x1, arcs[0].y1), std::make_tuple(int(m.xs), int(m.ys)));

    const auto strokes = StrokesIn(c, 9);
    // The arc is recorded as a shape, not a stroke, so the mirror's colour yields the hatching
    // plus the axis. Equal or reversed angles give no hatching and leave the axis alone.
    ASSERT_EQ(static_cast<int>(strokes.size()), p.hatchStrokes + 1);
    for (int i = 0; i < p.hatchStrokes; ++i) {
        const Stroke& h = strokes[i];
        const double inner = std::hypot(h.x1 - 400, h.y1 - 300);
        const double outer = std::hypot(h.x2 - 400, h.y2 - 300);
        // Cutting to whole pixels moves a point by less than 1 in x and in y, so by less than 1.42
        // in distance; 1.5 covers that.
        EXPECT_NEAR(inner, 100, 1.5);
        EXPECT_NEAR(outer, p.hatchEndRadius, 1.5);
    }
    const Stroke& axis = strokes.back();
    EXPECT_EQ(axis.pen.style, PenStyle::kDashDot);
    EXPECT_EQ(std::tie(axis.x1, axis.y1, axis.x2, axis.y2),
              std::make_tuple(400, 300, 400, p.axisEndY));

    // Focus circle halfway to the vertex (400, 200), and a dot at the centre.
    const auto circles = ShapesOf(c, ShapeKind::kEllipse);
    ASSERT_EQ(circles.size(), 2u);
    // The focus is at (400, 250) with a circle of 3 pixels around it; the dot at the centre
    // reaches 1 pixel.
    EXPECT_EQ(std::tie(circles[0].left, circles[0].top), std::make_tuple(397, 247));
    EXPECT_EQ(std::tie(circles[1].left, circles[1].top, circles[1].right, circles[1].bottom),
              std::make_tuple(399, 299, 401, 301));
}

// An arc around the upward direction (90 degrees = 1.5707964 rad).
INSTANTIATE_TEST_SUITE_P(
    Kinds, MirrorSymbolTest,
    testing::Values(MirrorCase{kConcaveMirror, 1.0707964f, 2.0707964f, 5, 200, 110},
                    MirrorCase{kConvexMirror, 1.0707964f, 2.0707964f, 5, 150, 90},
                    MirrorCase{kConcaveMirror, 1.2f, 1.2f, 0, 200, 110},
                    MirrorCase{kConcaveMirror, 1.9f, 1.2f, 0, 200, 110}));

TEST(ReDraw, AbsurdMirrorAnglesStillFinish) {
    auto s = Scene();
    s->concaveMirrors.count = 1;
    SphericalMirror& m = s->concaveMirrors.item[0];
    // At 1e30 adding a small step no longer changes a floating-point angle, so a loop that merely
    // counts the angle up to toAngle would not end. The bound below leaves room for 1000 hatch
    // strokes and the axis.
    m.cx = 400, m.cy = 300, m.r = 50, m.fromAngle = -1e30f, m.toAngle = 1e30f;
    m.xs = 450, m.ys = 300, m.xe = 350, m.ye = 299;
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    EXPECT_LE(StrokesIn(c, 0).size(), 1001u);
}

TEST(ReDraw, PlaneMirrorHasTenHatchStrokesOnItsLeft) {
    auto s = Scene();
    s->planeMirrors.count = 1;
    s->planeMirrors.item[0] = PlaneMirror{"", 100, 300, 300, 300, 0, 9, 0};
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    const auto strokes = StrokesIn(c, PackColor(0, 9, 0));
    ASSERT_EQ(strokes.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        // Index 0 is the mirror line itself. The hatching divides the 200 pixels into ten steps of
        // 20, starting at 100 and ending at 280, so no stroke starts at the far end.
        const Stroke& h = strokes[1 + i];
        EXPECT_EQ(h.x1, 100 + 20 * i);
        EXPECT_EQ(h.y1, 300);
        EXPECT_LT(h.y2, 300) << "left of the direction from the first end to the second";
        EXPECT_LT(h.x2, h.x1);
    }
}

TEST(ReDraw, GlassBlocksAndAnnotations) {
    auto s = Scene();
    s->rectangularGlasses.count = 1;
    s->rectangularGlasses.item[0] = RectangularGlass{"", 10.5f, 20, 110, 120, 1.5f, 1, 2, 3};
    s->prisms.count = 1;
    s->prisms.item[0] = Prism{"", 0, 0, 50, 0, 25, 40, 1.5f, 4, 5, 6};
    s->notes.count = 1;
    s->notes.item[0] = Note{"hello", 30.7f, 40, 0, 0, 7, 8, 9, 12, "宋体"};
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    const auto rects = ShapesOf(c, ShapeKind::kRectangle);
    // The first rectangle is the background, so the glass is the second.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(std::tie(rects[1].left, rects[1].top, rects[1].right, rects[1].bottom),
              std::make_tuple(10, 20, 110, 120));
    EXPECT_EQ(rects[1].brushStyle, BrushStyle::kClear);
    EXPECT_EQ(rects[1].pen.color, PackColor(1, 2, 3));
    const auto triangle = StrokesIn(c, PackColor(4, 5, 6));
    ASSERT_EQ(triangle.size(), 3u);
    // The third side has to lead from the last corner back to the first, closing the triangle.
    EXPECT_EQ(std::tie(triangle[2].x1, triangle[2].y1, triangle[2].x2, triangle[2].y2),
              std::make_tuple(25, 40, 0, 0));
    // The tick labels are texts too, and the note is drawn after them, so it is the last one. It
    // is copied because the vector it comes from is gone at the end of this statement.
    const Shape note = ShapesOf(c, ShapeKind::kText).back();
    EXPECT_EQ(note.text, "hello");
    EXPECT_EQ(std::tie(note.left, note.top), std::make_tuple(30, 40));
    EXPECT_EQ(note.brushStyle, BrushStyle::kClear) << "transparent text background";
    EXPECT_EQ(note.fontName, "宋体");
    EXPECT_EQ(note.fontSize, 12);
    EXPECT_EQ(note.fontColor, PackColor(7, 8, 9));
}

TEST(ReDraw, KindsAreDrawnInTheirFixedOrder) {
    // The tables are filled in the reverse of the expected drawing order, so the order of filling
    // can't make the test pass. Red runs from 1 for the prism to 8 for the ray and serves as a
    // tag.
    auto s = Scene();
    s->prisms.count = 1;
    s->prisms.item[0] = Prism{"", 0, 0, 50, 0, 25, 40, 1, 1, 0, 0};
    s->planeMirrors.count = 1;
    s->planeMirrors.item[0] = PlaneMirror{"", 0, 0, 50, 0, 2, 0, 0};
    s->convexMirrors.count = 1;
    // The end points match the angles 1 and 2 on the circle: 100 + 50 * cos 1 is about 127 and 100
    // - 50 * sin 1 about 58.
    s->convexMirrors.item[0] = SphericalMirror{"", 100, 100, 50, 1, 2, 127, 58, 79, 54, 0, 3, 0, 0};
    s->concaveMirrors.count = 1;
    s->concaveMirrors.item[0] =
        SphericalMirror{"", 100, 100, 50, 1, 2, 127, 58, 79, 54, 0, 4, 0, 0};
    s->concaveLenses.count = 1;
    s->concaveLenses.item[0] = Lens{"", 0, 0, 0, 50, 20, 5, 0, 0};
    s->convexLenses.count = 1;
    s->convexLenses.item[0] = Lens{"", 0, 0, 0, 50, 20, 6, 0, 0};
    s->plainLines.count = 1;
    s->plainLines.item[0] = PlainLine{"", 0, 0, 50, 0, 7, 0, 0};
    s->lightRays.count = 1;
    s->lightRays.item[0] = LightRay{"", 0, 0, 50, 0, 1, 8, 0, 0};
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    // Colours below 16 are the tags; white axes and ticks drop out. Neighbouring strokes of one
    // tag fold into one entry, but a kind drawn in two separate runs would appear twice and fail.
    // The mirrors' arcs aren't strokes, so their hatching and axis stand for them.
    std::vector<Color> order;
    for (const Stroke& st : c.strokes)
        if (st.pen.color < 16 && (order.empty() || order.back() != st.pen.color))
            order.push_back(st.pen.color);
    EXPECT_EQ(order, (std::vector<Color>{8, 7, 6, 5, 4, 3, 2, 1}));
}

struct HandleCase {
    int kindCode;
    int handles;
};

class HandleTest : public testing::TestWithParam<HandleCase> {};

TEST_P(HandleTest, SelectedElementShowsItsHandles) {
    auto s = Scene();
    // Each stored table gets the same selected slot, so the kind set below alone decides whose
    // handles appear. Slot 1 rather than 0 shows that the selection index is used.
    ForEachStoredTable(*s, [](auto& table, int) {
        table.count = 2;
        table.sel = 1;
    });
    s->lightRays.item[1] = LightRay{"", 10.5f, 20.9f, 30, 40, 1, 0, 0, 0};
    s->selKind = GetParam().kindCode;
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    std::vector<Shape> handles;
    // The blue pen tells handles from the background, which is a solid rectangle as well.
    for (const Shape& sh : ShapesOf(c, ShapeKind::kRectangle))
        if (sh.pen.color == kBlue) handles.push_back(sh);
    ASSERT_EQ(static_cast<int>(handles.size()), GetParam().handles);
    for (const Shape& h : handles) {
        EXPECT_EQ(h.brushStyle, BrushStyle::kSolid);
        EXPECT_EQ(h.brushColor, 0u);
    }
    if (GetParam().kindCode == kLightRay) {
        // The first end (10.5, 20.9) is cut to (10, 20), and the handle reaches 5 pixels to each
        // side.
        EXPECT_EQ(std::tie(handles[0].left, handles[0].top, handles[0].right, handles[0].bottom),
                  std::make_tuple(5, 15, 15, 25));
    }
}

// No selection and the thick convex lens show no handles. The others have two, except the prism
// with three and the rectangular glass and the note with four.
INSTANTIATE_TEST_SUITE_P(Kinds, HandleTest,
                         testing::Values(HandleCase{kNone, 0}, HandleCase{kLightRay, 2},
                                         HandleCase{kRectangularGlass, 4}, HandleCase{kPrism, 3},
                                         HandleCase{kThickConvexLens, 0},
                                         HandleCase{kConvexLens, 2}, HandleCase{kConcaveLens, 2},
                                         HandleCase{kConvexMirror, 2},
                                         HandleCase{kConcaveMirror, 2}, HandleCase{kPlaneMirror, 2},
                                         HandleCase{kPlainLine, 2}, HandleCase{kNote, 4}));

TEST(ReDraw, LeavesARedSolidCopyPenAndAClearBrush) {
    auto s = Scene();
    s->selKind = kLightRay;
    s->lightRays.count = 1;
    s->lightRays.item[0] = LightRay{"", 0, 0, 50, 0, 1, 0, 0, 0};
    RecordingCanvas c;
    LineAngleError error;
    ReDraw(*s, c, error);
    EXPECT_EQ(c.pen(), (PenState{PenMode::kCopy, kRed, PenStyle::kSolid}));
    // A shape is recorded with the brush in force, so drawing one more rectangle reveals the brush
    // that ReDraw left behind.
    c.Rectangle(0, 0, 1, 1);
    EXPECT_EQ(c.shapes.back().brushStyle, BrushStyle::kClear);
}

// On white paper the greys turn round, every colour stays; the paper canvas hands
// its target the colours so turned.
TEST(PaperTest, GreysTurnRoundAndColoursStay) {
    struct Case {
        Color shown, printed;
    };
    // A grey has three equal bytes, and each is taken from 255: C0 is 192, and 255 - 192 = 63 is
    // 3F. FFFFFE differs in one byte by 1, so it already counts as a colour and stays.
    for (const Case& c :
         {Case{0x000000, 0xFFFFFF}, Case{0xFFFFFF, 0x000000}, Case{0xC0C0C0, 0x3F3F3F},
          Case{0x0000FF, 0x0000FF}, Case{0x00FFFF, 0x00FFFF}, Case{0xFFFFFE, 0xFFFFFE}})
        EXPECT_EQ(OnPaper(c.shown), c.printed) << std::hex << c.shown;
    RecordingCanvas target;
    PaperCanvas paper(target);
    // Pen, brush and font colours are set through separate calls, so each one is checked. The
    // font's 96 is 150, and 255 - 150 = 105 is 69.
    paper.SetPenColor(0xFFFFFF);
    paper.SetBrushColor(0);
    paper.SetFont("f", 10, 0x969696);
    paper.Rectangle(0, 0, 10, 10);
    paper.TextOut(1, 1, "t");
    ASSERT_EQ(target.shapes.size(), 2u);
    EXPECT_EQ(target.shapes[0].pen.color, 0u);
    EXPECT_EQ(target.shapes[0].brushColor, 0xFFFFFFu);
    EXPECT_EQ(target.shapes[1].fontColor, 0x696969u);
}

}  // namespace
}  // namespace quarnex
