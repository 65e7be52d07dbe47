// SPDX-License-Identifier: GPL-3.0-or-later
// Elements appended to a window state's tables, in work-area pixels: the one way
// the tests and the benchmarks build their scenes. The pinned traces depend on
// every rounding here; change none of them without recording the digests again.
#pragma once

#include "engine/arc_ends.h"
#include "model/work_area_state.h"
#include "numeric/portable_math.h"

namespace quarnex::scene_builder {

inline constexpr double kDeg = 3.141592653589793 / 180;

// The next free slot of `table`, counted in.
template <class R>
R& Append(Table<R>& table) {
    return table.item[table.count++];
}

// A red ray whose head is (x2, y2), pointing away from (x1, y1); returns its slot.
inline int AddRay(WorkAreaState& s, float x1, float y1, float x2, float y2, float nFactor = 1) {
    LightRay& r = Append(s.lightRays);
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    r.nFactor = nFactor;
    r.red = 255, r.green = 0, r.blue = 0;
    return s.lightRays.count - 1;
}

// A red ray whose head is (x, y), leaving in direction `radians` (counter-clockwise,
// y up), its tail `tail` pixels behind.
inline int AddRayAt(WorkAreaState& s, double x, double y, double radians, double tail,
                    float nFactor = 1) {
    return AddRay(s, static_cast<float>(x - tail * math::Cos(radians)),
                  static_cast<float>(y + tail * math::Sin(radians)), static_cast<float>(x),
                  static_cast<float>(y), nFactor);
}

inline void AddMirror(WorkAreaState& s, float x1, float y1, float x2, float y2) {
    PlaneMirror& m = Append(s.planeMirrors);
    m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2;
}

inline void AddRect(WorkAreaState& s, float x1, float y1, float x2, float y2, float n) {
    RectangularGlass& g = Append(s.rectangularGlasses);
    g.x1 = x1, g.y1 = y1, g.x2 = x2, g.y2 = y2, g.n = n;
}

inline void AddTriangle(WorkAreaState& s, float x1, float y1, float x2, float y2, float x3,
                        float y3, float n) {
    Prism& g = Append(s.prisms);
    g.x1 = x1, g.y1 = y1, g.x2 = x2, g.y2 = y2, g.x3 = x3, g.y3 = y3, g.n = n;
}

// A lens into `table` (the convex or the concave lenses).
inline void AddLens(Table<Lens>& table, float x1, float y1, float x2, float y2, float f) {
    Lens& l = Append(table);
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2, l.f = f;
}

// A spherical mirror into `table` (the convex or the concave mirrors); angles in
// degrees, end points computed as the editor does.
inline void AddSpherical(Table<SphericalMirror>& table, float cx, float cy, float r, double fromDeg,
                         double toDeg) {
    SphericalMirror& m = Append(table);
    m.cx = cx, m.cy = cy, m.r = r;
    m.fromAngle = static_cast<float>(fromDeg * kDeg);
    m.toAngle = static_cast<float>(toDeg * kDeg);
    SetArcEnds<float>(m);
}

// A red point source at (x, y) aiming at (ax, ay), `rays` rays from `fromDeg` to
// `toDeg` about the aim.
inline void AddPointSource(WorkAreaState& s, float x, float y, float ax, float ay, int rays,
                           float fromDeg, float toDeg, float nFactor = 1) {
    PointSource& p = Append(s.pointSources);
    p.x1 = x, p.y1 = y, p.x2 = ax, p.y2 = ay;
    p.rays = rays, p.fromAngle = fromDeg, p.toAngle = toDeg, p.nFactor = nFactor;
    p.red = 255, p.green = 0, p.blue = 0;
}

// A red parallel beam of `rays` rays from (x1, y1) to (x2, y2).
inline void AddParallelBeam(WorkAreaState& s, float x1, float y1, float x2, float y2, int rays,
                            float nFactor = 1) {
    ParallelBeam& b = Append(s.parallelBeams);
    b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2;
    b.rays = rays, b.nFactor = nFactor;
    b.red = 255, b.green = 0, b.blue = 0;
}

// Semicircular glass whose flat side faces `facingDeg`.
inline void AddSemicircle(WorkAreaState& s, float cx, float cy, float r, float facingDeg, float n) {
    SemicircularGlass& g = Append(s.semicircularGlasses);
    g.cx = cx, g.cy = cy, g.r = r, g.facing = facingDeg, g.n = n;
}

inline void AddRoundGlass(WorkAreaState& s, float cx, float cy, float r, float n) {
    RoundGlass& g = Append(s.roundGlasses);
    g.cx = cx, g.cy = cy, g.r = r, g.n = n;
}

inline void AddScreen(WorkAreaState& s, float x1, float y1, float x2, float y2) {
    Screen& m = Append(s.screens);
    m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2;
}

}  // namespace quarnex::scene_builder
