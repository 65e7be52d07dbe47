// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-boundary search: ties across its column sets, arcs beyond what was
// already met, and arcs that follow a mirror moved during a slow-run wait.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/angles.h"
#include "engine/boundary_search.h"
#include "engine/geometry.h"
#include "engine/setup.h"
#include "engine_scene.h"
#include "tests/support/split_mix.h"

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

// The ways of searching give the same hit, bit for bit, ties included: boundary by
// boundary, on two lanes, (where the processor has AVX2) on four and through the
// grid, for two
// million beams through a hundred generated tables: every kind that gives
// boundaries, in any frame, with beams that start on boundaries, run along them,
// go straight up and down, and come from the boundary they met before.
TEST(NearestBoundaryTest, EveryWayOfSearchingFindsTheSameHit) {
    SplitMix64 random(20270103);
    const auto real = [&](double lo, double hi) { return random.Uniform(lo, hi); };
    const auto below = [&](int n) { return static_cast<int>(random.Next() % n); };
    const bool four = HasFourLanes();
    int answeredByGrid = 0;
    for (int table = 0; table < 100; ++table) {
        const int scales[] = {1, 1, 2, 3, -1};
        const int scale = scales[below(5)];
        const int originX = below(800), originY = below(600);
        Scene scene(originX, originY, scale);
        const int elements = 13 + below(60);
        for (int e = 0; e < elements; ++e) {
            const float x = static_cast<float>(real(0, 800)), y = static_cast<float>(real(0, 600));
            const float x2 = x + static_cast<float>(real(-200, 200));
            const float y2 = below(4) == 0 ? y : y + static_cast<float>(real(-200, 200));
            switch (below(7)) {
                case 0: scene.Mirror(x, y, below(4) == 0 ? x : x2, y2); break;
                case 1:
                    scene.Rect(std::min(x, x2), std::min(y, y2), std::max(x, x2),
                               std::max(y, y2) + 1, 1.5f);
                    break;
                case 2: scene.Triangle(x, y, x2, y2, x, y2, 1.5f); break;
                case 3: scene.Lens(below(2) ? kConvexLens : kConcaveLens, x, y, x, y2, 50); break;
                case 4: {
                    const double from = real(-170, 300);
                    scene.Spherical(below(2) ? kConvexMirror : kConcaveMirror, x, y,
                                    static_cast<float>(real(5, 300)), from, from + real(5, 170));
                    break;
                }
                case 5: scene.RoundGlass(x, y, static_cast<float>(real(5, 200)), 1.5f); break;
                default:
                    scene.Semicircle(x, y, static_cast<float>(real(5, 200)),
                                     static_cast<float>(real(0, 360)), 1.5f);
            }
        }
        BoundaryTable& boundaries = scene.tables().boundaries;
        BuildSegments(scene.state(), boundaries, scene.lineAngleError());
        ASSERT_GT(boundaries.count, 12);
        for (int n = 0; n < 20000; ++n) {
            Beam b;
            // From a boundary's end now and then, else anywhere.
            const Boundary& on = boundaries.item[below(boundaries.count)];
            const bool fromEnd = below(5) == 0;
            b.x = fromEnd ? on.x1 : static_cast<float>(real(-400, 400) * scale);
            b.y = fromEnd ? on.y1 : static_cast<float>(real(-300, 300) * scale);
            const int way = below(6);
            const double angle = way == 0   ? kHalfPi
                                 : way == 1 ? kThreeHalfPi
                                 : way == 2 ? on.angle
                                            : real(0, kTwoPi);
            b.angle = ReduceFully(angle);
            if (!IsVerticalAngle(b.angle)) {
                const LineCoefficients line = LineAt(b.x, b.y, b.angle);
                b.slope = line.slope, b.intercept = line.intercept;
            }
            const BeamProbe probe = ProbeOf(b, scale);
            const int previous = below(3) == 0 ? below(boundaries.count) : -1;
            const Hit one = NearestBoundaryOneByOne(boundaries, probe, previous);
            const Hit two = NearestBoundaryOnTwoLanes(boundaries, probe, previous);
            ASSERT_EQ(two.boundary, one.boundary) << table << "/" << n;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(two.distance),
                      std::bit_cast<std::uint32_t>(one.distance));
            ASSERT_EQ(two.point, one.point);
            if (four) {
                const Hit wide = NearestBoundaryOnFourLanes(boundaries, probe, previous);
                ASSERT_EQ(wide.boundary, one.boundary) << table << "/" << n;
                ASSERT_EQ(std::bit_cast<std::uint32_t>(wide.distance),
                          std::bit_cast<std::uint32_t>(one.distance));
                ASSERT_EQ(wide.point, one.point);
            }
            if (const std::optional<Hit> grid =
                    NearestBoundaryInGrid(boundaries, probe, previous)) {
                ASSERT_EQ(grid->boundary, one.boundary) << table << "/" << n;
                ASSERT_EQ(std::bit_cast<std::uint32_t>(grid->distance),
                          std::bit_cast<std::uint32_t>(one.distance));
                ASSERT_EQ(grid->point, one.point);
                ++answeredByGrid;
            }
        }
    }
    // The grid answers for all but the beams that start out of its reach.
    EXPECT_GT(answeredByGrid, 1'500'000);
}

}  // namespace
}  // namespace quarnex
