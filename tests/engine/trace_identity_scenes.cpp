// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_identity_scenes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>

#include "bench/bench_scenes.h"
#include "engine_scene.h"
#include "model/experiment_file.h"
#include "numeric/portable_math.h"
#include "tests/support/split_mix.h"

namespace quarnex::trace_identity {
namespace {

using testing_scene::kDeg;
using testing_scene::Scene;

constexpr double kPi = std::numbers::pi;

// Changing the seed, or any draw below, changes every generated scene: the
// expected digests would then have to be recorded again from a trusted engine.
constexpr std::uint64_t kSeed = 0x51ce'2024'0f15'0001ull;

// SplitMix64, so that the scenes are the same with every compiler and standard
// library. No two draws share an expression: the order in which a
// call's arguments are evaluated is the compiler's (GCC goes from the last, Clang
// from the first), so draws meant for one call are taken beforehand, in the order
// the scenes were first made in (GCC's).
class Random {
  public:
    explicit Random(std::uint64_t seed) : bits_(seed) {}

    std::uint64_t Next() { return bits_.Next(); }
    // Uniform in [lo, hi).
    double Real(double lo, double hi) { return bits_.Uniform(lo, hi); }
    // Rounding to float can land on hi itself, so the range is closed here, unlike that of Real.
    float Float(double lo, double hi) { return static_cast<float>(Real(lo, hi)); }
    // Uniform in [0, n).
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // Takes its draw whatever the outcome, so the draws that follow stay in step.
    bool Chance(double p) { return Real(0, 1) < p; }

