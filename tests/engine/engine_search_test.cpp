// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-boundary search: ties across its column sets, arcs beyond what was
// already met, and arcs that follow a mirror moved during a slow-run wait.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::Scene;

// A vertical mirror (a steep boundary) and a slanted one both pass through
// (300, 300); a ray going right along y = 300 meets both at exactly the same
// point. The one earlier in the table reflects it, in either order, whether the
// table is small enough to be searched one by one or not.
TEST(NearestBoundaryTest, EarlierBoundaryWinsATieBetweenSteepAndSloped) {
    struct Case {
        bool verticalFirst;
        int fillers;  // mirrors far out of the way, before the two
    } cases[] = {{true, 0}, {false, 0}, {true, 12}, {false, 12}};
    for (const Case& c : cases) {
        Scene scene;
        for (int i = 0; i < c.fillers; ++i) {
            const float x = 50 + 50 * static_cast<float>(i);
            scene.Mirror(x, 560, x + 20, 580);
        }
        const auto vertical = [&] { scene.Mirror(300, 100, 300, 500); };  // reflects left
        const auto slanted = [&] { scene.Mirror(200, 200, 400, 400); };   // reflects down-left
        if (c.verticalFirst) {
            vertical(), slanted();
        } else {
            slanted(), vertical();
        }
        scene.Ray(100, 300, 200, 300);
        scene.Run();
        const std::string name = std::string(c.verticalFirst ? "vertical" : "slanted") +
                                 " first, " + std::to_string(c.fillers) + " more";
        const std::vector<testing_scene::Piece> pieces = scene.Pieces();
        ASSERT_GE(pieces.size(), 2u) << name;
        EXPECT_EQ(pieces[0].x2, 300) << name;
        EXPECT_EQ(pieces[0].y2, 300) << name;
        EXPECT_EQ(scene.Traced()[0].boundary, c.fillers) << name;
        EXPECT_NEAR(testing_scene::OutDegrees(pieces[0]), c.verticalFirst ? 180 : 270, 1e-4)
            << name;
    }
}

// A beam from (-10, 0) going right through a circle of radius 5 around the origin
// meets it at distance 5 and, on its far side, 15.
TEST(IntersectArcLimitTest, PointsNoNearerThanTheLimitCountAsMissed) {
    const Arc circle{0, 0, 0, static_cast<float>(kTwoPi), 5};
    Beam b;
    b.x = -10;
    const BeamProbe probe = ProbeOf(b, 1);
    struct Case {
        ArcPoints points;
        float nearerThan;
        int result;
        float x;
    } cases[] = {
        {ArcPoints::kNearer, 0, kMet, -5},         {ArcPoints::kNearer, 5.5f, kMet, -5},
        {ArcPoints::kNearer, 5, kMissed, 0},       {ArcPoints::kFartherOnly, 0, kMet, 5},
        {ArcPoints::kFartherOnly, 15.5f, kMet, 5}, {ArcPoints::kFartherOnly, 15, kMissed, 0},
    };
    for (const Case& c : cases) {
        PointF hit{-99, -99};
        EXPECT_EQ(IntersectArc(circle, probe, hit, c.points, c.nearerThan), c.result)
            << c.nearerThan;
        EXPECT_EQ(hit.x, c.result == kMet ? c.x : -99) << c.nearerThan;
    }
}

TEST(NearestBoundaryTest, ArcsFollowAMirrorMovedDuringTheWait) {
    Scene scene;
    scene.state().slowSteps = 0;
    scene.Mirror(200, 100, 200, 500);                        // reflects left
    scene.Spherical(kConcaveMirror, 100, 300, 80, 90, 270);  // its left half
    scene.Ray(100, 280, 150, 280);
    // Slow: the first wait moves the concave mirror 40 pixels to the right, as its
    // dialog could. The beam, reflected by the plane mirror before the wait, then
    // meets the mirror where it is now.
    scene.RunSlowly([&](int wait) {
        if (wait != 1) return;
        SphericalMirror& m = scene.state().concaveMirrors.item[0];
        m.cx += 40, m.xs += 40, m.xe += 40;
    });
    const std::vector<testing_scene::Piece> pieces = scene.Pieces();
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].kind, kPlaneMirror);
    EXPECT_EQ(pieces[1].kind, kConcaveMirror);
    // On the circle around the moved centre (140, 300), 20 pixels above it.
    EXPECT_NEAR(pieces[1].x2, 140 - std::sqrt(80.0 * 80 - 20 * 20), 1e-3);
    EXPECT_NEAR(pieces[1].y2, 280, 1e-3);
}

}  // namespace
}  // namespace quarnex
