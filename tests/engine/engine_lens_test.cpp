// SPDX-License-Identifier: GPL-3.0-or-later
// Ideal thin lenses: focal points, the centre, and imaging of object points.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::DistanceToLine;
using testing_scene::kDeg;
using testing_scene::Piece;
using testing_scene::Scene;

// A vertical lens at x = 400 from y = 100 to 500, focal length 100, centre
// (400, 300); its focal points are (300, 300) and (500, 300).
constexpr float kF = 100;

// The first piece of a ray from (x, y) aimed at the lens point (400, lensY).
Piece ThroughLens(int kind, double x, double y, double lensY, int scale = 1) {
    Scene scene(400, 300, scale);
    scene.Lens(kind, 400, 100, 400, 500, kF);
    scene.RayAt(x, y, std::atan2(y - lensY, 400 - x) / kDeg);
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    EXPECT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].event, StepEvent::kLens);
    EXPECT_NEAR(pieces[0].x2, 400, 1e-3);
    return pieces[0];
}

// The outgoing beam's line passes (px, py).
void ExpectLineThrough(const Piece& p, double px, double py, double tolerance = 1e-3) {
    EXPECT_LT(DistanceToLine(p.x2, p.y2, *p.out, px, py), tolerance)
        << "leaves (" << p.x2 << ", " << p.y2 << ") at " << *p.out / kDeg << " deg";
}

// The outgoing beam goes on forwards, away from the lens on the far side.
void ExpectForwards(const Piece& p, double sign = 1) {
    EXPECT_GT(sign * std::cos(*p.out), 0);
}

TEST(LensTest, ConvexSendsAxisParallelBeamsThroughTheFarFocus) {
    for (const int scale : {1, 3}) {
        for (const double y : {140.0, 220.0, 370.0, 480.0}) {
            const Piece p = ThroughLens(kConvexLens, 200, y, y, scale);
            ExpectLineThrough(p, 500, 300);
            ExpectForwards(p);
        }
    }
    // From the other side: through the focus on the left.
    const Piece p = ThroughLens(kConvexLens, 600, 250, 250);
    ExpectLineThrough(p, 300, 300);
    ExpectForwards(p, -1);
}

TEST(LensTest, ConcaveSpreadsAxisParallelBeamsFromTheNearFocus) {
    for (const double y : {140.0, 220.0, 370.0}) {
        const Piece p = ThroughLens(kConcaveLens, 200, y, y);
        ExpectLineThrough(p, 300, 300);
        ExpectForwards(p);
        EXPECT_GT((y - 300) * -std::sin(*p.out), 0) << "bends away from the axis";
    }
}

// Only a file can bring a focal length below 0: the lens then diverges.
TEST(LensTest, NegativeFocalLengthDivergesFromTheNearSide) {
    Scene scene;
    scene.Lens(kConvexLens, 400, 100, 400, 500, -kF);
    scene.Ray(100, 220, 200, 220);
    scene.Run();
    const Piece p = scene.Pieces()[0];
    ExpectLineThrough(p, 300, 300);
    ExpectForwards(p);
}

TEST(LensTest, BeamThroughTheCentrePassesUndeviated) {
    for (const int kind : {kConvexLens, kConcaveLens}) {
        for (const double y : {150.0, 280.0, 450.0}) {
            const Piece p = ThroughLens(kind, 150, y, 300);
            EXPECT_NEAR(*p.out, p.in, 1e-5) << kind << " " << y;
        }
    }
}

struct ImagingCase {
    const char* name;
    int kind;
    double ox, oy;  // the object point
    double ix, iy;  // its image by 1/u + 1/v = 1/f
    bool real;      // the outgoing beam meets the image ahead; else it comes from it
};

class LensImagingTest : public testing::TestWithParam<ImagingCase> {};