  private:
    SplitMix64 bits_;
};

// Where the user origin lies in the work area, and the scale.
struct Frame {
    int originX, originY, scale;
};
// Families pick a frame by index, some from only the first two, three or four. Reordering or
// inserting frames changes generated scenes; the set covers the plain case, a negative scale and
// origins on or beyond the edge.
constexpr Frame kFrames[] = {{400, 300, 1},  {0, 0, 1},     {123, 456, 3},
                             {400, 300, -2}, {-37, 611, 7}, {800, 0, 1}};
constexpr int kFrameCount = static_cast<int>(std::size(kFrames));

// The order is fixed by the recorded scenes: families choose a kind by index, and several draw the
// elements kind by kind in this order.
constexpr int kKinds[] = {kPlaneMirror, kRectangularGlass, kPrism,        kConvexLens,
                          kConcaveLens, kConvexMirror,     kConcaveMirror};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

// Becomes part of a scene's name, under which its digests are recorded, so changing a text here
// makes the recorded scene count as gone.
const char* KindName(int kind) {
    switch (kind) {
        case kPlaneMirror: return "plane-mirror";
        case kRectangularGlass: return "rect-glass";
        case kPrism: return "tri-glass";
        case kConvexLens: return "convex-lens";
        case kConcaveLens: return "concave-lens";
        case kConvexMirror: return "convex-mirror";
        default: return "concave-mirror";
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ---- Elements, each added only while its table has room.

template <class R>
bool Room(const Table<R>& table) {
    // The adders test this before drawing any number. A full table therefore leaves the random
    // stream where it was, and the elements after it depend on that.
    return table.count < kTableCapacity;
}

bool RayRoom(Scene& s) {
    return Room(s.state().lightRays);
}

// The commas are operators, evaluated from left to right, which fixes the draws as red, green,
// blue.
void Colour(Scene& s, int ray, Random& r) {
    LightRay& g = s.state().lightRays.item[ray];
    g.red = r.Below(256), g.green = r.Below(256), g.blue = r.Below(256);
}

// A ray leaving (x, y) in direction `radians`, its tail `tail` pixels behind.
void RayPrecise(Scene& s, double x, double y, double radians, double tail = 1000,
                float nFactor = 1) {
    if (!RayRoom(s)) return;
    // The long default tail preserves tiny tilts, as a ray is given by two points: 1e-6 radians
    // over 1000 pixels shift the tail by 1e-3 of a pixel, while over 10 pixels they shift it by
    // 1e-5, less than a float near 400 can show.
    scene_builder::AddRayAt(s.state(), x, y, radians, tail, nFactor);
}

// A ray whose head is (hx, hy), pointing straight at (tx, ty).
void RayTowards(Scene& s, float hx, float hy, float tx, float ty) {
    if (!RayRoom(s)) return;
    // The tail is the target mirrored in the head. With the head at (100, 320) and the target at
    // (400, 300) it is (-200, 340). A head equal to the target would give a ray without direction.
    s.Ray(2 * hx - tx, 2 * hy - ty, hx, hy);
}

void AnyRay(Scene& s, Random& r) {
    if (!RayRoom(s)) return;
    // The head may lie up to 50 pixels outside the 800 by 600 work area on any side.
    const float x = r.Float(-50, 850), y = r.Float(-50, 650);
    const double degrees = r.Real(0, 360);
    // The second draw happens only when the first succeeds, so this line takes one or two draws.
    const float nFactor = r.Chance(0.3f) ? r.Float(1, 1.1) : 1.0f;
    s.RayAt(x, y, degrees, nFactor);
    // The ray just added is the last in its table.
    Colour(s, s.state().lightRays.count - 1, r);
}

void AnyMirror(Scene& s, Random& r) {
    if (!Room(s.state().planeMirrors)) return;
    const float x = r.Float(0, 800), y = r.Float(0, 600);
    const double a = r.Real(0, 2 * kPi), length = r.Real(10, 300);
    // The engine's own sine and cosine, not the C library's: the scene's coordinates must have the
    // same bits on every platform, or its digests would differ.
    s.Mirror(x, y, static_cast<float>(x + length * math::Cos(a)),
             static_cast<float>(y + length * math::Sin(a)));
}

void AnyRect(Scene& s, Random& r) {
    if (!Room(s.state().rectangularGlasses)) return;
    const float x = r.Float(0, 750), y = r.Float(0, 550);
    const float w = r.Float(5, 200), h = r.Float(5, 200);
    // The index is the only draw inside the call; the corners were drawn before it. The far corner
    // may lie outside the work area.
    s.Rect(x, y, x + w, y + h, r.Float(1, 2.5));
}

// The other two corners lie within 150 pixels of the first along each axis, in any turn, so thin
// triangles and both orders of vertices occur.
void AnyTriangle(Scene& s, Random& r) {
    if (!Room(s.state().prisms)) return;
    const float x = r.Float(0, 800), y = r.Float(0, 600);
    const float x2 = x + r.Float(-150, 150), y2 = y + r.Float(-150, 150);
    const float x3 = x + r.Float(-150, 150), y3 = y + r.Float(-150, 150);
    s.Triangle(x, y, x2, y2, x3, y3, r.Float(1, 2.5));
}

// `kind` must be one of the two lens kinds: any other value would be treated as concave here.
void AnyLens(Scene& s, Random& r, int kind) {
    if (!Room(kind == kConvexLens ? s.state().convexLenses : s.state().concaveLenses)) return;
    const float x = r.Float(0, 800), y = r.Float(0, 600);
    // Mostly upright, as the editor draws them; sometimes at any angle.
    const double a = r.Chance(0.6) ? kPi / 2 : r.Real(0, kPi), length = r.Real(20, 300);
    // For an upright lens the cosine is about 6e-17, so the second end rounds to the same x as the
    // first and the lens is exactly vertical.
    s.Lens(kind, x, y, static_cast<float>(x + length * math::Cos(a)),
           static_cast<float>(y + length * math::Sin(a)), r.Float(10, 300));
}

void AnySpherical(Scene& s, Random& r, int kind) {
    if (!Room(kind == kConvexMirror ? s.state().convexMirrors : s.state().concaveMirrors)) return;
    const float cx = r.Float(0, 800), cy = r.Float(0, 600), radius = r.Float(10, 300);
    // Some arcs run through the direction 0 with a negative start.
    const double from = r.Chance(0.2) ? r.Real(-170, 0) : r.Real(0, 360);
    s.Spherical(kind, cx, cy, radius, from, from + r.Real(5, 300));
}

// Kinds not named here go to the spherical mirrors, so a new kind needs its own case.
void AnyElement(Scene& s, Random& r, int kind) {
    switch (kind) {
        case kPlaneMirror: return AnyMirror(s, r);
        case kRectangularGlass: return AnyRect(s, r);
        case kPrism: return AnyTriangle(s, r);
        case kConvexLens:
        case kConcaveLens: return AnyLens(s, r, kind);
        default: return AnySpherical(s, r, kind);
    }
}

// The end points of every element of `kind`: mirror and lens ends, glass corners,
// arc ends.
std::vector<PointF> EndsOf(Scene& s, int kind) {
    std::vector<PointF> ends;
    const WorkAreaState& st = s.state();
    switch (kind) {
        case kPlaneMirror:
            for (int i = 0; i < st.planeMirrors.count; ++i) {
                const PlaneMirror& m = st.planeMirrors.item[i];
                ends.insert(ends.end(), {{m.x1, m.y1}, {m.x2, m.y2}});
            }
            break;
        case kRectangularGlass:
            for (int i = 0; i < st.rectangularGlasses.count; ++i) {
                const RectangularGlass& g = st.rectangularGlasses.item[i];
                // The corners go round the block, so the first two are the ends of the edge at y1.
                // GrazingScene relies on that, and on the first two vertices of a triangle forming
                // one side.
                ends.insert(ends.end(), {{g.x1, g.y1}, {g.x2, g.y1}, {g.x2, g.y2}, {g.x1, g.y2}});
            }
            break;
        case kPrism:
            for (int i = 0; i < st.prisms.count; ++i) {
                const Prism& g = st.prisms.item[i];
                ends.insert(ends.end(), {{g.x1, g.y1}, {g.x2, g.y2}, {g.x3, g.y3}});
            }
            break;
        case kConvexLens:
        case kConcaveLens: {
            const Table<Lens>& t = kind == kConvexLens ? st.convexLenses : st.concaveLenses;
            for (int i = 0; i < t.count; ++i) {
                ends.insert(ends.end(),
                            {{t.item[i].x1, t.item[i].y1}, {t.item[i].x2, t.item[i].y2}});
            }
            break;
        }
        // A spherical mirror gives the stored ends of its arc, not points on the rest of its
        // circle.
        default: {
            const Table<SphericalMirror>& t =
                kind == kConvexMirror ? st.convexMirrors : st.concaveMirrors;
            for (int i = 0; i < t.count; ++i) {
                ends.insert(ends.end(),
                            {{t.item[i].xs, t.item[i].ys}, {t.item[i].xe, t.item[i].ye}});
            }
            break;
        }
    }
    return ends;
}

std::unique_ptr<Scene> NewScene(const Frame& f) {
    return std::make_unique<Scene>(f.originX, f.originY, f.scale);
}

// ---- Families of generated scenes.

// A handful of elements of one kind and rays from anywhere.
void KindScene(Scene& s, Random& r, int kind) {
    // Two to five elements, few enough that many beams pass several of them.
    const int elements = 2 + r.Below(4);
    for (int i = 0; i < elements; ++i) AnyElement(s, r, kind);
    for (int i = 0; i < 12; ++i) AnyRay(s, r);
}

// Rays aimed exactly at the ends of the elements, and rays leaving from them.
void EndsScene(Scene& s, Random& r, int kind, bool chain) {
    if (chain) {
        // Mirrors joined end to end: the joints are shared ends.
        float x = r.Float(100, 300), y = r.Float(100, 500);
        for (int i = 0; i < 6; ++i) {
            const float nx = x + r.Float(-120, 120), ny = y + r.Float(-120, 120);
            s.Mirror(x, y, nx, ny);
            x = nx, y = ny;
        }
        // The chain replaces the kind asked for, so that the ends are read back from the mirrors
        // just added.
        kind = kPlaneMirror;
    } else {
        for (int i = 0; i < 3; ++i) AnyElement(s, r, kind);
    }
    // Each joint of a chain appears twice, once for either mirror, and so gets twice the rays.
    // Each entry yields two rays aimed at it and one that starts on it, as long as the ray table
    // has room.
    const std::vector<PointF> ends = EndsOf(s, kind);
    for (const PointF& e : ends) {
        for (int i = 0; i < 2; ++i) {
            // y is drawn before x, the order in which the scenes were first made. Swapping the two
            // would change them.
            const float y = r.Float(0, 600), x = r.Float(0, 800);
            RayTowards(s, x, y, e.x, e.y);
        }
        if (RayRoom(s)) s.RayAt(e.x, e.y, r.Real(0, 360));
    }
}

// Beams almost along a boundary of the element, on both sides of the parallel
// tolerance, starting on its line or a hair beside it.
void GrazingScene(Scene& s, Random& r, int kind) {
    constexpr double kOffsets[] = {0,      1e-7,    -1e-7, 4e-7,  -4e-7, 1e-6,  -1e-6,
                                   1.5e-6, -1.5e-6, 3e-6,  -3e-6, 1e-5,  -1e-4, 1e-3};
    AnyElement(s, r, kind);
    const WorkAreaState& st = s.state();
    if (kind == kConvexMirror || kind == kConcaveMirror) {
        // Tangents to the circle, just inside, on and just outside it.
        const SphericalMirror& m =
            kind == kConvexMirror ? st.convexMirrors.item[0] : st.concaveMirrors.item[0];
        for (const double gap : {-0.01, -1e-4, 0.0, 1e-4, 0.01}) {
            for (int i = 0; i < 5; ++i) {
                // A random direction on the arc, in radians; the gap then moves the point off the
                // circle along the radius.
                const double g = m.fromAngle + (m.toAngle - m.fromAngle) * r.Real(0, 1);
                const double px = m.cx + (m.r + gap) * math::Cos(g);
                const double py = m.cy - (m.r + gap) * math::Sin(g);
                // The tangent is at right angles to the radius. Odd rays run along it the other
                // way.
                const double along = g + kPi / 2 + (i % 2 ? kPi : 0);
                // Puts the head 40 pixels before the point of contact, so the beam has some way to
                // go before it touches. The signs differ because y grows downwards while angles
                // count upwards.
                RayPrecise(s, px - 40 * math::Cos(along), py + 40 * math::Sin(along), along);
            }
        }
        return;
    }
    std::vector<PointF> ends = EndsOf(s, kind);
    if (kind == kRectangularGlass || kind == kPrism) ends.resize(2);  // one edge of the block
    const double dx = static_cast<double>(ends[1].x) - ends[0].x;
    const double dy = static_cast<double>(ends[1].y) - ends[0].y;
    // For an edge from (0, 0) to (100, -100), which climbs to the right, this gives 45 degrees.
    const double phi = math::Atan2(-dy, dx);  // y up
    for (const double offset : kOffsets) {
        // The thousandth of a pixel is measured at right angles to the edge: (sin phi, cos phi) is
        // the normal of the direction (cos phi, -sin phi) in work-area coordinates.
        for (const double beside : {0.0, 1e-3}) {
            // From half an edge length before the first end to three tenths of the way along the
            // edge.
            const double t = r.Real(-0.5, 0.3);  // starts before the element or on it
            const double px = ends[0].x + t * dx + beside * math::Sin(phi);
            const double py = ends[0].y + t * dy + beside * math::Cos(phi);
            RayPrecise(s, px, py, phi + offset + (r.Chance(0.5) ? 0 : kPi));
        }
    }
    if (kind == kRectangularGlass) {
        // From inside the block, around the critical angle at its top edge.
        const RectangularGlass& g = st.rectangularGlasses.item[0];
        // With n = 1.5 the critical angle is about 41.8 degrees, so a beam 48.2 degrees above the
        // horizontal meets the top edge exactly at it. AnyRect draws n no lower than 1, which
        // keeps the arcsine within its domain.
        const double critical = math::Asin(1 / static_cast<double>(g.n));
        for (const double d : {-1e-3, -1e-6, 0.0, 1e-6, 1e-3}) {
            RayPrecise(s, (g.x1 + g.x2) / 2, (g.y1 + g.y2) / 2, kPi / 2 - critical + d);
        }
    }
}

// Beams within hairs of vertical, on both sides of the vertical and steepness
// tolerances, against elements near their column; some elements nearly vertical.
void SteepScene(Scene& s, Random& r, int kind, bool steepElements) {
    constexpr double kOffsets[] = {0,    1e-8,   1e-7,    5e-7,    1e-6,   2e-6,
                                   1e-4, 1.3e-3, 1.41e-3, 1.42e-3, 1.5e-3, 1e-2};
    // Near x = 0 a float head resolves the tiniest tilts; at x = 400 they round away.
    const float column = r.Chance(0.5) ? r.Float(1, 4) : r.Float(390, 410);
    // Five elements a hair off vertical come first, ahead of the ordinary random ones.
    if (steepElements) {
        for (const double offset : {0.0, 5e-7, 2e-6, 1e-3, 2e-3}) {
            const double a = kPi / 2 + (r.Chance(0.5) ? offset : -offset);
            const float x = column + r.Float(-30, 30), y = r.Float(50, 550);
            const double length = r.Real(50, 300);
            const float x2 = static_cast<float>(x + length * math::Cos(a));
            const float y2 = static_cast<float>(y - length * math::Sin(a));
            // A rectangle is held by two opposite corners and cannot lean, so both glass kinds use
            // leaning plane mirrors here.
            switch (kind) {
                case kRectangularGlass:
                case kPrism:
                case kPlaneMirror: s.Mirror(x, y, x2, y2); break;
                case kConvexLens:
                case kConcaveLens: s.Lens(kind, x, y, x2, y2, r.Float(20, 200)); break;
                // The circle's leftmost point is (x, y), and the arc from 150 to 210 degrees is
                // centred on it, so the mirror is vertical there whatever the offset.
                default: s.Spherical(kind, x + 100, y, 100, 150, 210); break;
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        AnyElement(s, r, kind);
    }
    // Move the random elements onto the column.
    WorkAreaState& st = s.state();
    // Only x1 moves. The other side keeps its drawn place and may end up to the left of x1.
    for (int i = 0; i < st.rectangularGlasses.count; ++i)
        st.rectangularGlasses.item[i].x1 = column - 20;
    for (int i = 0; i < st.prisms.count; ++i) st.prisms.item[i].x1 = column;
    for (Table<SphericalMirror>* t : {&st.convexMirrors, &st.concaveMirrors}) {
        for (int i = 0; i < t->count; ++i) {
            SphericalMirror& m = t->item[i];
            // Brings the centre to within one radius of the column, so that the column cuts the
            // circle.
            const float shift = column - m.cx + r.Float(-m.r, m.r);
            // The ends of the arc are stored beside the centre and must move with it to stay on
            // the circle.
            m.cx += shift, m.xs += shift, m.xe += shift;
        }
    }
    for (const double offset : kOffsets) {
        const double up = r.Chance(0.5) ? kPi / 2 : 3 * kPi / 2;
        const double side = r.Chance(0.5) ? offset : -offset;
        const float head = column + (r.Chance(0.5) ? 0 : r.Float(-2, 2));
        // Two rays leaning equally far to either side, each with its own height: the twelve
        // offsets make 24 rays.
        RayPrecise(s, head, r.Float(0, 600), up + side);
        RayPrecise(s, head, r.Float(0, 600), up - side);
    }
}

// Each case builds one awkward input by hand; the ordinary mirror and the random rays after the
// switch are common to all. The numbers run from 0 to 30, the last through default, and match the
// count in the family list.
void DegenerateScene(Scene& s, Random& r, int which) {
    WorkAreaState& st = s.state();
    switch (which) {
        case 0: s.Mirror(300, 300, 300, 300); break;
        case 1:
            // Focal length zero, for both kinds of lens.
            s.Lens(kConvexLens, 300, 100, 300, 500, 0);
            s.Lens(kConcaveLens, 500, 100, 500, 500, 0);
            break;
        case 2: s.Lens(kConvexLens, 300, 300, 300, 300, 50); break;
        case 3:
            // Circles shrunk to a point, one with half an arc and one with a full turn.
            s.Spherical(kConvexMirror, 300, 300, 0, 0, 180);
            s.Spherical(kConcaveMirror, 500, 300, 0, 0, 360);
            break;
        case 4:
            s.Ray(200, 200, 200, 200);
            s.Ray(kNaN, 0, kNaN, 0);
            break;
        case 5:
            // Blocks without width and without height: two of their sides fall together and the
            // other two are points.
            s.Rect(300, 100, 300, 500, 1.5f);
            s.Rect(100, 300, 700, 300, 1.5f);
            break;
        case 6:
            // The corners are given in reverse, x1 > x2 and y1 > y2, with the ray's head exactly
            // in the middle of the block.
            s.Rect(500, 400, 300, 200, 1.5f);
            s.Ray(390, 290, 400, 300);
            break;
        case 7: s.Triangle(300, 200, 300, 200, 500, 400, 1.5f); break;
        case 8:
            // Vertices apart as floats but on one pixel.
            s.Triangle(300.2f, 200.2f, 300.7f, 200.9f, 500, 400, 1.5f);
            s.Ray(250, 250, 300.5f, 200.5f);
            break;
        // The three vertices lie on one line, so the triangle has sides but no area.
        case 9: s.Triangle(200, 200, 300, 300, 400, 400, 1.5f); break;
        case 10:
            st.scale = 0;
            for (const int kind : kKinds) AnyElement(s, r, kind);
            break;
        case 11:
            // The squares of such coordinates, 1e40, exceed the largest float, about 3.4e38.
            s.Mirror(1e20f, 1e20f, -1e20f, 1e20f);
            s.Mirror(100, 1e20f, 100, -1e20f);
            s.Ray(1e20f, 3e20f, 1e19f, 1e19f);
            break;
        case 12:
            // Differences of two infinities are NaN, so infinite ends can turn into NaN along the
            // way.
            s.Mirror(kInf, 100, 300, 500);
            s.Rect(-kInf, 100, 300, kInf, 1.5f);
            s.Ray(0, 0, kInf, 300);
            break;
        case 13:
            s.Mirror(kNaN, 100, 300, 500);
            s.Lens(kConvexLens, 300, kNaN, 300, 500, 80);
            s.Spherical(kConcaveMirror, 400, 300, kNaN, 0, 90);
            break;
        // The arc starts at 270 and ends at 90, with the start above the end. The next two cases
        // cross direction 0 from a negative start and by ending past 360.
        case 14: s.Spherical(kConcaveMirror, 400, 300, 150, 270, 90); break;
        case 15: s.Spherical(kConcaveMirror, 400, 300, 150, -60, 60); break;
        case 16: s.Spherical(kConvexMirror, 400, 300, 150, 300, 420); break;
        case 17:
            s.Lens(kConvexLens, 300, 100, 300, 500, -80);
            s.Lens(kConcaveLens, 500, 100, 500, 500, -80);
            break;
        case 18:
            // Refractive indices of zero and below, then rays whose own factor is zero or
            // negative.
            s.Rect(200, 100, 300, 500, 0);
            s.Rect(400, 100, 500, 500, -1.5f);
            s.Triangle(600, 100, 700, 500, 550, 500, 1.5f);
            s.Ray(0, 310, 100, 300, 0);
            s.Ray(0, 290, 100, 300, -1);
            break;
        case 19: s.Spherical(kConcaveMirror, 400, 300, -150, 0, 180); break;
        case 20:
            // Five kinds shrunk to the same point, which is also where the ray's head lies.
            s.Mirror(400, 300, 400, 300);
            s.Rect(400, 300, 400, 300, 1.5f);
            s.Triangle(400, 300, 400, 300, 400, 300, 1.5f);
            s.Lens(kConvexLens, 400, 300, 400, 300, 10);
            s.Spherical(kConvexMirror, 400, 300, 0, 0, 90);
            s.Ray(300, 300, 400, 300);
            break;
        case 21: st.scale = 0; break;
        case 22:
            // Exactly along the axes, through every kind.
            s.Mirror(700, 100, 700, 500);
            s.Rect(200, 250, 300, 350, 1.5f);
            s.Lens(kConvexLens, 450, 100, 450, 500, 100);
            s.Spherical(kConcaveMirror, 400, 300, 280, 60, 120);
            // The level rays pass the block at mid-height, nearer the top and exactly along its
            // top edge. The upright ones run along the lens, through the block's middle and along
            // its left side.
            for (const float y : {300.0f, 260.0f, 250.0f}) s.Ray(0, y, 10, y);
            for (const float x : {450.0f, 250.0f, 200.0f}) s.Ray(x, 600, x, 590);
            break;
        case 23:
            // Heads on the elements themselves.
            s.Mirror(300, 100, 300, 500);
            s.Rect(400, 200, 500, 400, 1.5f);
            s.Lens(kConcaveLens, 600, 100, 600, 500, 60);
            s.Spherical(kConvexMirror, 200, 300, 100, 90, 270);
            // In turn: a point of the plane mirror, the block's left side, the lens's centre, the
            // leftmost point of the arc and a corner of the block.
            s.Ray(200, 250, 300, 300);
            s.Ray(350, 300, 400, 300);
            s.Ray(500, 350, 600, 300);
            s.Ray(200, 300, 100, 300);
            s.Ray(400, 100, 400, 200);
            break;
        case 24:
            // A lens hit parallel to its axis, through its centre, from its focal plane.
            s.Lens(kConvexLens, 400, 100, 400, 500, 100);
            s.Ray(0, 200, 10, 200);
            s.Ray(0, 250, 200, 300);
            s.Ray(300, 200, 300, 200.5f);
            // This ray falls two pixels for each one across, so from (300.5, 101) it reaches x =
            // 400 at y = 300, the centre of the lens. The ray before it runs parallel to the lens.
            s.Ray(300, 100, 300.5f, 101);
            break;
        case 25:
            // Heads on edges and corners of touching blocks.
            s.Rect(200, 200, 300, 300, 1.5f);
            s.Rect(300, 200, 400, 300, 1.5f);
            s.Triangle(200, 300, 400, 300, 300, 400, 1.5f);
            // The heads lie on an outer side, on the corner shared by the squares, where all three
            // blocks meet, on the triangle's tip and inside the triangle.
            s.Ray(150, 250, 200, 250);
            s.Ray(300, 150, 300, 200);
            s.Ray(250, 350, 300, 300);
            s.Ray(300, 450, 300, 400);
            s.Ray(250, 300, 300, 350);
            break;
        case 26:
            // Direction exactly 0 against the back of a mirror leaning either way.
            s.Mirror(300, 100, 350, 500);
            s.Mirror(500, 500, 550, 100);
            s.Ray(0, 300, 10, 300);
            s.Ray(0, 200, 10, 200);
            break;
        case 27:
            // Normal incidence on a plane and a spherical mirror.
            s.Mirror(500, 100, 500, 500);
            s.Spherical(kConcaveMirror, 300, 300, 100, 90, 270);
            s.Ray(300, 150, 400, 150);
            // Starts at the centre of the circle, so it meets the mirror along a radius at (200,
            // 300).
            s.Ray(300, 300, 250, 300);
            break;
        case 28:
            // Inside a concave mirror, reflected from side to side; a head on the arc.
            s.Spherical(kConcaveMirror, 400, 300, 200, 0, 359);
            s.Ray(400, 300, 430, 310);
            // The head is at direction 0, where the arc begins. The open part runs from 359 to 360
            // degrees, directly beside it.
            s.Ray(600, 200, 600, 300);
            break;
        case 29:
            // A mirror exactly a thousandth of a pixel ahead: 1 user unit at scale
            // 1000, just not ahead.
            st.originX = 0, st.originY = 300, st.scale = 1000;
            s.Mirror(0.001f, 200, 0.001f, 400);
            s.Mirror(0.5f, 200, 0.5f, 400);
            s.Ray(-1, 300, 0, 300);
            break;
        default:
            // Nearly coincident ends after the mapping of a large frame.
            st.originX = -16777000, st.scale = 7;
            // Measured from this origin, x is about 16777300. That is past 2^24, where
            // neighbouring floats lie 2 apart, so 300 and 300.01 become the same number.
            s.Mirror(300, 100, 300.01f, 500);
            s.Mirror(310, 100, 310, 100.001f);
            break;
    }
    s.Mirror(760, 50, 780, 550);  // something ordinary to end on
    for (int i = 0; i < 8; ++i) AnyRay(s, r);
}

// Several boundaries are met at the same distance, so the digest depends on which one wins.
// Reordering the engine's tests would show here first.
void TieScene(Scene& s, Random& r, int which) {
    switch (which) {
        case 0:
            s.Mirror(500, 100, 500, 500);
            s.Mirror(500, 100, 500, 500);
            break;
        case 1:
            s.Mirror(500, 100, 500, 500);
            // The same line with its ends swapped, which makes it reflect on the other side.
            s.Mirror(500, 500, 500, 100);
            break;
        case 2:
            s.Rect(200, 200, 300, 400, 1.5f);
            // The blocks share the side x = 300 but differ in index, so it matters which of them a
            // beam is taken to enter or leave.
            s.Rect(300, 200, 400, 400, 1.6f);
            break;
        case 3:
            s.Rect(200, 200, 400, 300, 1.5f);
            s.Triangle(200, 300, 400, 300, 300, 450, 1.6f);
            break;
        case 4:
            s.Mirror(500, 100, 500, 500);
            s.Lens(kConvexLens, 500, 100, 500, 500, 80);
            break;
        case 5:
            s.Rect(300, 200, 500, 400, 1.5f);
            s.Lens(kConcaveLens, 300, 150, 300, 450, 80);
            break;
        case 6:
            s.Mirror(300, 100, 500, 500);
            s.Mirror(300, 500, 500, 100);
            // Both rays are aimed at the point where the mirrors cross, one from either side.
            RayTowards(s, 100, 320, 400, 300);
            RayTowards(s, 700, 280, 400, 300);
            break;
        case 7:
            s.Spherical(kConcaveMirror, 400, 300, 150, 100, 260);
            s.Spherical(kConcaveMirror, 400, 300, 150, 100, 260);
            // This arc covers the rest of the same circle: 260 to 460 meets the other two at 260
            // and at 460 - 360 = 100.
            s.Spherical(kConvexMirror, 400, 300, 150, 260, 460);
            break;
        case 8: {
            s.Spherical(kConvexMirror, 400, 300, 150, 60, 120);
            const SphericalMirror& m = s.state().convexMirrors.item[0];
            // The chord of the arc, which shares both its ends; the next mirror crosses one of
            // those ends upright.
            s.Mirror(m.xs, m.ys, m.xe, m.ye);
            s.Mirror(m.xe, m.ye - 30, m.xe, m.ye + 30);
            break;
        }
        case 9:
            s.Mirror(300, 100, 450, 300);
            s.Mirror(450, 300, 300, 500);
            RayTowards(s, 100, 300, 450, 300);
            RayTowards(s, 100, 250, 450, 300);
            break;
        case 10: {
            // A closed polygon of mirrors with shared corners.
            std::array<PointF, 31> corners;
            // Corner 30 is a full turn from corner 0 and rounds to the same point, which closes
            // the ring with 30 mirrors.
            for (int i = 0; i <= 30; ++i) {
                const double a = i * 2 * kPi / 30;
                corners[i] = {static_cast<float>(400 + 250 * math::Cos(a)),
                              static_cast<float>(300 + 250 * math::Sin(a))};
                if (i > 0) s.Mirror(corners[i].x, corners[i].y, corners[i - 1].x, corners[i - 1].y);
            }
            for (int i = 0; i < 10; ++i) {
                // Ten rays from different points inside the ring, aimed at every third corner.
                RayTowards(s, 400 + 7 * i, 300 - 5 * i, corners[3 * i].x, corners[3 * i].y);
            }
            break;
        }
        default:
            s.Rect(200, 200, 400, 400, 1.5f);
            // The small blocks fill opposite quarters of the large one, so sides coincide, and all
            // three meet at (300, 300), where one of the rays is aimed.
            s.Rect(200, 200, 300, 300, 1.5f);
            s.Rect(300, 300, 400, 400, 1.7f);
            RayTowards(s, 100, 100, 200, 200);
            RayTowards(s, 500, 250, 300, 300);
            break;
    }
    for (int i = 0; i < 10; ++i) AnyRay(s, r);
}

// Glass: heads inside blocks, overlapping blocks, beams held by total reflection,
// and many triangles (some degenerate) for the start medium.
void GlassScene(Scene& s, Random& r, int which) {
    WorkAreaState& st = s.state();
    if (which < 8) {
        for (int i = 0; i < 4; ++i) AnyRect(s, r);
        for (int i = 0; i < 4; ++i) AnyTriangle(s, r);
        for (int i = 0; i < 16; ++i) {
            if (!RayRoom(s)) break;
            // Below divides by the count, which the four blocks added above keep from being zero.
            const RectangularGlass& g =
                st.rectangularGlasses.item[r.Below(st.rectangularGlasses.count)];
            const float nFactor = r.Float(1, 1.1);
            const double degrees = r.Real(0, 360);
            // A head inside the chosen block; it may lie in other glass as well, since nothing
            // keeps the elements apart.
            const float y = r.Float(g.y1, g.y2), x = r.Float(g.x1, g.x2);
            s.RayAt(x, y, degrees, nFactor);
        }
    } else if (which < 12) {
        // Held inside a block by total reflection until the piece bound.
        s.Rect(200, 150, 600, 450, 2.4f);
        s.Triangle(650, 100, 790, 100, 720, 300, 2.4f);
        for (int i = 0; i < 10; ++i) {
            const int quadrant = r.Below(4);
            // For n = 2.4 the critical angle is about 24.6 degrees. Directions within 5 degrees of
            // a diagonal meet the block's sides at 40 to 50 degrees from the normal, so they are
            // reflected totally each time.
            const double tilt = r.Real(-5, 5);
            const float y = r.Float(200, 400), x = r.Float(250, 550);
            s.RayAt(x, y, 45 + 90 * quadrant + tilt);
        }
    } else {
        for (int i = 0; i < 30; ++i) {
            // One triangle in seven is degenerate, and `which` shifts their places in the table,
            // so that rays reach them after different numbers of sound ones.
            if (i % 7 == which % 7) {
                const float x = r.Float(0, 800), y = r.Float(0, 600);
                const float y3 = r.Float(0, 600), x3 = r.Float(0, 800);
                // The second vertex is the first again for even i, and 0.4 of a pixel to its right
                // for odd i.
                s.Triangle(x, y, x + (i % 2 ? 0.4f : 0.0f), y, x3, y3, 1.5f);
            } else {
                AnyTriangle(s, r);
            }
        }
        for (int i = 0; i < 30; ++i) {
            const Prism& t = st.prisms.item[r.Below(st.prisms.count)];
            // The mean of the vertices lies inside a sound triangle, so these beams start in
            // glass.
            const float hx = (t.x1 + t.x2 + t.x3) / 3, hy = (t.y1 + t.y2 + t.y3) / 3;
            if (r.Chance(0.7)) {
                s.RayAt(hx, hy, r.Real(0, 360));
            } else {
                AnyRay(s, r);
            }
        }
    }
    for (int i = 0; i < 3; ++i) AnyRay(s, r);
}

void RandomScene(Scene& s, Random& r, int most) {
    for (const int kind : kKinds) {
        // From none up to `most` elements of each kind: with `most` = 3 a scene has at most 21
        // elements.
        const int n = r.Below(most + 1);
        for (int i = 0; i < n; ++i) AnyElement(s, r, kind);
    }
    const int rays = 1 + r.Below(30);
    for (int i = 0; i < rays; ++i) AnyRay(s, r);
}

// Fills the tables of all seven kinds, and that of the rays, to the last record.
void FullTablesScene(Scene& s, Random& r) {
    for (const int kind : kKinds) {
        for (int i = 0; i < kTableCapacity; ++i) AnyElement(s, r, kind);
    }
    for (int i = 0; i < kTableCapacity; ++i) AnyRay(s, r);
}

// Commands in the waits of a slow run, as a window could handle them there.
class EditInWaits final : public WaitScript {
  public:
    explicit EditInWaits(int which) : which_(which) {}

    bool During(WorkAreaState& st, int wait) override {
        // Acts once, in the third wait, when the run is already under way. A run with fewer waits
        // is never edited.
        if (wait != 3) return false;
        switch (which_) {
            case 0:  // a spherical mirror moved
                for (Table<SphericalMirror>* t : {&st.convexMirrors, &st.concaveMirrors}) {
                    // Changes the centre and the radius but not the stored ends or angles of the
                    // arc.
                    for (int i = 0; i < t->count; ++i) t->item[i].cx += 15, t->item[i].r *= 1.1f;
                }
                return false;
            case 1: st.originX += 33, st.originY -= 21; return false;
            case 2: st.scale = st.scale == 1 ? 2 : 1; return false;
            case 3:
                for (int i = 0; i < st.convexLenses.count; ++i) st.convexLenses.item[i].f *= 0.5f;
                for (int i = 0; i < st.rectangularGlasses.count; ++i)
                    st.rectangularGlasses.item[i].n = 2.2f;
                return false;
            // The run is stepping through this table while it gets shorter; the count must not go
            // below zero.
            case 4: st.lightRays.count = std::max(st.lightRays.count - 2, 0); return false;
            case 5:  // elements moved, then the run command again
                for (int i = 0; i < st.planeMirrors.count; ++i) st.planeMirrors.item[i].x1 += 40;
                return true;
            case 6:  // mirrors deleted, their records left behind
                // Only the counts change: the old records can still be read behind them, so a run
                // that used them would show in the digest.
                st.convexMirrors.count = 0, st.concaveMirrors.count = 0;
                return false;
            // Removes the rays and asks for a new run, which then has nothing to trace while the
            // outer run is still waiting.
            default: st.lightRays.count = 0; return true;
        }
    }

  private:
    int which_;
};

void SlowScene(Scene& s, Random& r) {
    for (const int kind : kKinds) {
        for (int i = 0; i < 3; ++i) AnyElement(s, r, kind);
    }
    for (int i = 0; i < 10; ++i) AnyRay(s, r);
}

// Beams that only touch a mirror's circle: along the whole-pixel lines that are
// tangent to it, where the circle test's discriminant comes out exactly 0.
void TangentScene(Scene& s, Random& r, int j) {
    const int kind = j % 2 ? kConvexMirror : kConcaveMirror;
    // Centre and radius are whole numbers, so the tangent lines are exact as floats. With centre
    // (300, 200) and radius 50 the upper one is y = 150, and the rightward ray on it goes from x =
    // 190 to its head at 200.
    const float cx = static_cast<float>(200 + r.Below(400)),
                cy = static_cast<float>(150 + r.Below(300));
    const float radius = static_cast<float>(20 + r.Below(120));
    // The whole circle, or an arc that ends at its top tangent point.
    if (j < 4) {
        s.Spherical(kind, cx, cy, radius, 0, 359.9);
    } else {
        // The arc begins at 90 degrees, the topmost point, so the upper tangent touches the mirror
        // exactly at its end.
        s.Spherical(kind, cx, cy, radius, 90, 200);
    }
    for (const float y : {cy - radius, cy + radius}) {
        s.Ray(cx - radius - 60, y, cx - radius - 50, y);  // rightwards
        s.Ray(cx + radius + 60, y, cx + radius + 50, y);  // leftwards
    }
    for (const float x : {cx - radius, cx + radius}) {
        s.Ray(x, cy + radius + 60, x, cy + radius + 50);  // up
        s.Ray(x, cy - radius - 60, x, cy - radius - 50);  // down
    }
    for (int i = 0; i < 6; ++i) AnyRay(s, r);
}

// The optics kit among the first kinds: round and semicircular glass, screens,
// point sources (every third at the centre of the last glass, so that it starts
// inside) and parallel beams.
void KitScene(Scene& s, Random& r, int j) {
    // None to three of the first kinds. The adders called directly further down have no test for
    // room, so their counts are kept small.
    const int elements = r.Below(4);
    for (int e = 0; e < elements; ++e) {
        const int kind = kKinds[r.Below(kKindCount)];
        AnyElement(s, r, kind);
    }
    float lastX = 400, lastY = 300;
    const int glasses = 1 + r.Below(3);
    for (int g = 0; g < glasses; ++g) {
        const float cx = r.Float(50, 750), cy = r.Float(50, 550);
        const float radius = r.Float(5, 200), n = r.Float(1, 2.5);
        lastX = cx, lastY = cy;
        if (r.Chance(0.5)) {
            // Goes beyond one turn in both directions, so directions outside 0 to 360 occur too.
            const float facing = r.Float(-360, 720);
            s.Semicircle(cx, cy, radius, facing, n);
        } else {
            s.RoundGlass(cx, cy, radius, n);
        }
    }
    const int screens = r.Below(3);
    for (int k = 0; k < screens; ++k) {
        const float x = r.Float(0, 800), y = r.Float(0, 600);
        const double a = r.Real(0, 2 * kPi), length = r.Real(10, 400);
        s.Screen(x, y, static_cast<float>(x + length * math::Cos(a)),
                 static_cast<float>(y + length * math::Sin(a)));
    }
    const int sources = 1 + r.Below(2);
    for (int k = 0; k < sources; ++k) {
        // Only the first source of every third scene starts at a glass centre; a second source is
        // placed at random.
        const bool inside = j % 3 == 0 && k == 0;
        const float x = inside ? lastX : r.Float(0, 800);
        const float y = inside ? lastY : r.Float(0, 600);
        const double aim = r.Real(0, 2 * kPi);
        const int rays = 1 + r.Below(kMaxSourceRays);
        // The two ranges overlap, so the fan may also be given with its start above its end.
        const float from = r.Float(-200, 50), to = r.Float(-50, 200);
        const float nFactor = r.Chance(0.3) ? r.Float(1, 1.1) : 1.0f;
        // The second point lies 40 pixels away in the direction of the aim, with y reversed
        // because angles count upwards.
        s.PointSource(x, y, static_cast<float>(x + 40 * math::Cos(aim)),
                      static_cast<float>(y - 40 * math::Sin(aim)), rays, from, to, nFactor);
    }
    const int beams = r.Below(3);
    for (int k = 0; k < beams; ++k) {
        const float x = r.Float(0, 800), y = r.Float(0, 600);
        const double a = r.Real(0, 2 * kPi), length = r.Real(10, 300);
        // Both limits can occur, hence the + 1.
        const int rays = kMinBeamRays + r.Below(kMaxBeamRays - kMinBeamRays + 1);
        s.ParallelBeam(x, y, static_cast<float>(x + length * math::Cos(a)),
                       static_cast<float>(y + length * math::Sin(a)), rays);
    }
    if (j % 4 == 1) AnyRay(s, r);
}

using BenchScene = std::unique_ptr<WorkAreaState> (*)();
constexpr BenchScene kBenchScenes[] = {TeachingScene, FullScene, TrappedScene, BoxScene};
// Matched with kBenchScenes by position, so the two lists must stay in the same order and of the
// same length.
const char* const kBenchNames[] = {"teaching", "full-tables", "trapped", "closed-box"};

// ---- The list of families.

struct Family {
    const char* name;
    // `make` gets j from 0 to count - 1. Raising the count adds scenes at the end of the family
    // and leaves the earlier draws alone.
    int count;
    // Builds scene `j` of the family into a new scene object; may set a script.
    std::function<std::unique_ptr<Scene>(Random&, int j, std::unique_ptr<WaitScript>&)> make;
};

// The place of a family in this list is part of its seed, so a new family belongs at the end:
// inserted further up, it would change the scenes of all those after it.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"kind", kKindCount * 4 * 2,
         [](Random& r, int j, auto&) {
             // Eight scenes for each kind, two in each of the first four frames. Scene 13 has kind
             // 13 / 8 = 1, the rectangular glass, and frame 13 / 2 % 4 = 2.
             auto s = NewScene(kFrames[j / 2 % 4]);
             KindScene(*s, r, kKinds[j / 8]);
             return s;
         }},
        {"ends", 42,
         [](Random& r, int j, auto&) {
             auto s = NewScene(kFrames[j % kFrameCount]);
             // Every sixth scene is a chain. As there are also six frames, all chains are built in
             // the last one.
             EndsScene(*s, r, kKinds[j % kKindCount], j % 6 == 5);
             return s;
         }},
        {"grazing", 42,
         [](Random& r, int j, auto&) {
             // Six frames and seven kinds have no common factor, so the 42 scenes pair each frame
             // with each kind once.
             auto s = NewScene(kFrames[j % kFrameCount]);
             GrazingScene(*s, r, kKinds[j % kKindCount]);
             return s;
         }},
        {"steep", 42,
         [](Random& r, int j, auto&) {
             auto s = NewScene(kFrames[j % kFrameCount]);
             // The leaning elements come in every second block of seven scenes, so each kind is
             // seen both with and without them.
             SteepScene(*s, r, kKinds[j % kKindCount], j / kKindCount % 2 == 1);
             return s;
         }},
        {"degenerate", 31,
         [](Random& r, int j, auto&) {
             auto s = NewScene(kFrames[j % 3]);
             DegenerateScene(*s, r, j);
             return s;
         }},
        {"ties", 12,
         [](Random& r, int j, auto&) {
             auto s = NewScene(kFrames[j % 2]);
             TieScene(*s, r, j);
             return s;
         }},
        {"glass", 20,
         [](Random& r, int j, auto&) {
             auto s = NewScene(kFrames[j % kFrameCount]);
             // Twenty scenes: eight with heads in mixed glass, four with trapped beams and eight
             // with many triangles.
             GlassScene(*s, r, j);
             return s;
         }},
        {"random", 80,
         [](Random& r, int j, auto&) {
             // The origin lies from 200 pixels before the work area to well beyond its far edges.
             // Both values are drawn before the scale.
             const int originX = r.Below(1200) - 200, originY = r.Below(1000) - 200;
             constexpr int kScales[] = {1, 1, 1, 2, 3, -1, 5, 10};
             auto s = NewScene({originX, originY, kScales[r.Below(8)]});
             // The first half of the family is sparse, the second crowded.
             RandomScene(*s, r, j < 40 ? 3 : 12);
             return s;
         }},
        {"full", 10,
         [](Random& r, int j, auto&) {
             auto s = NewScene(kFrames[j % kFrameCount]);
             FullTablesScene(*s, r);
             return s;
         }},
        {"slow", 8,
         [](Random& r, int j, std::unique_ptr<WaitScript>& script) {
             auto s = NewScene(kFrames[0]);
             SlowScene(*s, r);
             // j selects the edit, so the eight scenes correspond to the eight cases of
             // EditInWaits. Frame 0 has scale 1, which the edit of the scale turns into 2.
             script = std::make_unique<EditInWaits>(j);
             return s;
         }},
        {"tangent", 6,
         [](Random& r, int j, auto&) {
             constexpr Frame kTangentFrames[] = {{0, 0, 1}, {400, 300, 1}, {13, 17, 3}};
             // Over six scenes each frame comes with both kinds of mirror, as j % 3 and j % 2 do
             // not keep step.
             auto s = NewScene(kTangentFrames[j % 3]);
             TangentScene(*s, r, j);
             return s;
         }},
        {"kit", 24,
         [](Random& r, int j, auto&) {
             auto s = NewScene(kFrames[j % kFrameCount]);
             KitScene(*s, r, j);
             return s;
         }},
    };
    return families;
}

// The scene object only lends its element adders: the state moves out of it.
std::unique_ptr<WorkAreaState> TakeState(Scene& s) {
    // The state gets an owner of its own, so it remains valid when the scene object is destroyed.
    auto state = std::make_unique<WorkAreaState>();
    *state = s.state();
    return state;
}

}  // namespace

// The bench scenes count too; GeneratedScene numbers them after all the families.
int GeneratedSceneCount() {
    int count = static_cast<int>(std::size(kBenchScenes));
    for (const Family& f : Families()) count += f.count;
    return count;
}

// Walks the families to find the one that holds number k. The first has 56 scenes, so k = 60 is
// scene 4 of the second, "ends/4". Numbers past the families select a bench scene; k must lie
// below GeneratedSceneCount, or the bench tables are read past their end.
IdentityScene GeneratedScene(int k) {
    int first = 0;
    // The family's place, multiplied by 1000 in the seed: "ends/4" is seeded with kSeed + 1004.
    // Seeds of neighbouring families stay apart while no family has more than 1000 scenes.
    std::uint64_t family = 0;
    for (const Family& f : Families()) {
        if (k < first + f.count) {
            const int j = k - first;
            // Each family draws from its own seeds: scenes added to one family leave
            // the others as they were.
            Random random(kSeed + 1000 * family + static_cast<std::uint64_t>(j));
            IdentityScene scene;
            // Also fills in the script, which only the slow family sets; for the others it stays
            // empty and the run is not slow.
            const std::unique_ptr<Scene> s = f.make(random, j, scene.script);
            scene.name = f.name;
            scene.name += '/';
            scene.name += std::to_string(j);
            // The kind is added for the reader of a failure, as in "kind/13-rect-glass".
            if (scene.name.starts_with("kind/")) {
                scene.name += '-';
                scene.name += KindName(kKinds[j / 8]);
            }
            scene.state = TakeState(*s);
            return scene;
        }
        first += f.count;
        ++family;
    }
    const int b = k - first;
    IdentityScene scene;
    scene.name = "bench/";
    scene.name += kBenchNames[b];
    scene.state = kBenchScenes[b]();
    return scene;
}

std::vector<std::string> ExampleNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".qvr") names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order; sorting gives the same sequence on each
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

IdentityScene ExampleScene(const std::string& folder, const std::string& fileName) {
    IdentityScene scene;
    scene.name = "example/" + fileName;
    scene.state = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome =
        LoadExperiment(*scene.state, (std::filesystem::path(folder) / fileName).string());
    // A refused file is still run with the state the loader left. Its changed name matches no
    // record of the plain name, so a load failure shows up in the comparison.
    if (!outcome.accepted()) scene.name += " (not loaded: " + outcome.message + ")";
    return scene;
}

void DigestPinnedScenes(const std::string& examplesFolder,
                        const std::function<void(const SceneDigests&)>& take) {
    // All runs share one set of tables, so each starts over what the one before left in them. A
    // run that relied on old contents would change its digest with the order of the scenes.
    const auto tables = std::make_unique<RunTables>();
    const auto digest = [&](const std::function<IdentityScene()>& build) {
        IdentityScene scene = build();
        const RunDigests run = DigestRun(*scene.state, *tables, scene.script.get());
        // Built a second time from the same seed or file, because a script in the first run may
        // have edited the state, and the two traces are only comparable from equal starts.
        IdentityScene again = build();
        take({scene.name, run, DigestRunOnNullCanvas(*again.state, *tables, again.script.get())});
    };
    // The generated scenes come first and the example files after them; `take` is called once for
    // each, after both of its runs.
    for (int k = 0; k < GeneratedSceneCount(); ++k) digest([k] { return GeneratedScene(k); });
    for (const std::string& file : ExampleNames(examplesFolder)) {
        digest([&] { return ExampleScene(examplesFolder, file); });
    }
}

}  // namespace quarnex::trace_identity
