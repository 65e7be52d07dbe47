// SPDX-License-Identifier: GPL-3.0-or-later
// The school optics kit traced as the laws say: the rays of point sources and
// parallel beams, refraction and total reflection at curved glass, the focus of a
// ball lens, the image of a point source behind a lens, a concave mirror's focus, and
// screens that stop light and mark it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/angles.h"
#include "engine/setup.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::kDeg;
using testing_scene::Piece;
using testing_scene::Scene;

// a - b as an angle in (-pi, pi].
double Gap(double a, double b) {
    return std::remainder(a - b, kTwoPi);
}

// How far the pixel point (qx, qy) lies from the line the piece starts along.
double DistanceFromLine(const Piece& p, double qx, double qy) {
    const double dx = std::cos(p.in), dy = -std::sin(p.in);  // screen y grows downwards
    return std::fabs((qx - p.x1) * dy - (qy - p.y1) * dx);
}

// Where the line the piece starts along crosses the row y (pixels).
double CrossingX(const Piece& p, double y) {
    const double dx = std::cos(p.in), dy = -std::sin(p.in);
    return p.x1 + (y - p.y1) / dy * dx;
}

// The direction (radians, y up) from the pixel point (cx, cy) to (x, y).
double DirectionFrom(double cx, double cy, double x, double y) {
    return std::atan2(cy - y, x - cx);
}

// Snell's law at a normal oriented along the travel: n1 sin(in) = n2 sin(out), the
// beam staying on its side of the normal.
void ExpectSnell(const Piece& p, double normalAlongTravel, double n1, double n2) {
    ASSERT_EQ(p.event, StepEvent::kRefract);
    const double in = Gap(p.in, normalAlongTravel), out = Gap(*p.out, normalAlongTravel);
    EXPECT_NEAR(n1 * std::sin(in), n2 * std::sin(out), 1e-5);
    EXPECT_GT(in * out, 0) << in << " " << out;
}

TEST(PointSource, RaysSpreadEvenlyOverTheRangeAboutTheAim) {
    struct Case {
        const char* name;
        int rays;
        float from, to;
        std::vector<double> degrees;  // about the aim, which points up (90 degrees)
    } cases[] = {
        {"nine over thirty degrees",
         9,
         -15,
         15,
         {-15, -11.25, -7.5, -3.75, 0, 3.75, 7.5, 11.25, 15}},
        {"the full circle without a ray twice", 4, -180, 180, {-180, -90, 0, 90}},
        {"a range run backwards", 3, 20, -20, {20, 0, -20}},
        {"one ray takes the middle", 1, -10, 30, {10}},
        {"more than 36 rays are 36", 50, 0, 35, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}},
        {"none is one", 0, 40, 40, {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.PointSource(300, 200, 300, 100, c.rays, c.from, c.to);
        BeamTable& beams = scene.tables().beams;
        BuildRays(scene.state(), beams, scene.lineAngleError());
        ASSERT_EQ(beams.count, static_cast<int>(c.degrees.size()));
        for (int k = 0; k < beams.count; ++k) {
            EXPECT_NEAR(Gap(beams.item[k].angle, (90 + c.degrees[k]) * kDeg), 0, 1e-6) << k;
            EXPECT_EQ(beams.item[k].x, -100);  // (300, 200) in the user frame
            EXPECT_EQ(beams.item[k].y, 100);
            EXPECT_TRUE(beams.hasDirection[k]);
            EXPECT_EQ(beams.source[k].kind, kPointSource);
            EXPECT_EQ(beams.source[k].ray, k);
        }
        EXPECT_FALSE(scene.lineAngleError().Take());
    }
}

TEST(ParallelBeam, RaysLeaveTheSegmentEvenlyAtRightAnglesToIt) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        int rays;
        double degrees;  // the direction of every ray
        bool hasDirection;
    } cases[] = {
        {"drawn downwards heads right", 200, 250, 200, 350, 11, 0, true},
        {"drawn upwards heads left", 200, 350, 200, 250, 11, 180, true},
        {"drawn rightwards heads up", 100, 300, 300, 300, 5, 90, true},
        {"ends together give no direction", 50, 50, 50, 50, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.Ray(0, 0, 10, 0);
        scene.ParallelBeam(c.x1, c.y1, c.x2, c.y2, c.rays);
        BeamTable& beams = scene.tables().beams;
        BuildRays(scene.state(), beams, scene.lineAngleError());
        ASSERT_EQ(beams.count, 1 + c.rays);
        for (int k = 0; k < c.rays; ++k) {
            const Beam& b = beams.item[1 + k];
            const double t = static_cast<double>(k) / (c.rays - 1);
            EXPECT_FLOAT_EQ(b.x, static_cast<float>(c.x1 + t * (c.x2 - c.x1)) - 400);
            EXPECT_FLOAT_EQ(b.y, 300 - static_cast<float>(c.y1 + t * (c.y2 - c.y1)));
            EXPECT_EQ(beams.hasDirection[1 + k], c.hasDirection);
            if (c.hasDirection) {
                EXPECT_NEAR(Gap(b.angle, c.degrees * kDeg), 0, 1e-6);
            }
            EXPECT_EQ(beams.source[1 + k].kind, kParallelBeam);
        }
        EXPECT_EQ(beams.source[0].kind, kLightRay);
    }
}

