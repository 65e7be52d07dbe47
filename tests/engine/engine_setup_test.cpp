// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/setup.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::Scene;

// Boundaries come out table by table, whatever order the elements were added in, so the two
// mirrors added last fill the first two slots. Within one table the order of adding holds. An
// earlier slot wins a tie in the nearest-boundary search, so a change of this order could change
// which element a beam meets.
TEST(BuildSegmentsTest, BoundaryOrderKindsAndIndices) {
    Scene scene(0, 0, 1);
    // Added out of table order: the order of the tables decides.
    scene.Spherical(kConcaveMirror, 500, 100, 50, 0, 90);
    scene.Spherical(kConvexMirror, 500, 300, 50, 0, 90);
    scene.Lens(kConcaveLens, 10, 10, 10, 60, 30);
    scene.Lens(kConvexLens, 20, 10, 20, 60, 30);
    scene.Triangle(100, 100, 200, 100, 150, 50, 1.5f);
    scene.Rect(300, 300, 400, 350, 1.5f);
    scene.Mirror(0, 0, 50, 50);
    scene.Mirror(60, 0, 90, 50);
    BoundaryTable& boundaries = scene.tables().boundaries;
    BuildSegments(scene.state(), boundaries, scene.lineAngleError());

    // The 13 slots are two mirrors, four rectangle edges, three triangle edges, then one boundary
    // each for the two lenses and the two spherical mirrors.
    const int kinds[] = {10, 10, 2, 2, 2, 2, 3, 3, 3, 6, 7, 8, 9};
    // The index counts elements within their own table, not edges: the four rectangle edges share
    // index 0, and only the second mirror has index 1.
    const int indices[] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(boundaries.count, 13);
    for (int k = 0; k < boundaries.count; ++k) {
        EXPECT_EQ(boundaries.item[k].kind, kinds[k]) << k;
        EXPECT_EQ(boundaries.item[k].index, indices[k]) << k;
    }
    EXPECT_FALSE(scene.lineAngleError().Take());
}

// The user frame has its origin at pixel (400, 300), y pointing up and lengths multiplied by the
// scale. Pixel (100, 100) thus becomes ((100 - 400) * 2, (300 - 100) * 2) = (-600, 400), and the
// spherical mirror's radius of 50 becomes 100.
TEST(BuildSegmentsTest, RectangleEdgesTriangleEdgesAndMirrorChordsInTheUserFrame) {
    Scene scene(400, 300, 2);
    scene.Rect(100, 100, 200, 150, 1.5f);
    scene.Triangle(0, 0, 10, 0, 0, 20, 1.5f);
    scene.Spherical(kConcaveMirror, 400, 300, 50, 0, 90);
    BoundaryTable& boundaries = scene.tables().boundaries;
    BuildSegments(scene.state(), boundaries, scene.lineAngleError());
    ASSERT_EQ(boundaries.count, 8);

    struct Expected {
        float x1, y1, x2, y2, angle;
    } expected[] = {
        {-600, 400, -400, 400, 0.0f},                      // (x1, y1) -> (x2, y1)
        {-400, 300, -400, 400, 1.5707964f},                // (x2, y2) -> (x2, y1)
        {-600, 300, -400, 300, 0.0f},                      // (x1, y2) -> (x2, y2)
        {-600, 300, -600, 400, 1.5707964f},                // (x1, y2) -> (x1, y1)
        {-800, 600, -780, 600, 0.0f},                      // triangle 1 -> 2
        {-800, 600, -800, 560, 4.712389f},                 // 1 -> 3
        {-800, 560, -780, 600, 1.1071488f},                // 3 -> 2
        {100, 0, 0, 100, static_cast<float>(0.75 * kPi)},  // the chord xs -> xe
    };
    // Both the order of the edges and the direction of each one are checked, since swapped ends
    // would turn the angle by half a turn.
    for (int k = 0; k < 8; ++k) {
        const Boundary& s = boundaries.item[k];
        const Expected& e = expected[k];
        EXPECT_NEAR(s.x1, e.x1, 1e-3) << k;
        EXPECT_NEAR(s.y1, e.y1, 1e-3) << k;
        EXPECT_NEAR(s.x2, e.x2, 1e-3) << k;
        EXPECT_NEAR(s.y2, e.y2, 1e-3) << k;
        EXPECT_NEAR(s.angle, e.angle, 1e-6) << k;
    }
    // Compared exactly, where the loop above allows 1e-6. A vertical line has no finite slope, so
    // the field stays 0 and the angle has to tell such a boundary apart.
    EXPECT_EQ(boundaries.item[1].angle, 1.5707964f);
    EXPECT_EQ(boundaries.item[1].slope, 0.0f) << "a vertical boundary gets no slope";
    EXPECT_TRUE(boundaries.direction[1].steep);
    // Edge 3 -> 2 rises at about 63 degrees, which does not yet count as steep.
    EXPECT_FALSE(boundaries.direction[6].steep);
    EXPECT_NEAR(boundaries.direction[5].halfTurn, kHalfPi, 1e-6)
        << "straight down, less a half turn";
    // An angle already below half a turn is kept as it is.
    EXPECT_NEAR(boundaries.direction[7].halfTurn, 0.75 * kPi, 1e-6);
    // The edge climbs 40 over a run of 20. Carried from (-800, 560) to x = 0 it gives the
    // intercept 560 + 2 * 800 = 2160.
    EXPECT_NEAR(boundaries.item[6].slope, 2, 1e-5);
    EXPECT_NEAR(boundaries.item[6].intercept, 560 + 2 * 800, 1e-2);
}

