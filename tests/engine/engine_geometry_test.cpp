// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/angles.h"
#include "engine/direction_memo.h"
#include "engine/geometry.h"
#include "tests/support/split_mix.h"

namespace quarnex {
namespace {

// Checks the engine's geometry by worked numbers: directions from point pairs, line coefficients,
// where a beam meets a segment, a line or an arc, whether a point lies in a triangle, where a line
// leaves the work area, and the angle reductions. BoundaryThrough and BeamAt build the inputs with
// the engine's own angle and line functions, so a fault in those also shows up in the intersection
// tables. Most groups are tables run by one loop or one parameterised body. State matters in two
// places: a LineAngleError keeps its flag between calls until it is taken, and one direction memo
// serves two passes over the same angles.
constexpr double kDeg = kPi / 180;

// A vertical segment has no finite slope, so slope and intercept keep the values of a fresh
// Boundary, and the angle alone tells that it is vertical. The angle runs from the first point to
// the second, so swapping the end points turns it by half a turn; the "reversed end points" case
// relies on that.
Boundary BoundaryThrough(float x1, float y1, float x2, float y2) {
    Boundary s;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.angle = VectorAngle(x1, y1, x2, y2);
    if (!IsVerticalAngle(s.angle)) {
        const LineCoefficients l = LineThrough(x1, y1, x2, y2);
        s.slope = l.slope, s.intercept = l.intercept;
    }
    return s;
}

// Takes the angle as a double so that kHalfPi and kPi can be passed directly, but decides on
// verticality and computes the line from the narrowed float, so that angle, slope and intercept of
// the beam agree with each other.
Beam BeamAt(float x, float y, double angle) {
    Beam b;
    b.x = x, b.y = y;
    b.angle = static_cast<float>(angle);
    if (!IsVerticalAngle(b.angle)) {
        const LineCoefficients l = LineAt(x, y, b.angle);
        b.slope = l.slope, b.intercept = l.intercept;
    }
    return b;
}

// On the screen y grows downwards while angles count with y up, so the y difference changes sign:
// (0, -10) is a quarter turn, and (-10, 10) is 225 degrees or 3.926991.
TEST(LineAngleTest, ScreenDirectionsCountCounterClockwiseWithYUp) {
    struct Case {
        float x2, y2;
        float expected;
    } cases[] = {
        {10, 0, 0.0f},
        {0, -10, 1.5707964f},  // up on the screen, exactly
        {0, 10, 4.712389f},    // down, exactly
        {-10, 0, static_cast<float>(kPi)},
        {-10, 10, 3.926991f},  // down-left is 225 degrees
        {10, -10, 0.785398185f},
    };
    LineAngleError error;
    for (const Case& c : cases) {
        const float a = LineAngle(0, 0, c.x2, c.y2, error);
        EXPECT_NEAR(a, c.expected, 1e-6) << c.x2 << "," << c.y2;
        // The range is half open: a full turn has to come out as 0, not as 2pi.
        EXPECT_TRUE(a >= 0 && a < kTwoPi);
    }
    // Straight up and straight down must be these very floats, hence no tolerance. The second
    // check starts at (5, 5) to show that the difference of the points decides, not their
    // position.
    EXPECT_EQ(LineAngle(0, 0, 0, -10, error), 1.5707964f);
    EXPECT_EQ(LineAngle(5, 5, 5, 10, error), 4.712389f);
    EXPECT_FALSE(error.Take());
}

// The error is a latch: two coincident pairs raise it, a good pair in between leaves it up, and a
// single Take reports and clears it. The angle returned for coincident points is 0, which is also
// a real direction, so the error is what tells them apart.
TEST(LineAngleTest, CoincidentPointsRaiseTheErrorOnceUntilTaken) {
    LineAngleError error;
    EXPECT_FALSE(error.Take());
    EXPECT_EQ(LineAngle(3, 4, 3, 4, error), 0.0f);
    LineAngle(7, 7, 7, 7, error);
    LineAngle(0, 0, 1, 1, error);  // a direction does not lower it
    EXPECT_TRUE(error.Take());
    EXPECT_FALSE(error.Take());
}

// The flag belongs to the object passed in; a flag shared by all calls would make the second
// object report the first one's coincident points.
TEST(LineAngleTest, EachErrorIsRaisedOnlyWhereItWasPassed) {
    LineAngleError first, second;
    LineAngle(3, 4, 3, 4, first);
    LineAngle(0, 0, 1, 1, second);
    EXPECT_FALSE(second.Take());
    EXPECT_TRUE(first.Take());
}

TEST(VectorAngleTest, UserFrameHasYUp) {
    EXPECT_EQ(VectorAngle(0, 0, 0, 10), 1.5707964f);
    EXPECT_EQ(VectorAngle(0, 0, 0, -10), 4.712389f);
    EXPECT_NEAR(VectorAngle(1, 1, 0, 0), 225 * kDeg, 1e-6);
    // A direction just below the positive x axis wraps to slightly less than a full turn instead
    // of coming out as a small negative angle.
    EXPECT_NEAR(VectorAngle(0, 0, 1, -1e-4f), kTwoPi - 1e-4, 1e-6);
}

TEST(LineCoefficientsTest, DistanceLineThroughAndLineAt) {
    EXPECT_EQ(Distance(1, 1, 4, 5), 5.0f);
    // The slope is (5 - 1) / (2 - 0) = 2 and the line cuts the y axis at 1. The 45-degree line
    // through (2, 3) has its intercept at 3 - 1 * 2 = 1.
    const LineCoefficients through = LineThrough(0, 1, 2, 5);
    EXPECT_EQ(through.slope, 2.0f);
    EXPECT_EQ(through.intercept, 1.0f);
    const LineCoefficients at = LineAt(2, 3, static_cast<float>(kPi / 4));
    EXPECT_NEAR(at.slope, 1, 1e-6);
    EXPECT_NEAR(at.intercept, 1, 1e-6);
}

// The result is one of kMet, kMissed and kAtStart; the last keeps a beam that starts on the
// segment apart from a plain miss.
struct SegmentCase {
    const char* name;
    Boundary s;
    Beam b;
    int scale;
    int result;
    PointF point;  // checked on kMet
};

class IntersectSegmentTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(IntersectSegmentTest, Meets) {
    const SegmentCase& c = GetParam();
    // The marker lies far from the expected points, so a write to the output on a miss or a start
    // hit shows up.
    PointF hit{-999, -999};
    EXPECT_EQ(IntersectSegment(c.s, c.b, c.scale, hit), c.result);
    if (c.result == kMet) {
        EXPECT_NEAR(hit.x, c.point.x, 1e-4);
        EXPECT_NEAR(hit.y, c.point.y, 1e-4);
    } else {
        EXPECT_EQ(hit, (PointF{-999, -999})) << "the output is left untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectSegmentTest,
    testing::Values(
        SegmentCase{"ahead", BoundaryThrough(10, -5, 10, 5), BeamAt(0, 0, 0), 1, kMet, {10, 0}},
        SegmentCase{"behind", BoundaryThrough(10, -5, 10, 5), BeamAt(20, 0, 0), 1, kMissed, {}},
        SegmentCase{
            "off the bounds", BoundaryThrough(10, 0.001f, 10, 5), BeamAt(0, 0, 0), 1, kMissed, {}},
        SegmentCase{"end point is inside",
                    BoundaryThrough(10, 0, 10, 5),
                    BeamAt(0, 0, 0),
                    1,
                    kMet,
                    {10, 0}},
        SegmentCase{"reversed end points",
                    BoundaryThrough(10, 5, 10, -5),
                    BeamAt(0, 0, 0),
                    1,
                    kMet,
                    {10, 0}},
        SegmentCase{
            "runs along it", BoundaryThrough(0, 0, 10, 0), BeamAt(-5, 0, 0), 1, kMissed, {}},
        SegmentCase{"opposite direction is parallel",
                    BoundaryThrough(10, 0, 0, 0),
                    BeamAt(-5, 0, 0),
                    1,
                    kMissed,
                    {}},
        SegmentCase{"slanted", BoundaryThrough(0, 0, 10, 10), BeamAt(0, 5, 0), 1, kMet, {5, 5}},
        SegmentCase{
            "vertical beam", BoundaryThrough(-5, 7, 5, 7), BeamAt(1, 0, kHalfPi), 1, kMet, {1, 7}},
        SegmentCase{"own start point",
                    BoundaryThrough(0, 0, 20, 0),
                    BeamAt(10, 0, kHalfPi),
                    1,
                    kAtStart,
                    {}},
        // A hit a fiftieth of a pixel ahead still counts; a ten-thousandth does not.
        SegmentCase{"very near",
                    BoundaryThrough(0.02f, -5, 0.02f, 5),
                    BeamAt(0, 0, 0.3),
                    1,
                    kMet,
                    {0.02f, 0.0061867f}},
        SegmentCase{
            "too near", BoundaryThrough(1e-4f, -5, 1e-4f, 5), BeamAt(0, 0, 0.3), 1, kMissed, {}},
        SegmentCase{"too near at scale 100",
                    BoundaryThrough(0.05f, -5, 0.05f, 5),
                    BeamAt(0, 0, 0),
                    100,
                    kMissed,
                    {}},
        // 0.06 degrees off vertical: the beam counts as vertical and still meets.
        SegmentCase{"nearly vertical beam",
                    BoundaryThrough(-5, 100, 5, 100),
                    BeamAt(0, 0, kHalfPi - 0.001),
                    1,
                    kMet,
                    {0, 100}}),
    [](const auto& test) {
        // Test names may hold only letters, digits and underscores, so "off the bounds" becomes
        // "off_the_bounds". Two case names that differ only in other characters would collide.
        std::string n = test.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The segment's line is y = 4x - 45, so y = 0.3 gives x = 11.325. Working y back out of that
// rounded x could miss the last bit, so the result must carry the beam's own y; hence the
// comparison without tolerance.
TEST(IntersectSegmentTest, HorizontalBeamMeetsSlantedSegmentAtExactlyItsY) {
    for (const float y : {0.3f, -2.7f, 1.1f}) {
        const Boundary s = BoundaryThrough(10, -5, 13, 7);
        const Beam b = BeamAt(0, y, 0);
        PointF hit;
        ASSERT_EQ(IntersectSegment(s, b, 1, hit), kMet) << y;
        EXPECT_EQ(hit.y, y);
    }
}

// The hit (10, 0) lies behind the beam's start at x = 20 and beyond the segment's end at y = -4,
// and both are accepted here, unlike in IntersectSegment. Parallel lines still miss, also when the
// beam runs the opposite way.
TEST(IntersectLinesTest, UnboundedAndWithoutDirection) {
    PointF hit;
    EXPECT_EQ(IntersectLines(BoundaryThrough(10, -5, 10, -4), BeamAt(20, 0, 0), hit), kMet);
    EXPECT_EQ(hit, (PointF{10, 0}));
    EXPECT_EQ(IntersectLines(BoundaryThrough(0, 1, 10, 1), BeamAt(20, 0, kPi), hit), kMissed);
}

// Must stay above the helper function Arc: once that is declared, the plain name Arc means the
// function, and the member's type would no longer be found.
struct ArcCase {
    const char* name;
    Arc arc;
    Beam b;
    ArcPoints points;
    int result;
    PointF point;
};

// An arc of radius 10 about the origin. The angles are converted but not reduced, so -60 and 420
// degrees reach IntersectArc as a negative angle and as one above a full turn.
Arc Arc(float fromDeg, float toDeg) {
    return {0, 0, static_cast<float>(fromDeg * kDeg), static_cast<float>(toDeg * kDeg), 10};
}

class IntersectArcTest : public testing::TestWithParam<ArcCase> {};

// Unlike the segment test, this one makes no demand on the output point when nothing is met.
TEST_P(IntersectArcTest, Meets) {
    const ArcCase& c = GetParam();
    PointF hit{-999, -999};
    EXPECT_EQ(IntersectArc(c.arc, c.b, 1, hit, c.points), c.result);
    if (c.result == kMet) {
        EXPECT_NEAR(hit.x, c.point.x, 1e-4);
        EXPECT_NEAR(hit.y, c.point.y, 1e-4);
    }
}

// The vertical line x = 9.848 cuts the circle of radius 10 at y = -1.736 and y = 1.736, that is at
// 350 and at 10 degrees.
const float kCos10 = static_cast<float>(10 * std::cos(10 * kDeg));
const float kSin10 = static_cast<float>(10 * std::sin(10 * kDeg));

// An arc across direction 0 is given with a negative start: -60 to 60 takes in the hit at 350
// degrees, while 300 to 420 does not take in the one at 10. A beam from (0, -10) upwards starts on
// the circle at 270 degrees: kNearer reports kAtStart, and kFartherOnly passes over that point to
// (0, 10), which counts only if the arc holds 90 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectArcTest,
    testing::Values(
        // Going up at x = 10 cos 10deg: the circle at -10 and +10 degrees.
        ArcCase{"through zero accepts 350 deg",
                Arc(-60, 60),
                BeamAt(kCos10, -20, kHalfPi),
                ArcPoints::kNearer,
                kMet,
                {kCos10, -kSin10}},
        ArcCase{"through zero rejects 90 and 270 deg",
                Arc(-60, 60),
                BeamAt(0, -20, kHalfPi),
                ArcPoints::kNearer,
                kMissed,
                {}},
        ArcCase{"end above 2pi is not recognised",
                Arc(300, 420),
                BeamAt(kCos10, 0, kHalfPi),
                ArcPoints::kNearer,
                kMissed,
                {}},
        ArcCase{
            "nearer of two", Arc(-60, 230), BeamAt(-20, 0, 0), ArcPoints::kNearer, kMet, {-10, 0}},
        ArcCase{
            "behind is dropped", Arc(-60, 230), BeamAt(0, 0, 0), ArcPoints::kNearer, kMet, {10, 0}},
        ArcCase{"circle missed", Arc(-60, 230), BeamAt(0, 11, 0), ArcPoints::kNearer, kMissed, {}},
        ArcCase{"start on the circle",
                Arc(0, 350),
                BeamAt(0, -10, kHalfPi),
                ArcPoints::kNearer,
                kAtStart,
                {}},
        ArcCase{"start on the circle, far side",
                Arc(0, 350),
                BeamAt(0, -10, kHalfPi),
                ArcPoints::kFartherOnly,
                kMet,
                {0, 10}},
        ArcCase{"far side off the arc",
                Arc(180, 350),
                BeamAt(0, -10, kHalfPi),
                ArcPoints::kFartherOnly,
                kMissed,
                {}}),
    [](const auto& test) {
        std::string n = test.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

struct TriangleCase {
    const char* name;
    int px, py;
    bool inside;
};

class PointInTriangleTest : public testing::TestWithParam<TriangleCase> {};

// An odd number of edges crossed on the way right means inside. The slanted upper edge is at x =
// 260 for y = 180, so from (150, 180) one edge is crossed, and from (50, 180) two, at x = 100 and
// x = 260.
TEST_P(PointInTriangleTest, CountsCrossingsToTheRight) {
    const TriangleCase& c = GetParam();
    // The same answers whatever the user frame.
    for (const UserFrame frame :
         {UserFrame{0, 0, 1}, UserFrame{400, 300, 1}, UserFrame{50, 50, 3}}) {
        LineAngleError error;
        EXPECT_EQ(PointInTriangle(100, 100, 300, 200, 100, 300, c.px, c.py, frame, error), c.inside)
            << frame.originX << " " << frame.scale;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PointInTriangleTest,
                         testing::Values(TriangleCase{"inside", 150, 180, true},
                                         TriangleCase{"inside near the tip", 280, 195, true},
                                         TriangleCase{"left of it", 50, 180, false},
                                         TriangleCase{"right of it", 320, 180, false},
                                         TriangleCase{"above it", 150, 90, false},
                                         // the beam to the right passes the vertex (300, 200)
                                         TriangleCase{"in line with a vertex", 150, 200, false}),
                         [](const auto& test) {
                             std::string n = test.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// A coordinate on the crossed edge is exact; the other one is a hair off where the
// float direction is not quite axis-parallel.
constexpr double kExact = 0;
// The float for straight up is about 4.4e-8 off a quarter turn, which over 575 pixels shifts x by
// some 0.000025 pixels; the tolerance leaves ample room for that and for the frame's rounding.
constexpr double kNear = 1e-3;

// The work area is 800 by 600 pixels with its edges included: a start on an edge heading out ends
// where it began, and one half a pixel outside gives no end. From (400, 300) at 45 degrees the top
// is reached after 300 pixels, at x = 700, before the right edge. With a negative scale, direction
// 0 still leads to the right edge and up to the top one, so directions are those on the screen.
TEST(WorkAreaExitTest, EndsWhereTheLineLeavesTheWorkArea) {
    const UserFrame centred{400, 300, 1};
    const float up = 1.5707964f, down = 4.712389f;  // as LineAngle gives them
    const float left = static_cast<float>(kPi), upRight = static_cast<float>(kPi / 4);
    struct Case {
        const char* name;
        UserFrame frame;
        float x, y;  // start, in work-area pixels
        float direction;
        std::optional<PointF> end;  // pixels
        double tolX, tolY;
    } cases[] = {
        {"right from the left edge", centred, 0, 300, 0, PointF{800, 300}, kExact, kExact},
        {"up from y = 575", centred, 400, 575, up, PointF{400, 0}, kNear, kExact},
        {"left", centred, 400, 300, left, PointF{0, 300}, kExact, kNear},
        {"down", centred, 400, 300, down, PointF{400, 600}, kNear, kExact},
        {"diagonal through the top", centred, 400, 300, upRight, PointF{700, 0}, kNear, kExact},
        {"diagonal into the corner", centred, 200, 600, upRight, PointF{800, 0}, kNear, kNear},
        {"down-left through the left edge", centred, 100, 400, static_cast<float>(5 * kPi / 4),
         PointF{0, 500}, kExact, kNear},
        {"on the right edge heading out", centred, 800, 300, 0, PointF{800, 300}, kExact, kExact},
        {"in the corner heading out", centred, 800, 0, upRight, PointF{800, 0}, kExact, kExact},
        {"on the top edge heading in", centred, 300, 0, down, PointF{300, 600}, kNear, kExact},
        {"left of the work area", centred, -1, 300, 0, std::nullopt, 0, 0},
        {"right of it heading in", centred, 800.5f, 300, left, std::nullopt, 0, 0},
        {"below it", centred, 400, 601, up, std::nullopt, 0, 0},
        {"scale 0", UserFrame{400, 300, 0}, 400, 300, 0, std::nullopt, 0, 0},
        {"moved origin, scale 7", UserFrame{123, 456, 7}, 0, 300, 0, PointF{800, 300}, kExact,
         kExact},
        {"scale 3 diagonal", UserFrame{50, 50, 3}, 400, 300, upRight, PointF{700, 0}, kNear,
         kExact},
        {"negative scale", UserFrame{400, 300, -2}, 100, 100, 0, PointF{800, 100}, kExact, kExact},
        {"negative scale up", UserFrame{400, 300, -2}, 100, 575, up, PointF{100, 0}, kNear, kExact},
    };
    for (const Case& c : cases) {
        // WorkAreaExit takes and returns user coordinates; the table is in pixels, so both ends
        // are converted with the same frame, and one table serves all origins and scales.
        const std::optional<PointF> exit =
            WorkAreaExit(c.frame.ToUser(c.x, c.y), c.direction, c.frame);
        EXPECT_EQ(exit.has_value(), c.end.has_value()) << c.name;
        // A mismatch is already reported above; without this skip the next lines would read an
        // empty optional.
        if (!exit || !c.end) continue;
        const PointF end = c.frame.ToPixel(*exit);
        EXPECT_NEAR(end.x, c.end->x, c.tolX) << c.name;
        EXPECT_NEAR(end.y, c.end->y, c.tolY) << c.name;
    }
}

// ReduceFully brings an angle of several turns, of either sign, into one turn, while ReduceOnce
// takes off a single turn, so 2 turns + 1 still leaves 1 turn + 1.
TEST(AnglesTest, ReductionsAndOrientation) {
    EXPECT_NEAR(ReduceFully(3 * kTwoPi + 1), 1, 1e-5);
    EXPECT_NEAR(ReduceFully(-kTwoPi - 1), kTwoPi - 1, 1e-5);
    // A turn minus 1e-9 has no float of its own and rounds to the float for 2pi, which is outside
    // the half-open range.
    EXPECT_EQ(ReduceFully(-1e-9), 0.0f) << "rounds up to 2pi: direction 0";
    EXPECT_NEAR(ReduceOnce(2 * kTwoPi + 1), kTwoPi + 1, 1e-5) << "one turn only";
    // A line has two opposite directions; these cases expect the one that agrees with the second
    // argument, within one turn. For 2pi + 0.1 that is 0.1 beside 0.2, but pi + 0.1 = 3.24 beside
    // 3.3.
    EXPECT_NEAR(OrientAlong(static_cast<float>(kHalfPi), static_cast<float>(kThreeHalfPi)),
                kThreeHalfPi, 1e-6);
    EXPECT_NEAR(OrientAlong(static_cast<float>(kTwoPi + 0.1), 0.2f), 0.1, 1e-6);
    EXPECT_NEAR(OrientAlong(static_cast<float>(kTwoPi + 0.1), 3.3f), kPi + 0.1, 1e-6);
}

}  // namespace
}  // namespace quarnex

namespace quarnex {
namespace {

// The memo gives back what the functions give, bit for bit, for directions seen
// again, for ones that share a slot, and for -0, NaN and the largest floats.
TEST(DirectionMemoTest, GivesTheFunctionsBitsForEveryDirection) {
    DirectionMemo memo;
    // The fixed seed gives the same directions on each run, so a failure can be repeated.
    SplitMix64 random(7);
    // 0 comes right before -0 because the two compare equal though their sines and tangents differ
    // in sign: a memo that looked directions up with == could answer the second with the first
    // one's values.
    std::vector<float> angles = {0.0f,
                                 -0.0f,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::max(),
                                 1.5707964f,
                                 4.712389f};
    // The range ends a little above 2pi = 6.2832. Thousands of different directions make entries
    // displace one another.
    for (int i = 0; i < 20000; ++i) angles.push_back(static_cast<float>(random.Uniform(0, 6.3)));
    // Compares bits because == would let 0 pass for -0. For NaN any bit pattern will do, as NaN
    // never equals itself.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
               (std::isnan(a) && std::isnan(b));
    };
    // The first pass meets the directions fresh, the second asks for them again from the same
    // memo, after later ones may have taken their slots.
    for (int pass = 0; pass < 2; ++pass) {
        for (const float a : angles) {
            // Asking for the tangent and then for sine and cosine of the same direction shows that
            // storing one answer does not spoil the other. The assertion ends the test at the
            // first difference instead of reporting up to 20006 angles twice.
            ASSERT_TRUE(same(memo.Tan(a), math::Tan(static_cast<double>(a)))) << a;
            const math::SinAndCos both = memo.SinCos(a);
            const math::SinAndCos direct = math::SinCos(static_cast<double>(a));
            ASSERT_TRUE(same(both.sin, direct.sin) && same(both.cos, direct.cos)) << a;
        }
    }
}

}  // namespace
}  // namespace quarnex