TEST(ParallelBeam, FullSourceTablesFillTheBeamTableAndAreAllTraced) {
    Scene scene;
    for (int i = 0; i < kTableCapacity; ++i) {
        const float d = static_cast<float>(10 + 20 * i);
        scene.Ray(d, 10, d, 20);
        scene.PointSource(d, 300, d, 250, kMaxSourceRays, -180, 180);
        scene.ParallelBeam(d, 500, d + 10, 500, kMaxBeamRays);
    }
    scene.Run();
    EXPECT_EQ(scene.tables().beams.count, kBeamCapacity);
    EXPECT_FALSE(scene.Pieces(kBeamCapacity - 1).empty());
}

// A point source at 2f before an ideal lens of focal length f: every ray meets again
// at 2f behind it (the first example of the kit).
TEST(PointSource, LensImagesItAtTwiceTheFocalLength) {
    Scene scene;
    scene.Lens(kConvexLens, 400, 200, 400, 400, 100);
    scene.PointSource(200, 300, 250, 300, 9, -15, 15);
    scene.Run();
    for (int beam = 0; beam < 9; ++beam) {
        SCOPED_TRACE(beam);
        const std::vector<Piece> pieces = scene.Pieces(beam);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[0].event, StepEvent::kLens);
        EXPECT_LT(DistanceFromLine(pieces[1], 600, 300), 0.5);
    }
}

// Rays parallel to the axis of a concave mirror of radius R cross the axis near R / 2
// from its centre, nearer the mirror the farther they run from the axis.
TEST(SphericalMirror, ParallelBeamMeetsNearTheFocusAtHalfTheRadius) {
    Scene scene;
    scene.Spherical(kConcaveMirror, 400, 300, 200, -30, 30);
    scene.ParallelBeam(200, 250, 200, 350, 11);
    scene.Run();
    double previousGap = 0;
    for (int beam = 6; beam < 11; ++beam) {  // 10, 20, .. 50 pixels below the axis
        SCOPED_TRACE(beam);
        const std::vector<Piece> pieces = scene.Pieces(beam);
        ASSERT_GE(pieces.size(), 2u);
        ASSERT_EQ(pieces[0].event, StepEvent::kReflect);
        const double h = 10.0 * (beam - 5);
        const double exact = 400 + 100 / std::cos(std::asin(h / 200));
        const double crossing = CrossingX(pieces[1], 300);
        EXPECT_NEAR(crossing, exact, 0.05);
        const double gap = crossing - 500;
        EXPECT_GT(gap, previousGap);
        if (beam == 6) {
            EXPECT_LT(gap, 0.5);
        }
        previousGap = gap;
    }
}

// Rays aimed at the centre of semicircular glass cross the curved side along its
// radius and meet the flat side at the centre: below the critical angle (41.81 degrees
// for n = 1.5) they leave by Snell's law, above it they are totally reflected.
TEST(SemicircularGlass, FlatSideRefractsBelowTheCriticalAngleAndReflectsAbove) {
    struct Case {
        double degrees;
        StepEvent atFlatSide;
    } cases[] = {{35, StepEvent::kRefract},
                 {41, StepEvent::kRefract},
                 {41.7, StepEvent::kRefract},
                 {41.9, StepEvent::kTotalReflection},
                 {45, StepEvent::kTotalReflection}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Scene scene;
        scene.Semicircle(400, 300, 150, 0, 1.5f);
        const double a = c.degrees * kDeg;
        scene.RayAt(400 - 250 * std::cos(a), 300 + 250 * std::sin(a), c.degrees);
        scene.Run();
        const std::vector<Piece> pieces = scene.Pieces(0);
        ASSERT_GE(pieces.size(), 3u);
        EXPECT_EQ(pieces[0].event, StepEvent::kRefract);
        EXPECT_NEAR(Gap(*pieces[0].out, a), 0, 1e-5);  // along the radius: undeviated
        EXPECT_NEAR(pieces[1].x2, 400, 1e-3);
        EXPECT_NEAR(pieces[1].y2, 300, 1e-3);
        ASSERT_EQ(pieces[1].event, c.atFlatSide);
        if (c.atFlatSide == StepEvent::kRefract) {
            ExpectSnell(pieces[1], 0, 1.5, 1);
        } else {
            EXPECT_NEAR(Gap(*pieces[1].out, kPi - a), 0, 1e-5);  // mirrored in the flat side
            EXPECT_EQ(pieces[2].event, StepEvent::kRefract);     // out through the curve
        }
    }
}

