// SPDX-License-Identifier: GPL-3.0-or-later
// Kind codes: one enumeration for the selection, the tools, the clipboard, the
// property dialogs and the count lines of the experiment file.
#pragma once

namespace quarnex {

enum Kind : int {
    kNone = 0,
    kLightRay = 1,          // LightRay, lightRays
    kRectangularGlass = 2,  // RectangularGlass, rectangularGlasses
    kPrism = 3,             // Prism, prisms
    kThickConvexLens = 4,   // ThickLens, thickLenses: reserved, never filled
    kThickConcaveLens = 5,  // reserved, no table
    kConvexLens = 6,        // Lens, convexLenses
    kConcaveLens = 7,       // Lens, concaveLenses
    kConvexMirror = 8,      // SphericalMirror, convexMirrors
    kConcaveMirror = 9,     // SphericalMirror, concaveMirrors
    kPlaneMirror = 10,      // PlaneMirror, planeMirrors
    kPlainLine = 11,        // line, plainLines
    kNote = 12,             // text, notes
    // The kinds of the second file version.
    kPointSource = 13,        // PointSource, pointSources
    kParallelBeam = 14,       // ParallelBeam, parallelBeams
    kSemicircularGlass = 15,  // SemicircularGlass, semicircularGlasses
    kRoundGlass = 16,         // RoundGlass, roundGlasses
    kScreen = 17,             // Screen, screens
};

// Every element table holds this many records.
inline constexpr int kTableCapacity = 30;

// The highest kind code.
inline constexpr int kLastKind = kScreen;

// Rays a point source and a parallel beam can emit.
inline constexpr int kMinSourceRays = 1, kMaxSourceRays = 36;
inline constexpr int kMinBeamRays = 2, kMaxBeamRays = 30;

}  // namespace quarnex
