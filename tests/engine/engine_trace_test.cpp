// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop and the propagation step: what is drawn, which boundary is met,
// how a beam ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::Piece;
using testing_scene::Scene;

// The mirror's normal is expected in this grey, the beam and its dotted extension in kRed.
const Color kGrey = PackColor(100, 100, 100);

// The expected stroke, always with a copy-mode pen. Strokes are compared whole, so a wrong colour
// or pen style fails a test as surely as a wrong end.
Stroke Line(int x1, int y1, int x2, int y2, Color color, PenStyle style = PenStyle::kSolid) {
    return {x1, y1, x2, y2, {PenMode::kCopy, color, style}};
}

// One of the two strokes of an arrow head: it starts at the middle of the piece and is about 10
// pixels long. The length has a tolerance of 1.5 because both ends are whole pixels. The direction
// is left to the caller.
void ExpectArrowHead(const Stroke& s, int mx, int my, Color color) {
    EXPECT_EQ(s.x1, mx);
    EXPECT_EQ(s.y1, my);
    EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 10, 1.5);
    EXPECT_EQ(s.pen.color, color);
    EXPECT_EQ(s.pen.style, PenStyle::kSolid);
}

// Tolerances for the end of a final piece: a coordinate on the edge it crosses is
// exact, the other one a hair off where a float angle is not quite axis-parallel.
constexpr double kExact = 0;
constexpr double kNear = 1e-3;

// The expected ends are the same for all five frames: origin and scale must cancel out between the
// ray that is put in and the piece that comes out, even with a negative scale.
TEST(TraceTest, FinalPieceGoesToTheEdgeOfTheWorkAreaWhateverTheFrame) {
    struct Frame {
        int originX, originY, scale;
    } frames[] = {{400, 300, 1}, {0, 0, 1}, {400, 300, 3}, {123, 456, 7}, {400, 300, -2}};
    // A head inside the work area runs on to the edge. A head outside it gets a piece of fixed
    // length instead: from x = -100 the 500 pixels end at x = 400, in the middle of the area.
    struct Case {
        const char* name;
        float x1, y1, x2, y2;  // the ray
        double endX, endY, tolX, tolY;
    } cases[] = {
        {"right from x = 0", -10, 300, 0, 300, 800, 300, kExact, kExact},
        {"up from y = 575", 400, 600, 400, 575, 400, 0, kNear, kExact},
        {"down-left", 110, 390, 100, 400, 0, 500, kExact, kNear},
        {"on the edge heading out", 700, 300, 800, 300, 800, 300, kExact, kExact},
        {"from outside: 500 pixels", -110, 300, -100, 300, 400, 300, kNear, kNear},
    };
    for (const Frame& f : frames) {
        for (const Case& c : cases) {
            // A fresh scene for each pair, since the checks below count all strokes on the canvas.
            Scene scene(f.originX, f.originY, f.scale);
            scene.Ray(c.x1, c.y1, c.x2, c.y2);
            scene.Run();
            const std::string name = std::string(c.name) + ", scale " + std::to_string(f.scale);
            const std::vector<Piece> pieces = scene.Pieces();
            ASSERT_EQ(pieces.size(), 1u) << name;
            EXPECT_EQ(pieces[0].event, StepEvent::kNone) << name;
            EXPECT_FALSE(pieces[0].out) << name;
            EXPECT_NEAR(pieces[0].x2, c.endX, c.tolX) << name;
            EXPECT_NEAR(pieces[0].y2, c.endY, c.tolY) << name;
            ASSERT_EQ(scene.canvas().strokes.size(), 1u) << name;
            const Stroke& s = scene.canvas().strokes[0];
            // The stroke starts at the ray's head, not at its tail: the part between the two given
            // points is no piece of the beam.
            EXPECT_EQ(std::tie(s.x1, s.y1),
                      std::make_tuple(static_cast<int>(c.x2), static_cast<int>(c.y2)))
                << name;
            // The traced end is a float but the stroke's end a whole pixel, so a hair below 300
            // may be drawn at 299.
            EXPECT_LE(std::abs(s.x2 - c.endX), 1) << name;
            EXPECT_LE(std::abs(s.y2 - c.endY), 1) << name;
        }
    }
    Scene scene;
    scene.Ray(-10, 300, 0, 300);
    scene.Run();
    EXPECT_EQ(scene.canvas().strokes.at(0), Line(0, 300, 800, 300, kRed));
}