// Snell's law at a curved boundary, the normal along the radius, with the ray's index
// factor multiplying the glass's index: into round glass and out again.
TEST(RoundGlass, RefractsByTheRadiusNormalWithTheRaysIndexFactor) {
    for (const float factor : {1.0f, 1.02f}) {
        SCOPED_TRACE(factor);
        Scene scene;
        scene.RoundGlass(400, 300, 100, 1.5f);
        scene.Ray(100, 260, 150, 260, factor);
        scene.Run();
        const std::vector<Piece> pieces = scene.Pieces(0);
        ASSERT_EQ(pieces.size(), 3u);
        const double n = 1.5 * factor;
        const double inward = DirectionFrom(pieces[0].x2, pieces[0].y2, 400, 300);
        ExpectSnell(pieces[0], inward, 1, n);
        const double outward = DirectionFrom(400, 300, pieces[1].x2, pieces[1].y2);
        ExpectSnell(pieces[1], outward, n, 1);
        EXPECT_NEAR(std::hypot(pieces[1].x2 - 400, pieces[1].y2 - 300), 100, 1e-3);
    }
}

// A ball lens focuses paraxial light at n R / (2 (n - 1)) from its centre; rays
// farther from the axis cross it nearer (spherical aberration).
TEST(RoundGlass, BallLensFocusesParaxialLightAtItsFocalLength) {
    Scene scene;
    scene.RoundGlass(400, 300, 100, 1.5f);
    scene.Ray(100, 299, 150, 299);
    scene.ParallelBeam(150, 270, 150, 330, 9);
    scene.Run();
    const std::vector<Piece> paraxial = scene.Pieces(0);
    ASSERT_EQ(paraxial.size(), 3u);
    EXPECT_NEAR(CrossingX(paraxial[2], 300), 550, 0.2);
    double previous = 550;
    for (int beam = 4; beam >= 1; --beam) {  // 7.5, 15, 22.5 and 30 pixels above the axis
        SCOPED_TRACE(beam);
        const std::vector<Piece> pieces = scene.Pieces(beam);
        ASSERT_EQ(pieces.size(), 3u);
        const double crossing = CrossingX(pieces[2], 300);
        EXPECT_LT(crossing, previous);
        previous = crossing;
    }
}

// A beam that starts inside curved glass knows its medium: it leaves by Snell's law
// from glass to air. Behind the flat side of a semicircle is inside; before it is not.
TEST(CurvedGlass, BeamsStartingInsideKnowTheirMedium) {
    struct Case {
        const char* name;
        void (*glass)(Scene&);
        float x, y;
        bool inside;
    } cases[] = {
        {"in round glass", [](Scene& s) { s.RoundGlass(400, 300, 100, 1.5f); }, 420, 310, true},
        {"outside round glass", [](Scene& s) { s.RoundGlass(400, 300, 100, 1.5f); }, 520, 300,
         false},
        {"behind the flat side", [](Scene& s) { s.Semicircle(400, 300, 100, 0, 1.5f); }, 380, 310,
         true},
        {"before the flat side", [](Scene& s) { s.Semicircle(400, 300, 100, 0, 1.5f); }, 420, 310,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        c.glass(scene);
        scene.PointSource(c.x, c.y, c.x + 10, c.y, 1, 200, 200);
        BuildRays(scene.state(), scene.tables().beams, scene.lineAngleError());
        EXPECT_EQ(scene.tables().beams.item[0].medium != -1, c.inside);
        if (!c.inside) continue;
        scene.Run();
        const std::vector<Piece> pieces = scene.Pieces(0);
        ASSERT_GE(pieces.size(), 1u);
        const double outward = DirectionFrom(400, 300, pieces[0].x2, pieces[0].y2);
        ExpectSnell(pieces[0], outward, 1.5, 1);
    }
}

// A screen absorbs light from both sides and marks each hit with a dot in the
// beam's colour; light beside it goes on.
TEST(Screen, StopsLightOnBothSidesAndMarksTheHit) {
    Scene scene;
    scene.Screen(400, 200, 400, 400);
    scene.Ray(200, 300, 300, 300);  // from the left
    scene.Ray(700, 250, 600, 250);  // from the right
    scene.Ray(200, 100, 300, 100);  // above the screen
    scene.state().lightRays.item[1].green = 200;
    scene.Run();
    for (int beam = 0; beam < 2; ++beam) {
        const std::vector<Piece> pieces = scene.Pieces(beam);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].event, StepEvent::kScreen);
        EXPECT_EQ(pieces[0].kind, kScreen);
        EXPECT_FALSE(pieces[0].out.has_value());
        EXPECT_NEAR(pieces[0].x2, 400, 1e-3);
    }
    EXPECT_EQ(scene.Pieces(2).back().event, StepEvent::kNone);
    int marks = 0;
    for (const Shape& shape : scene.canvas().shapes) {
        if (shape.kind != ShapeKind::kEllipse) continue;
        ++marks;
        EXPECT_EQ(shape.brushStyle, BrushStyle::kSolid);
        EXPECT_EQ(shape.brushColor, marks == 1 ? PackColor(255, 0, 0) : PackColor(255, 200, 0));
        EXPECT_LE(shape.left, 400);
        EXPECT_GT(shape.right, 400);
    }
    EXPECT_EQ(marks, 2);
}

}  // namespace
}  // namespace quarnex
