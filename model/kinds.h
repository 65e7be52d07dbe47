// SPDX-License-Identifier: GPL-3.0-or-later
// Kind codes: one enumeration for the selection, the tools, the clipboard, the
// property dialogs and the count lines of the experiment file.
#pragma once

namespace quarnex {

enum Kind : int {
    kNone = 0,
    kRay = 1,            // gx, allgx
    kRectGlass = 2,      // fxbl, allfxbl
    kTriGlass = 3,       // sjbl, allsjbl
    kThickConvex = 4,    // zst, allzst: reserved, never filled
    kThickConcave = 5,   // reserved, no table
    kConvexLens = 6,     // lxt, alllxt
    kConcaveLens = 7,    // lxt, alllxa
    kConvexMirror = 8,   // tmj, alltmj
    kConcaveMirror = 9,  // amj, allamj
    kPlaneMirror = 10,   // jz, alljz
    kPlainLine = 11,     // line, allline
    kAnnotation = 12,    // text, alltext
};

// Every element table holds this many records.
inline constexpr int kTableCapacity = 30;

}  // namespace quarnex