// The order of the strokes is part of the check: piece, normal, extension, then the reflected
// piece and the two strokes of its arrow head.
TEST(TraceTest, NormalIncidenceOnAMirrorDrawsPieceNormalExtensionAndArrowedFinalPiece) {
    Scene scene;
    scene.Ray(100, 300, 200, 300);
    scene.Mirror(300, 200, 300, 400);  // reflects on its left
    scene.Run();

    const std::vector<Stroke>& s = scene.canvas().strokes;
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0], Line(200, 300, 300, 300, kRed)) << "first piece, no arrow head";
    // The normal's angle, 3pi/2 + pi/2 as a float, lies a hair above 2pi: its ends
    // fall at y = 299.99998, truncated to 299.
    EXPECT_EQ(s[1], Line(400, 299, 200, 300, kGrey)) << "200-pixel normal";
    EXPECT_EQ(s[2], Line(300, 300, 800, 299, kRed, PenStyle::kDot)) << "dotted extension";
    EXPECT_EQ(s[3], Line(300, 300, 0, 300, kRed)) << "back along itself to the edge";
    // The middle of the last piece, which runs from x = 300 to x = 0.
    ExpectArrowHead(s[4], 150, 300, kRed);
    ExpectArrowHead(s[5], 150, 300, kRed);
    EXPECT_GT(s[4].x2, 150) << "the head points the way the beam goes";
    // The dotted extension must not leave its style behind on the canvas.
    EXPECT_EQ(scene.canvas().pen().style, PenStyle::kSolid);

    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].kind, kPlaneMirror);
    EXPECT_EQ(pieces[0].event, StepEvent::kReflect);
    // The beam came in heading right, direction 0, and leaves heading left, direction pi.
    EXPECT_NEAR(*pieces[0].out, kPi, 1e-6);
    EXPECT_EQ(pieces[1].event, StepEvent::kNone);
}

TEST(TraceTest, EveryPieceAfterTheFirstHasAnArrowHead) {
    Scene scene;
    scene.Ray(100, 300, 150, 300);
    scene.Mirror(300, 200, 300, 400);
    scene.Mirror(100, 400, 100, 200);  // faces right
    scene.state().lightRays.count = 1;
    scene.Run();
    // Between the mirrors forever: piece, normal, extension per step, plus two arrow
    // strokes for every piece but the first.
    const std::vector<Piece> pieces = scene.Pieces();
    ASSERT_EQ(pieces.size(), static_cast<size_t>(kMaxPiecesPerBeam));
    // For N pieces that makes 3N + 2(N - 1) strokes. A beam that ended early, or a first piece
    // with an arrow head, would change the sum.
    EXPECT_EQ(scene.canvas().strokes.size(), 3u * kMaxPiecesPerBeam + 2 * (kMaxPiecesPerBeam - 1));
}

// The first beam is caught between two facing mirrors and stops only at the piece bound. The
// second ray must still be traced after it.
TEST(TraceTest, BeamsEndAfterTheBoundAndTheRunGoesOn) {
    Scene scene;
    scene.Ray(350, 300, 400, 300);
    scene.Mirror(600, 200, 600, 400);
    scene.Mirror(200, 400, 200, 200);
    scene.Ray(400, 500, 400, 550);
    scene.Run();
    const std::vector<Piece> trapped = scene.Pieces(0);
    ASSERT_EQ(trapped.size(), static_cast<size_t>(kMaxPiecesPerBeam));
    for (const Piece& p : trapped) ASSERT_EQ(p.event, StepEvent::kReflect);
    // Pieces end in turn at x = 600 and x = 200, beginning with 600, so the last one ends at 200
    // because the bound is even.
    EXPECT_NEAR(trapped.back().x2, 200, 1e-3);
    // This ray heads down from (400, 550), clear of both mirrors, and has a single piece to the
    // edge.
    ASSERT_EQ(scene.Pieces(1).size(), 1u);
    EXPECT_EQ(scene.Pieces(1)[0].event, StepEvent::kNone);
}

