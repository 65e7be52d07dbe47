// SPDX-License-Identifier: GPL-3.0-or-later
// Which element a press picks: the search order and the four pick shapes.
#include <gtest/gtest.h>

#include <vector>

#include "editing/hit_test.h"
#include "tests/editing/editing_scene.h"

namespace quarnex {
namespace {

using namespace editing_test;

constexpr int kPx = 400, kPy = 300;

// An element of `kind` whose pick zone contains (kPx, kPy).
void AddCovering(WorkAreaState& s, int kind) {
    switch (kind) {
        case kLightRay: Add(s.lightRays, Ray(350, 300, 450, 300)); break;
        case kPlainLine: Add(s.plainLines, Segment(350, 300, 450, 300)); break;
        case kNote: Add(s.notes, NoteAt(380, 280, 420, 320)); break;
        case kRectangularGlass: Add(s.rectangularGlasses, Block(380, 280, 420, 320)); break;
        case kPrism: Add(s.prisms, PrismAt(350, 350, 450, 350, 400, 250)); break;
        case kConvexLens: Add(s.convexLenses, LensAt(400, 250, 400, 350)); break;
        case kConcaveLens: Add(s.concaveLenses, LensAt(400, 250, 400, 350)); break;
        case kConvexMirror: Add(s.convexMirrors, Mirror(400, 400, 100, 0.5f, 1.0f)); break;
        case kConcaveMirror: Add(s.concaveMirrors, Mirror(400, 400, 100, 0.5f, 1.0f)); break;
        case kPlaneMirror: Add(s.planeMirrors, Segment(400, 250, 400, 350)); break;
    }
}

const std::vector<int> kSearchOrder = {kLightRay,      kPlainLine,  kNote,        kRectangularGlass,
                                       kPrism,         kConvexLens, kConcaveLens, kConvexMirror,
                                       kConcaveMirror, kPlaneMirror};

// The search with an error that no scene here raises.
Hit HitAt(const WorkAreaState& s, int x, int y) {
    LineAngleError error;
    return HitTest(s, x, y, error);
}

TEST(HitTest, EveryKindIsPickedAlone) {
    for (int kind : kSearchOrder) {
        auto s = NewScene();
        AddCovering(*s, kind);
        const Hit hit = HitAt(*s, kPx, kPy);
        EXPECT_EQ(hit.kind, kind);
        EXPECT_EQ(hit.index, 0);
    }
}

// For every pair of kinds, the one searched first wins wherever both cover the press.
TEST(HitTest, EarlierTablesWinOverlaps) {
    for (size_t first = 0; first < kSearchOrder.size(); ++first) {
        for (size_t later = first + 1; later < kSearchOrder.size(); ++later) {
            auto s = NewScene();
            AddCovering(*s, kSearchOrder[later]);
            AddCovering(*s, kSearchOrder[first]);
            EXPECT_EQ(HitAt(*s, kPx, kPy).kind, kSearchOrder[first])
                << "kinds " << kSearchOrder[first] << " and " << kSearchOrder[later];
        }
    }
}

TEST(HitTest, RayInsideGlassIsPickedNearItsLineOnly) {
    auto s = NewScene();
    Add(s->rectangularGlasses, Block(50, 150, 350, 250));
    Add(s->lightRays, Ray(100, 200, 300, 200));
    EXPECT_EQ(HitAt(*s, 200, 201).kind, kLightRay);
    EXPECT_EQ(HitAt(*s, 200, 230).kind, kRectangularGlass);
}

TEST(HitTest, LowestIndexWinsAndOnlyRecordsInUseCount) {
    auto s = NewScene();
    Add(s->lightRays, Ray(0, 0, 10, 10));
    Add(s->lightRays, Ray(350, 300, 450, 300));
    Add(s->lightRays, Ray(350, 300, 450, 300));
    EXPECT_EQ(HitAt(*s, kPx, kPy).index, 1);

    s->lightRays.count = 1;  // the slots beyond the count hold stale records
    EXPECT_EQ(HitAt(*s, kPx, kPy).kind, kNone);
}

struct PickCase {
    const char* what;
    int x, y;
    bool picked;
};

void ExpectPicks(const WorkAreaState& s, int kind, const std::vector<PickCase>& cases) {
    for (const PickCase& c : cases) EXPECT_EQ(HitAt(s, c.x, c.y).kind == kind, c.picked) << c.what;
}

// The pick zone of a segment is an ellipse with the end points as foci, its major
// axis one pixel longer than the segment.
TEST(HitTest, SegmentPickZone) {
    auto s = NewScene();
    Add(s->lightRays, Ray(100, 100, 200, 100));  // 100 pixels: about 7.1 at the middle
    Add(s->lightRays, Ray(100, 400, 110, 400));  // 10 pixels: about 2.3 at the middle
    ExpectPicks(*s, kLightRay,
                {{"7 off the long middle", 150, 107, true},
                 {"8 off the long middle", 150, 92, false},
                 {"on the end point", 200, 100, true},
                 {"1 beyond the end", 201, 100, false},
                 {"2 off the short middle", 105, 402, true},
                 {"3 off the short middle", 105, 397, false}});
}

// An end typed far away: the part on the work area picks as a short segment's
// would near its end (the ellipse is about a pixel either side there), also when
// both ends lie as far as a single reaches.
TEST(HitTest, SegmentsReachingFarAwayPickOnTheirVisiblePart) {
    for (const float far : {1e30f, 3.4e38f}) {
        SCOPED_TRACE(far);
        auto s = NewScene();
        Add(s->convexLenses, LensAt(far, 300, 400, 300));
        ExpectPicks(*s, kConvexLens,
                    {{"on the near end", 400, 300, true},
                     {"on the line towards the far end", 500, 300, true},
                     {"1 off the line 100 from the end", 500, 301, true},
                     {"20 off the line 100 from the end", 500, 320, false},
                     {"1 beyond the near end", 399, 300, false}});
        auto both = NewScene();
        Add(both->planeMirrors, Segment(-far, 200, far, 400));
        ExpectPicks(*both, kPlaneMirror,
                    {{"on the line", 400, 300, true}, {"on the line", 0, 300, true}});
    }
}

TEST(HitTest, BoxBordersDoNotPick) {
    auto s = NewScene();
    Add(s->rectangularGlasses, Block(100, 100, 200, 200));
    Add(s->notes, NoteAt(300, 100, 400, 120));
    ExpectPicks(*s, kRectangularGlass,
                {{"left border", 100, 150, false},
                 {"just inside left", 101, 150, true},
                 {"right border", 200, 150, false},
                 {"top border", 150, 100, false},
                 {"just inside bottom", 150, 199, true},
                 {"bottom border", 150, 200, false}});
    ExpectPicks(*s, kNote,
                {{"inside", 350, 110, true},
                 {"top border", 350, 100, false},
                 {"right border", 400, 110, false}});
}

// The ring reaches 10 pixels either side of the whole circle; the arc itself
// spans only the upper right quarter here, so the left side is the missing part.
TEST(HitTest, MirrorRingIgnoresTheArcRange) {
    for (int kind : {kConvexMirror, kConcaveMirror}) {
        auto s = NewScene();
        Add(*TableOf<SphericalMirror>(*s, kind), Mirror(400, 300, 100, 0, 1.5f));
        ExpectPicks(*s, kind,
                    {{"9 outside, missing side", 291, 300, true},
                     {"10 outside, missing side", 290, 300, false},
                     {"9 inside, missing side", 309, 300, true},
                     {"10 inside, missing side", 310, 300, false},
                     {"on the arc", 400 + 71, 300 - 71, true},
                     {"centre", 400, 300, false}});
    }
}

// A mirror of a radius so large that its circle is a line across the work area:
// centre and radius the same single, so the circle touches the top edge.
TEST(HitTest, MirrorRingOfAFarCentrePicksWhereItCrosses) {
    auto s = NewScene();
    Add(s->convexMirrors, Mirror(400, 1e30f, 1e30f, 1.5f, 1.6f));
    ExpectPicks(*s, kConvexMirror,
                {{"on the circle", 400, 0, true},
                 {"on the circle further along", 700, 0, true},
                 {"9 inside", 400, 9, true},
                 {"11 inside", 400, 11, false}});
}

// A rightward beam from the press through a vertex crosses both edges that meet
// there, so the press counts as outside.
TEST(HitTest, TrianglePressLevelWithAVertexOnTheRight) {
    auto s = NewScene();
    Add(s->prisms, PrismAt(100, 300, 300, 200, 100, 100));
    ExpectPicks(*s, kPrism,
                {{"level with the right vertex", 150, 200, false},
                 {"one pixel lower", 150, 201, true},
                 {"one pixel higher", 150, 199, true},
                 {"outside", 290, 150, false}});
}

// The vertices are taken to whole pixels before the test.
TEST(HitTest, TriangleVerticesAreTruncated) {
    auto s = NewScene();
    Add(s->prisms, PrismAt(100.9f, 300.9f, 300.9f, 200.9f, 100.9f, 100.9f));
    ExpectPicks(*s, kPrism, {{"level with the truncated vertex", 150, 200, false}});
}

}  // namespace
}  // namespace quarnex