// Each element has a real extent, so none is dropped and the count reaches the capacity exactly.
// An element kind that gains a boundary needs a larger capacity.
TEST(BuildSegmentsTest, FullTablesFillTheBoundaryTable) {
    Scene scene;
    for (int i = 0; i < kTableCapacity; ++i) {
        const float d = static_cast<float>(i);
        scene.Mirror(d, 0, d, 10);
        scene.Rect(d, 20, d + 5, 30, 1.5f);
        scene.Triangle(d, 40, d + 5, 40, d, 50, 1.5f);
        scene.Lens(kConvexLens, d, 60, d, 70, 20);
        scene.Lens(kConcaveLens, d, 80, d, 90, 20);
        scene.Spherical(kConvexMirror, d, 100, 10, 0, 90);
        scene.Spherical(kConcaveMirror, d, 120, 10, 0, 90);
        scene.Semicircle(d, 140, 10, 0, 1.5f);
        scene.RoundGlass(d, 160, 10, 1.5f);
        scene.Screen(d, 180, d, 190);
    }
    BuildSegments(scene.state(), scene.tables().boundaries, scene.lineAngleError());
    EXPECT_EQ(scene.tables().boundaries.count, kBoundaryCapacity);
    // The boundaries beyond straightCount are the arcs, which have a capacity of their own.
    EXPECT_EQ(scene.tables().boundaries.count - scene.tables().boundaries.straightCount,
              kArcCapacity);
}

// Two outcomes are kept apart: an edge whose ends coincide is left out and raises the line-angle
// error, while a zero focal length, radius or scale drops the element silently. Only the edge
// without length is lost, so the flat rectangle keeps its two vertical edges and the triangle
// keeps 1 -> 3 and 3 -> 2.
TEST(BuildSegmentsTest, DegenerateElementsGiveNoBoundary) {
    struct Case {
        const char* name;
        void (*add)(Scene&);
        int scale;
        int boundaries;
        bool error;
    } cases[] = {
        {"mirror of one point", [](Scene& s) { s.Mirror(5, 5, 5, 5); }, 1, 0, true},
        {"flat rectangle keeps its two long edges", [](Scene& s) { s.Rect(5, 5, 5, 50, 1.5f); }, 1,
         2, true},
        {"triangle with two vertices together",
         [](Scene& s) { s.Triangle(0, 0, 0, 0, 9, 9, 1.5f); }, 1, 2, true},
        {"lens of focal length 0", [](Scene& s) { s.Lens(kConvexLens, 0, 0, 0, 50, 0); }, 1, 0,
         false},
        {"mirror of radius 0", [](Scene& s) { s.Spherical(kConcaveMirror, 9, 9, 0, 0, 90); }, 1, 0,
         false},
        {"scale 0 maps everything to the origin", [](Scene& s) { s.Mirror(0, 0, 50, 50); }, 0, 0,
         false},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps an error raised by one from showing up in the next.
        Scene scene(0, 0, c.scale);
        c.add(scene);
        BuildSegments(scene.state(), scene.tables().boundaries, scene.lineAngleError());
        EXPECT_EQ(scene.tables().boundaries.count, c.boundaries) << c.name;
        EXPECT_EQ(scene.lineAngleError().Take(), c.error) << c.name;
    }
}

