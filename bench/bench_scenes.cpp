// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_scenes.h"

#include <random>

#include "numeric/portable_math.h"
#include "tests/support/scene_builder.h"

namespace quarnex {
namespace {

using scene_builder::AddMirror;
using scene_builder::AddSpherical;
using scene_builder::Append;
using scene_builder::kDeg;

// A ray whose head is (x, y), leaving in direction `degrees`, with a short tail.
void AddRay(WorkAreaState& s, double x, double y, double degrees, float nFactor = 1) {
    scene_builder::AddRayAt(s, x, y, degrees * kDeg, 20, nFactor);
}

// An upright lens at `x`.
void AddLens(Table<Lens>& table, float x, float y1, float y2, float f) {
    scene_builder::AddLens(table, x, y1, x, y2, f);
}

std::unique_ptr<WorkAreaState> NewState() {
    auto s = std::make_unique<WorkAreaState>();
    s->originX = 400, s->originY = 300, s->scale = 1;
    return s;
}

// The four mirror walls round the work area, 10 pixels in.
void AddWalls(WorkAreaState& s) {
    AddMirror(s, 0, 10, 800, 10);
    AddMirror(s, 790, 0, 790, 600);
    AddMirror(s, 800, 590, 0, 590);
    AddMirror(s, 10, 600, 10, 0);
}

// A triangle with a corner at (x, y) and the others drawn by `at`.
template <class Draw>
void AddPrism(WorkAreaState& s, float x, float y, Draw at) {
    Prism& tri = Append(s.prisms);
    tri = {"", x,   y, x + at(-60, 60), y + at(20, 60), x + at(20, 60), y + at(-60, 60), 1.6f,
           0,  255, 0};
}

}  // namespace

// Ten rays of two colours into a prism, on through a convex and a concave lens
// to a plane mirror and two spherical mirrors.
std::unique_ptr<WorkAreaState> TeachingScene() {
    auto s = NewState();
    for (int i = 0; i < 10; ++i) AddRay(*s, 40, 250 + 6 * i, 8, i % 2 ? 1.02f : 1.0f);
    Prism& prism = Append(s->prisms);
    prism = {"", 180, 150, 110, 380, 250, 380, 1.5f, 200, 200, 255};
    AddLens(s->convexLenses, 360, 150, 450, 120);
    AddLens(s->concaveLenses, 470, 150, 450, 80);
    AddMirror(*s, 700, 80, 720, 560);
    AddSpherical(s->concaveMirrors, 400, 320, 300, 240, 300);
    AddSpherical(s->convexMirrors, 250, 120, 60, 200, 340);
    return s;
}

// Every table full: 360 boundaries and 30 rays.
std::unique_ptr<WorkAreaState> FullScene() {
    auto s = NewState();
    std::mt19937 random(12345);
    auto at = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    // The draws for one call are taken beforehand, from its last argument to its
    // first as GCC evaluated them when the scene was made: compilers differ there.
    for (int i = 0; i < kTableCapacity; ++i) {
        const float degrees = at(0, 360), rayY = at(20, 580), rayX = at(20, 780);
        AddRay(*s, rayX, rayY, degrees);
        const float x = at(50, 700), y = at(50, 500);
        const float y2 = y + at(-60, 60), x2 = x + at(-60, 60);
        AddMirror(*s, x, y, x2, y2);
        RectangularGlass& rect = Append(s->rectangularGlasses);
        rect = {"", at(0, 700), at(0, 500), 0, 0, 1.5f, 0, 0, 255};
        rect.x2 = rect.x1 + at(10, 80), rect.y2 = rect.y1 + at(10, 80);
        Prism& tri = Append(s->prisms);
        const float tx = at(50, 700), ty = at(50, 500);
        tri = {
            "", tx,  ty, tx + at(-60, 60), ty + at(10, 60), tx + at(10, 60), ty + at(-60, 60), 1.6f,
            0,  255, 0};
        // A length the convex lens draws and replaces, kept so that the scene stays
        // the one the benchmarks have always timed.
        const float f = at(40, 150), unused = at(10, 100), lensY = at(0, 500), lensX = at(20, 780);
        AddLens(s->convexLenses, lensX, lensY, unused, f);
        s->convexLenses.item[i].y2 = s->convexLenses.item[i].y1 + at(20, 100);
        const float f2 = at(40, 150), lensY2 = at(0, 500), lensX2 = at(20, 780);
        AddLens(s->concaveLenses, lensX2, lensY2, 0, f2);
        s->concaveLenses.item[i].y2 = s->concaveLenses.item[i].y1 + at(20, 100);
        for (Table<SphericalMirror>* mirrors : {&s->convexMirrors, &s->concaveMirrors}) {
            const double from = at(0, 360);
            const double to = from + at(20, 170);
            const float r = at(20, 100), cy = at(50, 550), cx = at(50, 750);
            AddSpherical(*mirrors, cx, cy, r, from, to);
        }
    }
    return s;
}

// Thirty rays in a closed square of four mirrors whose ends overlap at the
// corners: no beam can leave, so every one ends at the piece bound.
std::unique_ptr<WorkAreaState> TrappedScene() {
    auto s = NewState();
    AddMirror(*s, 80, 20, 720, 20);    // reflects downwards
    AddMirror(*s, 700, 0, 700, 580);   // reflects to the left
    AddMirror(*s, 720, 560, 80, 560);  // reflects upwards
    AddMirror(*s, 100, 580, 100, 0);   // reflects to the right
    for (int i = 0; i < kTableCapacity; ++i) {
        AddRay(*s, 400, 40 + 17 * i, i % 2 ? 0.7 + 2.9 * i : 180.3 + 3.1 * i);
    }
    return s;
}

// Four walls reflecting inwards, thirteen back-to-back pairs of mirrors inside
// them, six rectangular and four triangular blocks, twenty rays.
std::unique_ptr<WorkAreaState> BoxScene() {
    auto s = NewState();
    AddWalls(*s);
    std::mt19937 random(2024);
    auto at = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    for (int i = 0; i < 13; ++i) {
        const float x = at(60, 740), y = at(60, 540);
        const double a = at(0, 180) * kDeg;
        const float dx = static_cast<float>(40 * math::Cos(a));
        const float dy = static_cast<float>(40 * math::Sin(a));
        // The partner lies a fiftieth of a pixel to the left of (x - dx, y - dy) ->
        // (x + dx, y + dy) and runs the other way, so each of the two reflects on its
        // outer side; a beam rarely slips into the gap between them.
        constexpr double kGap = 0.02;
        const float nx = static_cast<float>(kGap * math::Sin(a));
        const float ny = static_cast<float>(-kGap * math::Cos(a));
        AddMirror(*s, x - dx, y - dy, x + dx, y + dy);
        AddMirror(*s, x + dx + nx, y + dy + ny, x - dx + nx, y - dy + ny);
    }
    for (int i = 0; i < 6; ++i) {
        RectangularGlass& rect = Append(s->rectangularGlasses);
        rect = {"", at(40, 680), at(40, 480), 0, 0, 1.5f, 0, 0, 255};
        rect.x2 = rect.x1 + at(20, 80), rect.y2 = rect.y1 + at(20, 80);
    }
    for (int i = 0; i < 4; ++i) {
        const float tx = at(80, 700), ty = at(80, 500);
        AddPrism(*s, tx, ty, at);
    }
    for (int i = 0; i < 20; ++i) {
        const float x = at(30, 770), y = at(30, 570), degrees = at(0, 360);
        AddRay(*s, x, y, degrees, 1 + 0.01f * i);
    }
    return s;
}

std::unique_ptr<WorkAreaState> LensesScene() {
    auto s = NewState();
    AddWalls(*s);
    std::mt19937 random(2027);
    auto at = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    for (int i = 0; i < 30; ++i) {
        const float x = at(60, 740), y = at(60, 540), half = at(30, 60);
        const double a = at(0, 180) * kDeg;
        const float dx = static_cast<float>(half * math::Cos(a));
        const float dy = static_cast<float>(half * math::Sin(a));
        scene_builder::AddLens(i < 20 ? s->convexLenses : s->concaveLenses, x - dx, y - dy, x + dx,
                               y + dy, at(40, 160));
    }
    for (int i = 0; i < 20; ++i) AddRay(*s, at(30, 770), at(30, 570), at(0, 360));
    return s;
}

std::unique_ptr<WorkAreaState> PrismsScene() {
    auto s = NewState();
    AddWalls(*s);
    std::mt19937 random(2028);
    auto at = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    for (int i = 0; i < 30; ++i) {
        const float tx = at(80, 700), ty = at(80, 500);
        AddPrism(*s, tx, ty, at);
    }
    for (int i = 0; i < 20; ++i)
        AddRay(*s, at(30, 770), at(30, 570), at(0, 360), 1 + 0.01f * static_cast<float>(i));
    return s;
}

std::unique_ptr<WorkAreaState> FullKitScene() {
    auto s = FullScene();
    std::mt19937 random(2027);
    auto at = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    for (int i = 0; i < kTableCapacity; ++i) {
        const float sx = at(20, 780), sy = at(20, 580);
        scene_builder::AddPointSource(*s, sx, sy, sx + 40, sy, kMaxSourceRays, -180, 180);
        const float bx = at(20, 700), by = at(20, 500);
        const float bx2 = bx + at(10, 100), by2 = by + at(10, 100);
        scene_builder::AddParallelBeam(*s, bx, by, bx2, by2, kMaxBeamRays);
        const float hx = at(50, 750), hy = at(50, 550), hr = at(10, 60), facing = at(0, 360);
        scene_builder::AddSemicircle(*s, hx, hy, hr, facing, 1.5f);
        const float ox = at(50, 750), oy = at(50, 550), radius = at(10, 60);
        scene_builder::AddRoundGlass(*s, ox, oy, radius, 1.5f);
        const float wx = at(20, 780), wy = at(20, 580);
        const float wx2 = wx + at(-60, 60), wy2 = wy + at(-60, 60);
        scene_builder::AddScreen(*s, wx, wy, wx2, wy2);
    }
    return s;
}

}  // namespace quarnex