// In the ties between kinds, the element that must win is added last. The result therefore shows
// the fixed order of kinds (plane mirror, glass, lens, spherical mirror) and not the order of
// adding. Within one kind the lower index wins.
TEST(TraceTest, NearerBoundaryWinsAndTiesGoToTheEarlierBoundary) {
    struct Case {
        const char* name;
        void (*add)(Scene&);
        // The index counts within the table of its own kind, so a mirror added after a rectangle
        // still has index 0.
        int kind, index;
    } cases[] = {
        {"nearer of two mirrors",
         [](Scene& s) {
             s.Mirror(350, 200, 350, 400);
             s.Mirror(300, 200, 300, 400);
         },
         kPlaneMirror, 1},
        {"two mirrors in one place",
         [](Scene& s) {
             s.Mirror(300, 200, 300, 400);
             s.Mirror(300, 200, 300, 400);
         },
         kPlaneMirror, 0},
        {"mirror before glass",
         [](Scene& s) {
             s.Rect(300, 200, 400, 400, 1.5f);
             s.Mirror(300, 200, 300, 400);
         },
         kPlaneMirror, 0},
        {"glass before lens",
         [](Scene& s) {
             s.Lens(kConvexLens, 300, 200, 300, 400, 50);
             s.Rect(300, 200, 400, 400, 1.5f);
         },
         kRectangularGlass, 0},
        {"lens before spherical mirror",
         [](Scene& s) {
             // The arc's leftmost point is 400 - 100 = 300, on the lens and straight ahead of the
             // beam.
             s.Spherical(kConvexMirror, 400, 300, 100, 90, 270);
             s.Lens(kConcaveLens, 300, 200, 300, 400, 50);
         },
         kConcaveLens, 0},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.Ray(100, 300, 200, 300);
        c.add(scene);
        scene.Run();
        const std::vector<Piece> pieces = scene.Pieces();
        ASSERT_GE(pieces.size(), 2u) << c.name;
        EXPECT_EQ(pieces[0].kind, c.kind) << c.name;
        EXPECT_EQ(pieces[0].index, c.index) << c.name;
    }
}

// A plain line and a note lie across the beam, and a mirror lies exactly along it. None of them
// may split the beam, so one piece runs through to the edge.
TEST(TraceTest, PlainLinesAnnotationsAndParallelMirrorsLetLightPass) {
    Scene scene;
    scene.Ray(100, 300, 200, 300);
    PlainLine& l = scene.state().plainLines.item[scene.state().plainLines.count++];
    l.x1 = 300, l.y1 = 200, l.x2 = 300, l.y2 = 400;
    Note& t = scene.state().notes.item[scene.state().notes.count++];
    t.x1 = 350, t.y1 = 250, t.x2 = 450, t.y2 = 350;
    scene.Mirror(400, 300, 600, 300);  // along the beam
    scene.Run();
    ASSERT_EQ(scene.Pieces().size(), 1u);
    EXPECT_EQ(scene.canvas().strokes[0], Line(200, 300, 800, 300, kRed));
}

// A thin plate's far face lies a few pixels past the near one; both are met.
TEST(TraceTest, NearHitsAreMet) {
    Scene scene;
    // Twenty degrees above the horizontal: the beam climbs from y = 330 to about 293.6 at x = 300,
    // well within the plate's height.
    scene.RayAt(200, 330, 20);
    scene.Rect(300, 200, 303, 400, 1.5f);
    scene.Run();
    const std::vector<Piece> pieces = scene.Pieces();
    // One piece up to the near face, one inside the plate and one beyond it.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].event, StepEvent::kRefract);
    EXPECT_EQ(pieces[1].event, StepEvent::kRefract);
    EXPECT_NEAR(pieces[1].x2, 303, 1e-3);
    EXPECT_NEAR(pieces[2].in, 20 * testing_scene::kDeg, 1e-5) << "a plate shifts, never turns";
}

// 0.05 degrees off vertical: the beam counts as vertical in the intersections
// and still meets what lies ahead.
TEST(TraceTest, NearlyVerticalBeamMeetsWhatLiesAhead) {
    // Two beams go up, on either side of the vertical, and one goes down.
    for (const double degrees : {90.05, 89.95, 270.05}) {
        Scene scene;
        const bool up = degrees < 180;
        scene.RayAt(400, up ? 500 : 100, degrees);
        // The order of a mirror's ends decides which side reflects, so they are swapped to face
        // the beam.
        if (up)
            scene.Mirror(300, 300, 500, 300);  // reflects below
        else
            scene.Mirror(500, 300, 300, 300);  // reflects above
        scene.Run();
        const std::vector<Piece> pieces = scene.Pieces();
        ASSERT_EQ(pieces.size(), 2u) << degrees;
        EXPECT_EQ(pieces[0].event, StepEvent::kReflect) << degrees;
        EXPECT_NEAR(pieces[0].y2, 300, 1e-3);
        // A level mirror turns direction d into 360 - d: 90.05 comes back as 269.95.
        EXPECT_NEAR(OutDegrees(pieces[0]), 360 - degrees, 1e-4);
    }
}