TEST(BuildRaysTest, BeamLeavesTheHeadAlongTheArrow) {
    Scene scene(400, 300, 2);
    scene.Ray(300, 200, 310, 190, 1.25f);
    scene.Ray(0, 100, 0, 50);  // straight up
    LightRay& r = scene.state().lightRays.item[0];
    r.red = 1, r.green = 2, r.blue = 3;
    BeamTable& beams = scene.tables().beams;
    // A stale count, as an earlier run would leave it: BuildRays has to start the table again
    // rather than append.
    beams.count = 7;
    BuildRays(scene.state(), beams, scene.lineAngleError());

    ASSERT_EQ(beams.count, 2);
    const Beam& b = beams.item[0];
    // The head (310, 190) maps to ((310 - 400) * 2, (300 - 190) * 2) = (-180, 220); the tail only
    // gives the direction.
    EXPECT_EQ(b.x, -180.0f);
    EXPECT_EQ(b.y, 220.0f);
    EXPECT_NEAR(b.angle, kPi / 4, 1e-6);
    EXPECT_NEAR(b.slope, 1, 1e-6);
    // With slope 1 through (-180, 220), the line crosses x = 0 at 220 + 180 = 400.
    EXPECT_NEAR(b.intercept, 400, 1e-3);
    EXPECT_EQ(b.nFactor, 1.25f);
    EXPECT_EQ(b.red + b.green + b.blue, 6);
    EXPECT_EQ(b.medium, -1);
    EXPECT_TRUE(beams.hasDirection[0]);
    EXPECT_EQ(beams.item[1].angle, 1.5707964f);
    EXPECT_EQ(beams.item[1].slope, 0.0f) << "a vertical beam gets no slope";
}

// The medium is the kind of the element the head lies in, 2 for a rectangle and 3 for a triangle,
// or -1 for none. On an edge or corner the direction decides: a head at (200, 120) going right
// leaves the rectangle, one at (100, 120) going right enters it.
TEST(BuildRaysTest, StartMedium) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;  // the ray; the rectangle is (100, 100)-(200, 150)
        bool withTriangle;     // (150, 120), (250, 120), (150, 170)
        bool reversedRect;
        int medium;
    } cases[] = {
        {"outside", 0, 0, 50, 50, false, false, -1},
        {"strictly inside", 110, 120, 120, 120, false, false, 2},
        {"on the edge pointing out", 150, 120, 200, 120, false, false, -1},
        {"on the edge pointing in", 50, 120, 100, 120, false, false, 2},
        {"on the edge running along it", 50, 100, 120, 100, false, false, -1},
        {"in a corner pointing in", 90, 90, 100, 100, false, false, 2},
        {"reversed rectangle holds nothing", 110, 120, 120, 120, false, true, -1},
        {"rectangle and triangle: triangle wins", 150, 130, 160, 130, true, false, 3},
        {"triangle only", 200, 130, 210, 130, true, false, 3},
    };
    for (const Case& c : cases) {
        Scene scene;
        // The same rectangle with its corners swapped; the head at (120, 120), inside in the
        // normal order, then finds no medium.
        if (c.reversedRect)
            scene.Rect(200, 150, 100, 100, 1.5f);
        else
            scene.Rect(100, 100, 200, 150, 1.5f);
        // At y = 130 the triangle reaches from x = 150 to 230. The head (160, 130) is therefore in
        // both shapes, and (210, 130) is past the rectangle's right edge at 200.
        if (c.withTriangle) scene.Triangle(150, 120, 250, 120, 150, 170, 1.5f);
        scene.Ray(c.x1, c.y1, c.x2, c.y2);
        BuildRays(scene.state(), scene.tables().beams, scene.lineAngleError());
        EXPECT_EQ(scene.tables().beams.item[0].medium, c.medium) << c.name;
    }
}

// A ray whose head and tail coincide keeps its slot, so beam i still belongs to ray i. The good
// ray after it is built as usual and does not clear the error.
TEST(BuildRaysTest, RayWithoutDirectionIsMarkedAndRaisesTheError) {
    Scene scene;
    scene.Ray(10, 10, 10, 10);
    scene.Ray(0, 0, 10, 10);
    BuildRays(scene.state(), scene.tables().beams, scene.lineAngleError());
    EXPECT_FALSE(scene.tables().beams.hasDirection[0]);
    EXPECT_TRUE(scene.tables().beams.hasDirection[1]);
    EXPECT_TRUE(scene.lineAngleError().Take());
}

}  // namespace
}  // namespace quarnex
