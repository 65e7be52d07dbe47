// SPDX-License-Identifier: GPL-3.0-or-later
// Refraction at glass edges: Snell's law, total internal reflection, the sides
// of the normal, and what counts as inside.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/angles.h"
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

// Snell's law at a normal oriented along the travel: the refracted beam turns to
// the same side as the incident one, sin(in) = nrel sin(out).
void ExpectSnell(const Piece& p, double normal, double nrel) {
    ASSERT_EQ(p.event, StepEvent::kRefract);
    const double in = Gap(p.in, normal), out = Gap(*p.out, normal);
    EXPECT_NEAR(std::sin(in), nrel * std::sin(out), 1e-5);
    EXPECT_TRUE(in * out > 0 || (in == 0 && std::fabs(out) < 1e-6)) << in << " " << out;
}

// A block (100, 300)-(700, 500); light meets its top face at (400, 300).
struct SnellCase {
    double incidence;  // degrees from the normal
    float n;
    bool entering;
    std::optional<double> outDegrees = {};  // the refracted direction, worked out by hand
};

class SnellTest : public testing::TestWithParam<SnellCase> {};

TEST_P(SnellTest, RefractsBySnellsLaw) {
    const SnellCase& c = GetParam();
    Scene scene;
    scene.Rect(100, 300, 700, 500, c.n);
    const double a = c.incidence * kDeg;
    if (c.entering) {
        scene.RayAt(400 - 100 * std::tan(a), 200, 270 + c.incidence);  // from above, going down
    } else {
        scene.RayAt(400 - 100 * std::tan(a), 400, 90 - c.incidence);  // from inside, going up
    }
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].x2, 400, 1e-3);
    EXPECT_NEAR(pieces[0].y2, 300, 1e-3);
    if (c.entering)
        ExpectSnell(pieces[0], kThreeHalfPi, c.n);
    else
        ExpectSnell(pieces[0], kHalfPi, 1 / c.n);
    if (c.outDegrees) {
        EXPECT_NEAR(testing_scene::OutDegrees(pieces[0]), *c.outDegrees, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SnellTest,
                         testing::Values(SnellCase{10, 1.5f, true},
                                         // sin 30 / 1.5 = sin 19.4712206 deg
                                         SnellCase{30, 1.5f, true, 270 + 19.4712206},
                                         SnellCase{60, 1.5f, true}, SnellCase{80, 1.5f, true},
                                         SnellCase{45, 1.33f, true}, SnellCase{45, 2.4f, true},
                                         SnellCase{10, 1.5f, false}, SnellCase{30, 1.5f, false},
                                         SnellCase{40, 1.5f, false}, SnellCase{30, 1.33f, false},
                                         SnellCase{20, 2.4f, false}));

struct CriticalCase {
    float n, nFactor;
    double incidence;
    bool total;
};

class CriticalAngleTest : public testing::TestWithParam<CriticalCase> {};

TEST_P(CriticalAngleTest, TotalReflectionBeyondTheCriticalAngle) {
    const CriticalCase& c = GetParam();
    Scene scene;
    scene.Rect(100, 300, 700, 500, c.n);
    scene.RayAt(400 - 100 * std::tan(c.incidence * kDeg), 400, 90 - c.incidence, c.nFactor);
    scene.Run();
    const Piece p = scene.Pieces()[0];
    if (c.total) {
        EXPECT_EQ(p.event, StepEvent::kTotalReflection);
        EXPECT_NEAR(testing_scene::OutDegrees(p), 270 + c.incidence, 1e-4)
            << "mirrored at the edge";
    } else {
        EXPECT_EQ(p.event, StepEvent::kRefract);
    }
}

// arcsin(1 / 1.5) = 41.81 deg; arcsin(1 / 1.53) = 40.81; arcsin(1 / 1.33) = 48.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, CriticalAngleTest,
    testing::Values(CriticalCase{1.5f, 1, 41.7, false}, CriticalCase{1.5f, 1, 41.9, true},
                    CriticalCase{1.5f, 1.02f, 40.7, false}, CriticalCase{1.5f, 1.02f, 40.9, true},
                    CriticalCase{1.33f, 1, 48.7, false}, CriticalCase{1.33f, 1, 48.8, true}));

TEST(GlassTest, TotallyReflectedBeamStaysInsideUntilItCanLeave) {
    Scene scene;
    scene.Rect(100, 300, 700, 500, 1.5f);
    scene.RayAt(150, 400, 30);  // 60 deg on the long faces, 30 on the end face
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_GE(pieces.size(), 4u);
    for (size_t k = 0; k + 2 < pieces.size(); ++k) {
        EXPECT_EQ(pieces[k].event, StepEvent::kTotalReflection) << k;
    }
    const Piece& exit = pieces[pieces.size() - 2];
    EXPECT_NEAR(exit.x2, 700, 1e-3);
    ExpectSnell(exit, 0, 1 / 1.5);
    EXPECT_EQ(pieces.back().event, StepEvent::kNone);
}

