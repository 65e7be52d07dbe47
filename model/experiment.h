// SPDX-License-Identifier: GPL-3.0-or-later
// What an experiment file stores: the element tables, the origin of the axes, the
// scale and the description. Everything starts zeroed and empty.
#pragma once

#include <string>

#include "model/records.h"
#include "model/tables.h"

namespace quarnex {

struct Experiment {
    Table<RectangularGlass> rectangularGlasses;
    Table<Prism> prisms;
    Table<LightRay> lightRays;
    Table<PlainLine> plainLines;
    Table<Note> notes;
    Table<PlaneMirror> planeMirrors;
    Table<SphericalMirror> convexMirrors;
    Table<SphericalMirror> concaveMirrors;
    Table<Lens> convexLenses;
    Table<Lens> concaveLenses;
    Table<ThickLens> thickLenses;  // the reserved kind 4: never filled
    // The kinds only the second file version holds.
    Table<PointSource> pointSources;
    Table<ParallelBeam> parallelBeams;
    Table<SemicircularGlass> semicircularGlasses;
    Table<RoundGlass> roundGlasses;
    Table<Screen> screens;

    // The user frame: its origin in work-area pixels and the user units per pixel.
    int originX = 0, originY = 0;
    int scale = 0;
    std::string description;

    // Empties the fifteen stored tables (their counts) and the description. Records,
    // sel, the clipboard copies, origin and scale keep their values.
    void Clear();
};

}  // namespace quarnex