TEST_P(LensImagingTest, EveryBeamFromAnObjectPointPassesItsImage) {
    const ImagingCase& c = GetParam();
    for (const double lensY : {130.0, 210.0, 300.0, 330.0, 460.0}) {
        const Piece p = ThroughLens(c.kind, c.ox, c.oy, lensY);
        ExpectLineThrough(p, c.ix, c.iy);
        ExpectForwards(p);
        const double along = (c.ix - p.x2) * std::cos(*p.out) - (c.iy - p.y2) * std::sin(*p.out);
        EXPECT_EQ(along > 0, c.real) << lensY;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LensImagingTest,
    testing::Values(
        // u = 2f, 40 above the axis: real, inverted, same size at v = 2f.
        ImagingCase{"convex_at_2f", kConvexLens, 200, 260, 600, 340, true},
        // u = f / 2, 20 above: virtual, upright, twice the size at v = -f.
        ImagingCase{"convex_inside_f", kConvexLens, 350, 280, 300, 260, false},
        // On the axis at u = 3f: v = 1.5f.
        ImagingCase{"convex_on_the_axis", kConvexLens, 100, 300, 550, 300, true},
        // u = 2f: virtual image at v = -2f / 3, a third of the height.
        ImagingCase{"concave_at_2f", kConcaveLens, 200, 240, 400 - 200.0 / 3, 280, false},
        ImagingCase{"concave_on_the_axis", kConcaveLens, 100, 300, 325, 300, false}));

TEST(LensTest, BeamsFromTheFocalPlaneLeaveParallelToTheLineThroughTheCentre) {
    const double ox = 300, oy = 260;
    const double expected = std::atan2(-(300 - oy), 400 - ox);  // O -> C, y up
    for (const double lensY : {130.0, 260.0, 300.0, 450.0}) {
        const Piece p = ThroughLens(kConvexLens, ox, oy, lensY);
        EXPECT_NEAR(std::remainder(*p.out - expected, kTwoPi), 0, 1e-5) << lensY;
    }
}

TEST(LensTest, SlantedLensFocusesAlongItsAxis) {
    // Axis at 30 degrees through (400, 300); the lens line across it.
    const double ax = std::cos(30 * kDeg), ay = -std::sin(30 * kDeg);  // on the screen
    Scene scene;
    scene.Lens(kConvexLens, static_cast<float>(400 + 200 * ay), static_cast<float>(300 - 200 * ax),
               static_cast<float>(400 - 200 * ay), static_cast<float>(300 + 200 * ax), kF);
    for (const double offset : {-150.0, -60.0, 40.0, 120.0}) {
        scene.RayAt(400 - 200 * ax - offset * ay, 300 - 200 * ay + offset * ax, 30);
    }
    scene.Run();
    for (int i = 0; i < 4; ++i) {
        const Piece p = scene.Pieces(i)[0];
        EXPECT_EQ(p.event, StepEvent::kLens);
        ExpectLineThrough(p, 400 + kF * ax, 300 + kF * ay);
    }
}

TEST(LensTest, ConcaveLensDrawsItsFocalLine) {
    for (const int kind : {kConvexLens, kConcaveLens}) {
        Scene scene;
        scene.Lens(kind, 400, 100, 400, 500, kF);
        scene.Ray(100, 250, 200, 250);
        scene.Run();
        // From the near focus to the far one, in the normal's grey (the axis angle
        // is a float, so an end may fall a pixel off).
        int focalLines = 0;
        for (const Stroke& s : scene.canvas().strokes) {
            const bool alongAxis = s.x1 == 300 && s.x2 == 500 && std::abs(s.y1 - 300) <= 1 &&
                                   std::abs(s.y2 - 300) <= 1;
            if (alongAxis && s.pen.color == PackColor(100, 100, 100)) ++focalLines;
        }
        EXPECT_EQ(focalLines, kind == kConcaveLens ? 1 : 0) << kind;
    }
}

}  // namespace
}  // namespace quarnex