TEST(GlassTest, NormalIncidencePassesStraightAndMarksTheReflectionBack) {
    Scene scene;
    scene.Rect(100, 300, 700, 500, 1.5f);
    scene.Ray(400, 150, 400, 200);
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(*pieces[0].out, kThreeHalfPi, 1e-6);
    EXPECT_NEAR(*pieces[1].out, kThreeHalfPi, 1e-6);
    // Each refraction: a 100-pixel light-grey mark with its arrow head, back up.
    std::vector<Stroke> marks;
    for (const Stroke& s : scene.canvas().strokes) {
        if (s.pen.color == PackColor(150, 150, 150)) marks.push_back(s);
    }
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_EQ(marks[0].x1, 400);
    EXPECT_EQ(marks[0].y1, 300);
    EXPECT_NEAR(marks[0].x2, 400, 1);
    EXPECT_NEAR(marks[0].y2, 200, 1);
    EXPECT_NEAR(marks[1].y1, 250, 1) << "arrow head at the mark's midpoint";
    EXPECT_GT(marks[1].y2, marks[1].y1) << "pointing up: the strokes fall back below";
}

// Directions either side of the 0 / 2pi seam turn towards the normal.
TEST(GlassTest, SeamCasesRefractToTheCorrectSide) {
    struct Case {
        float ax, ay, bx, by;  // the edge met, normal near 10 or 350 deg
        double x, y, degrees;
        double expected;
    } cases[] = {
        {400, 100, 469.46f, 493.92f, 200, 250, 350, 356.82},
        {400, 500, 469.46f, 106.08f, 200, 350, 10, 3.18},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.Triangle(c.ax, c.ay, c.bx, c.by, 700, 300, 1.5f);
        scene.RayAt(c.x, c.y, c.degrees);
        scene.Run();
        const Piece p = scene.Pieces()[0];
        ASSERT_EQ(p.event, StepEvent::kRefract);
        EXPECT_NEAR(testing_scene::OutDegrees(p), c.expected, 0.01) << c.degrees;
    }
}

// An equilateral prism of n = 1.5 deviates least, by 2 asin(n sin 30deg) - 60deg,
// the ray that crosses it parallel to its base.
TEST(GlassTest, PrismMinimumDeviation) {
    const double n = 1.5;
    const double symmetric = std::asin(n * 0.5) / kDeg;  // 48.59 deg
    const double minimum = 2 * symmetric - 60;           // 37.18 deg
    auto deviation = [](double incidence, float nFactor) {
        Scene scene;
        const double h = 300 * std::sqrt(0.75);
        scene.Triangle(400, 150, 250, static_cast<float>(150 + h), 550, static_cast<float>(150 + h),
                       1.5f);
        const double theta = (330 + incidence) * kDeg;  // inward normal of the left face: 330
        const double mx = 325, my = 150 + h / 2;        // middle of the left face
        scene.RayAt(mx - 100 * std::cos(theta), my + 100 * std::sin(theta), theta / kDeg, nFactor);
        scene.Run();
        const std::vector<Piece> pieces = scene.Pieces();
        EXPECT_EQ(pieces.size(), 3u);
        EXPECT_EQ(pieces[1].event, StepEvent::kRefract);
        return -Gap(*pieces[1].out, pieces[0].in) / kDeg;
    };
    EXPECT_NEAR(deviation(symmetric, 1), minimum, 1e-3);
    for (const double offset : {-8.0, -3.0, 3.0, 8.0}) {
        EXPECT_GT(deviation(symmetric + offset, 1), minimum + 0.05) << offset;
    }
    EXPECT_GT(deviation(symmetric, 1.02f), minimum + 1) << "a higher factor bends more";
}

TEST(GlassTest, EdgeOfAnotherBlockSeenFromInsideIsAnExitWithThatBlocksIndex) {
    Scene scene;
    scene.Rect(100, 300, 700, 500, 1.5f);
    scene.Rect(300, 350, 500, 450, 2.0f);
    scene.RayAt(400 - 30 * std::tan(20 * kDeg), 320, 290);
    scene.Run();
    const Piece p = scene.Pieces()[0];
    EXPECT_NEAR(p.y2, 350, 1e-3);
    ExpectSnell(p, kThreeHalfPi, 1 / 2.0);
}

TEST(GlassTest, MirrorInsideGlassKeepsTheBeamInside) {
    Scene scene;
    scene.Rect(100, 300, 700, 500, 1.5f);
    scene.Mirror(400, 310, 400, 490);
    scene.RayAt(300, 400, 10);
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].event, StepEvent::kReflect);
    EXPECT_NEAR(pieces[1].x2, 100, 1e-3);
    ExpectSnell(pieces[1], kPi, 1 / 1.5);
}

// Only a file can bring such values; the edge then lets light through unbent.
TEST(GlassTest, IndexProductNotPositivePassesUndeviated) {
    struct Case {
        float n, nFactor;
    } cases[] = {{0, 1}, {-1.5f, 1}, {1.5f, 0}, {1.5f, -2}};
    for (const Case& c : cases) {
        Scene scene;
        scene.Rect(300, 200, 400, 400, c.n);
        scene.RayAt(200, 330, 30, c.nFactor);
        scene.Run();
        const std::vector<Piece> pieces = scene.Pieces();
        ASSERT_EQ(pieces.size(), 3u) << c.n << " " << c.nFactor;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(pieces[k].event, StepEvent::kRefract);
            EXPECT_NEAR(*pieces[k].out, 30 * kDeg, 1e-5);
        }
    }
}

}  // namespace
}  // namespace quarnex