// The ray and the second mirror are both single points, yet the error is one latch: the first Take
// reports and clears it, the second finds nothing. The sound ray beside them still reaches its
// mirror and reflects.
TEST(TraceTest, RayWithoutDirectionIsNotTracedAndTheErrorIsRaisedOnce) {
    Scene scene;
    scene.Ray(200, 200, 200, 200);
    scene.Ray(100, 300, 200, 300);
    scene.Mirror(300, 200, 300, 400);
    scene.Mirror(50, 50, 50, 50);
    scene.Run();
    EXPECT_TRUE(scene.Pieces(0).empty());
    EXPECT_EQ(scene.Pieces(1).size(), 2u);
    EXPECT_TRUE(scene.lineAngleError().Take());
    EXPECT_FALSE(scene.lineAngleError().Take());
}

TEST(TraceTest, EmptyExperimentDrawsNothing) {
    Scene scene;
    scene.Mirror(300, 200, 300, 400);
    scene.Run();
    EXPECT_TRUE(scene.canvas().strokes.empty());
}

TEST(TraceTest, RunDrawsInCopyModeAndRepeatsItself) {
    Scene scene;
    scene.Ray(100, 300, 200, 330);
    scene.Mirror(300, 200, 300, 400);
    scene.Rect(250, 100, 280, 500, 1.5f);
    scene.state().armedTool = kPlaneMirror;
    // The canvas is left in a mode and style the run must not inherit.
    scene.canvas().SetPenMode(PenMode::kXor);
    scene.canvas().SetPenStyle(PenStyle::kDashDot);
    scene.Run();
    EXPECT_EQ(scene.state().armedTool, kPlaneMirror) << "the engine only reads the experiment";
    const std::vector<Stroke> first = scene.canvas().strokes;
    ASSERT_GT(first.size(), 6u);
    for (const Stroke& s : first) EXPECT_EQ(s.pen.mode, PenMode::kCopy);
    EXPECT_EQ(first[0].pen.style, PenStyle::kSolid);

    // The recording canvas keeps adding strokes, so the first run's are removed before the
    // comparison.
    scene.canvas().strokes.clear();
    scene.Run();
    EXPECT_EQ(scene.canvas().strokes, first) << "a second run draws the same again";
}

TEST(TraceTest, BeamTableHoldsTheLastStateOfEveryBeam) {
    Scene scene;
    scene.Ray(100, 300, 200, 300);
    scene.Mirror(300, 200, 300, 400);
    scene.Run();
    const Beam& b = scene.tables().beams.item[0];
    // Beams are kept in user units: the last hit at x = 300 is 300 - 400 = -100 from the origin.
    // The final piece to the edge does not move the stored position, which stays at the mirror.
    EXPECT_EQ(b.x, -100.0f);
    EXPECT_NEAR(b.y, 0, 1e-4);
    EXPECT_NEAR(b.angle, kPi, 1e-6);
}

// Values only a file can bring must still give finite drawing and a bounded run.
TEST(TraceTest, ScaleZeroDrawsEveryBeamAtTheOrigin) {
    // With scale 0 all points map onto the origin, so the strokes have no length, and the two rays
    // give two pieces in all.
    Scene scene(400, 300, 0);
    scene.Ray(100, 300, 200, 300);
    scene.Ray(100, 100, 200, 200);
    scene.Mirror(300, 200, 300, 400);
    scene.Rect(250, 100, 280, 500, 1.5f);
    scene.Spherical(kConcaveMirror, 400, 300, 100, 0, 90);
    scene.Lens(kConvexLens, 350, 200, 350, 400, 50);
    scene.Run();
    ASSERT_EQ(scene.Traced().size(), 2u);
    for (const Stroke& s : scene.canvas().strokes) {
        EXPECT_EQ(s, Line(400, 300, 400, 300, kRed));
    }
    EXPECT_FALSE(scene.lineAngleError().Take());
}

}  // namespace
}  // namespace quarnex
