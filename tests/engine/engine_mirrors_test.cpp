// SPDX-License-Identifier: GPL-3.0-or-later
// Plane and spherical mirrors: which face reflects, where the light goes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::kDeg;
using testing_scene::Piece;
using testing_scene::Scene;

struct PlaneCase {
    const char* name;
    float mx1, my1, mx2, my2;  // the mirror
    double x, y, degrees;      // the ray's head and direction
    StepEvent event;
    double outDegrees;  // when reflected
};

class PlaneMirrorTest : public testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneMirrorTest, ReflectsOnTheRightOfItsDirectionAndAbsorbsAtTheBack) {
    const PlaneCase& c = GetParam();
    Scene scene;
    scene.RayAt(c.x, c.y, c.degrees);
    scene.Mirror(c.mx1, c.my1, c.mx2, c.my2);
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces[0].event, c.event);
    const std::vector<Stroke>& strokes = scene.canvas().strokes;
    if (c.event == StepEvent::kAbsorbed) {
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_FALSE(pieces[0].out);
        ASSERT_EQ(strokes.size(), 2u) << "the piece and the normal, no extension";
        EXPECT_EQ(strokes[1].pen.color, PackColor(100, 100, 100));
    } else {
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_NEAR(testing_scene::OutDegrees(pieces[0]), c.outDegrees, 1e-4);
        EXPECT_EQ(strokes[2].pen.style, PenStyle::kDot);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneMirrorTest,
    testing::Values(
        // Pointing up on the screen (90 degrees): the face on the right reflects.
        PlaneCase{"up, from the right", 300, 400, 300, 200, 400, 300, 170, StepEvent::kReflect, 10},
        PlaneCase{"up, from the left", 300, 400, 300, 200, 200, 300, 10, StepEvent::kAbsorbed, 0},
        PlaneCase{"up, from the left at exactly 0", 300, 400, 300, 200, 200, 300, 0,
                  StepEvent::kAbsorbed, 0},
        PlaneCase{"up, from the left going down", 300, 400, 300, 200, 200, 250, 330,
                  StepEvent::kAbsorbed, 0},
        // Pointing down (270 degrees): the face on the left reflects.
        PlaneCase{"down, from the left", 300, 200, 300, 400, 200, 300, 30, StepEvent::kReflect,
                  150},
        PlaneCase{"down, from the left at exactly 0", 300, 200, 300, 400, 200, 300, 0,
                  StepEvent::kReflect, 180},
        PlaneCase{"down, from the right", 300, 200, 300, 400, 400, 300, 180, StepEvent::kAbsorbed,
                  0},
        // Pointing right (0 degrees): the face below reflects.
        PlaneCase{"right, from below", 200, 300, 400, 300, 300, 400, 60, StepEvent::kReflect, 300},
        PlaneCase{"right, from above", 200, 300, 400, 300, 300, 200, 300, StepEvent::kAbsorbed, 0},
        // Slanted at 45 degrees.
        PlaneCase{"slanted, from below", 200, 400, 400, 200, 300, 400, 90, StepEvent::kReflect, 0},
        PlaneCase{"slanted, from above", 200, 400, 400, 200, 300, 200, 270, StepEvent::kAbsorbed,
                  0}),
    [](const auto& test) {
        std::string n = test.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

struct SphericalCase {
    const char* name;
    int kind;
    double x, y, degrees;  // the ray; the mirror is centred on (400, 300), radius 100
    StepEvent event;
    double outDegrees;
};

class SphericalMirrorTest : public testing::TestWithParam<SphericalCase> {};

TEST_P(SphericalMirrorTest, ConvexReflectsOutsideConcaveInside) {
    const SphericalCase& c = GetParam();
    Scene scene;
    scene.RayAt(c.x, c.y, c.degrees);
    scene.Spherical(c.kind, 400, 300, 100, 90, 270);  // the left half
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces[0].event, c.event);
    if (c.event == StepEvent::kReflect) {
        EXPECT_NEAR(testing_scene::OutDegrees(pieces[0]), c.outDegrees, 1e-3);
    }
    if (c.event == StepEvent::kNone) {
        EXPECT_EQ(pieces.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SphericalMirrorTest,
    testing::Values(
        SphericalCase{"convex from outside", kConvexMirror, 200, 300, 0, StepEvent::kReflect, 180},
        SphericalCase{"convex from inside", kConvexMirror, 350, 300, 180, StepEvent::kAbsorbed, 0},
        SphericalCase{"concave from inside", kConcaveMirror, 350, 300, 180, StepEvent::kReflect, 0},
        SphericalCase{"concave from outside", kConcaveMirror, 200, 300, 0, StepEvent::kAbsorbed, 0},
        // Meets the circle at 45 degrees below the axis: the normal points at 225.
        SphericalCase{"convex at an angle", kConvexMirror, 200, 300 + 100 * std::sqrt(0.5), 0,
                      StepEvent::kReflect, 270},
        // Through the right half only, which is not part of the arc.
        SphericalCase{"circle outside the arc", kConvexMirror, 450, 500, 90, StepEvent::kNone, 0},
        // Enters through the missing half and meets the arc from inside.
        SphericalCase{"convex through the open side", kConvexMirror, 600, 300, 180,
                      StepEvent::kAbsorbed, 0},
        SphericalCase{"concave through the open side", kConcaveMirror, 600, 300, 180,
                      StepEvent::kReflect, 0}),
    [](const auto& test) {
        std::string n = test.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(SphericalMirrorTest, BeamInsideAConcaveMirrorMeetsItsFarSide) {
    Scene scene;
    scene.RayAt(400, 300, 60);  // from the centre, along a radius
    scene.Spherical(kConcaveMirror, 400, 300, 100, 30, 250);
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    // Back and forth through the centre until the bound.
    ASSERT_EQ(pieces.size(), static_cast<size_t>(kMaxPiecesPerBeam));
    for (size_t k = 1; k < 4; ++k) {
        const Piece& p = pieces[k];
        EXPECT_EQ(p.kind, kConcaveMirror);
        EXPECT_EQ(p.event, StepEvent::kReflect);
        EXPECT_NEAR(std::hypot(p.x2 - p.x1, p.y2 - p.y1), 200, 1e-2) << "a diameter";
    }
}

// 2(psi + pi/2) - theta can exceed two turns; the beam must still go on.
TEST(SphericalMirrorTest, ReflectedDirectionIsReducedIntoOneTurn) {
    const double psi = 6.2, theta = 0.2;  // radians
    const double hx = 400 + 100 * std::cos(psi), hy = 300 - 100 * std::sin(psi);
    Scene scene;
    scene.RayAt(hx - 50 * std::cos(theta), hy + 50 * std::sin(theta), theta / kDeg);
    scene.Spherical(kConcaveMirror, 400, 300, 100, -30, 30);
    scene.Mirror(100, 100, 100, 500);  // its back catches the reflected beam
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].kind, kConcaveMirror);
    ASSERT_TRUE(pieces[0].out);
    const float out = *pieces[0].out;
    EXPECT_GE(out, 0);
    EXPECT_LT(out, kTwoPi);
    EXPECT_NEAR(out, 2 * (psi + kHalfPi) - theta - 2 * kTwoPi, 1e-4);
    EXPECT_EQ(pieces[1].kind, kPlaneMirror) << "the reflected beam meets what lies its way";
}

// Mirror equation 1/u + 1/v = 2/R for rays near the axis of a concave mirror.
TEST(SphericalMirrorTest, ConcaveMirrorImagesAnAxisPointByTheMirrorEquation) {
    const double radius = 200, u = 300;
    const double v = 1 / (2 / radius - 1 / u);  // 150
    const double cx = 500, cy = 300, vertexX = cx - radius;
    for (const double degrees : {-1.5, -0.7, 0.4, 1.2}) {
        Scene scene;
        scene.RayAt(vertexX + u, cy, 180 + degrees);
        scene.Spherical(kConcaveMirror, static_cast<float>(cx), static_cast<float>(cy),
                        static_cast<float>(radius), 150, 210);
        scene.Run();
        const std::vector<Piece> pieces = scene.Pieces();
        ASSERT_EQ(pieces[0].event, StepEvent::kReflect) << degrees;
        // Where the reflected beam crosses the axis.
        const Piece& p = pieces[0];
        const float a = *p.out;
        const double t = (cy - p.y2) / -std::sin(a);
        const double crossX = p.x2 + t * std::cos(a);
        EXPECT_NEAR(crossX - vertexX, v, 0.5) << degrees;
    }
}

}  // namespace
}  // namespace quarnex
