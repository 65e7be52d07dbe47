// SPDX-License-Identifier: GPL-3.0-or-later
// The kind table: for every element kind that has a table, its record type, its
// table in the window state, its short name, its name and its shape family, in one
// place. Code that needs a kind's table reaches it through ForEachStoredTable,
// VisitTable or VisitSelected instead of switching on kind codes; the reserved thick
// lenses 4 and 5 have no entry, so every loop and visit passes them by.
#pragma once

#include <type_traits>

#include "model/experiment.h"
#include "platform/interface_text.h"

namespace quarnex {

// How the pointer treats a kind: segments are grabbed at their two ends,
// rectangles at four corners, triangles at three vertices, mirrors show the two
// ends of their arc, circles (round and semicircular glass) at their centre and on
// their rim.
enum class Family { kSegment, kRectangle, kTriangle, kMirror, kCircle };

// One entry per kind code with a table:
// - Record: the record type, which two kinds share for the lenses, the spherical
//   mirrors and plane mirror and plain line;
// - table: the table of the kind in the Experiment;
// - shortName: the table's name without "all" (the concave lens "lxa"), which
//   reports such as qvrtool's check use as the key of the kind;
// - name: the kind as the tool bar names it (UTF-8, Chinese), marked in context "Kind":
//   a window shows InterfaceText("Kind", NameOf(kind));
// - family: see Family;
// - reshapeable: its handles can be grabbed (mirrors and notes only show theirs);
// - followsLiveMove: it follows the pointer during a live-mode move, since it acts on
//   light (plain lines and notes wait for the release).
template <int Code>
struct KindEntry;

#define QUARNEX_KIND_ENTRY(CODE, RECORD, TABLE, SHORT_NAME, NAME, FAMILY, RESHAPEABLE, LIVE) \
    template <>                                                                              \
    struct KindEntry<CODE> {                                                                 \
        using Record = RECORD;                                                               \
        static constexpr int code = CODE;                                                    \
        static constexpr auto table = &Experiment::TABLE;                                    \
        static constexpr const char* shortName = SHORT_NAME;                                 \
        static constexpr const char* name = NAME;                                            \
        static constexpr Family family = Family::FAMILY;                                     \
        static constexpr bool reshapeable = RESHAPEABLE;                                     \
        static constexpr bool followsLiveMove = LIVE;                                        \
    };

QUARNEX_KIND_ENTRY(kLightRay, LightRay, lightRays, "gx", QUARNEX_TEXT("Kind", "光线"), kSegment,
                   true, true)
QUARNEX_KIND_ENTRY(kRectangularGlass, RectangularGlass, rectangularGlasses, "fxbl",
                   QUARNEX_TEXT("Kind", "方形玻璃"), kRectangle, true, true)
QUARNEX_KIND_ENTRY(kPrism, Prism, prisms, "sjbl", QUARNEX_TEXT("Kind", "三角形玻璃"), kTriangle,
                   true, true)
QUARNEX_KIND_ENTRY(kConvexLens, Lens, convexLenses, "lxt", QUARNEX_TEXT("Kind", "理想凸透镜"),
                   kSegment, true, true)
QUARNEX_KIND_ENTRY(kConcaveLens, Lens, concaveLenses, "lxa", QUARNEX_TEXT("Kind", "理想凹透镜"),
                   kSegment, true, true)
QUARNEX_KIND_ENTRY(kConvexMirror, SphericalMirror, convexMirrors, "tmj",
                   QUARNEX_TEXT("Kind", "凸面镜"), kMirror, false, true)
QUARNEX_KIND_ENTRY(kConcaveMirror, SphericalMirror, concaveMirrors, "amj",
                   QUARNEX_TEXT("Kind", "凹面镜"), kMirror, false, true)
QUARNEX_KIND_ENTRY(kPlaneMirror, PlaneMirror, planeMirrors, "jz", QUARNEX_TEXT("Kind", "镜子"),
                   kSegment, true, true)
QUARNEX_KIND_ENTRY(kPlainLine, PlainLine, plainLines, "line", QUARNEX_TEXT("Kind", "普通线"),
                   kSegment, true, false)
QUARNEX_KIND_ENTRY(kNote, Note, notes, "text", QUARNEX_TEXT("Kind", "注释"), kRectangle, false,
                   false)
QUARNEX_KIND_ENTRY(kPointSource, PointSource, pointSources, "dgy", QUARNEX_TEXT("Kind", "点光源"),
                   kSegment, true, true)
QUARNEX_KIND_ENTRY(kParallelBeam, ParallelBeam, parallelBeams, "pxg",
                   QUARNEX_TEXT("Kind", "平行光"), kSegment, true, true)
QUARNEX_KIND_ENTRY(kSemicircularGlass, SemicircularGlass, semicircularGlasses, "byxbl",
                   QUARNEX_TEXT("Kind", "半圆形玻璃砖"), kCircle, true, true)
QUARNEX_KIND_ENTRY(kRoundGlass, RoundGlass, roundGlasses, "yxbl", QUARNEX_TEXT("Kind", "圆形玻璃"),
                   kCircle, true, true)
QUARNEX_KIND_ENTRY(kScreen, Screen, screens, "gp", QUARNEX_TEXT("Kind", "光屏"), kSegment, true,
                   true)

#undef QUARNEX_KIND_ENTRY

template <int... Codes>
struct KindList {};

// The kinds a file of the first version holds, and those only the second holds, each
// in kind-code order, which is also the order of the file's count lines and record
// sections; a second-version file has the first version's sections and then its own.
using FirstVersionKinds = KindList<kLightRay, kRectangularGlass, kPrism, kConvexLens, kConcaveLens,
                                   kConvexMirror, kConcaveMirror, kPlaneMirror, kPlainLine, kNote>;
using SecondVersionKinds =
    KindList<kPointSource, kParallelBeam, kSemicircularGlass, kRoundGlass, kScreen>;
// Every stored kind in kind-code order.
using StoredKinds = KindList<kLightRay, kRectangularGlass, kPrism, kConvexLens, kConcaveLens,
                             kConvexMirror, kConcaveMirror, kPlaneMirror, kPlainLine, kNote,
                             kPointSource, kParallelBeam, kSemicircularGlass, kRoundGlass, kScreen>;

// The orders in which the work area meets the kinds, each a list of kind codes:
// - ReDraw paints their symbols in this order, each over the ones before;
using DrawingOrder =
    KindList<kLightRay, kPlainLine, kNote, kConvexLens, kConcaveLens, kConcaveMirror, kConvexMirror,
             kRectangularGlass, kPlaneMirror, kPrism, kSemicircularGlass, kRoundGlass, kScreen,
             kPointSource, kParallelBeam>;
// - a press picks the first element in this order that it covers;
using HitTestOrder =
    KindList<kLightRay, kPlainLine, kNote, kRectangularGlass, kPrism, kConvexLens, kConcaveLens,
             kConvexMirror, kConcaveMirror, kPlaneMirror, kPointSource, kParallelBeam, kScreen,
             kSemicircularGlass, kRoundGlass>;
// - a run's boundary table holds the straight sides of these kinds in this order,
//   then the chords of the arcs of these;
using StraightBoundaryOrder = KindList<kPlaneMirror, kRectangularGlass, kPrism, kConvexLens,
                                       kConcaveLens, kSemicircularGlass, kScreen>;
using ArcBoundaryOrder = KindList<kConvexMirror, kConcaveMirror, kSemicircularGlass, kRoundGlass>;
// - a run's beams leave the light rays, then the point sources, then the parallel beams.
using LightSourceOrder = KindList<kLightRay, kPointSource, kParallelBeam>;

namespace kind_table_detail {

template <class State, class F, int... Codes>
void ForEach(State& s, F& f, KindList<Codes...>) {
    (f(s.*KindEntry<Codes>::table, Codes), ...);
}

template <class State, class F, int... Codes>
bool Any(State& s, F& f, KindList<Codes...>) {
    return (f(s.*KindEntry<Codes>::table, Codes) || ...);
}

template <class State, class F, int... Codes>
bool Visit(State& s, int kind, F& f, KindList<Codes...>) {
    return ((kind == Codes && (f(s.*KindEntry<Codes>::table), true)) || ...);
}

template <class Entry>
struct EntryTag {
    using Type = Entry;
};

template <class F, int... Codes>
bool VisitEntry(int kind, F& f, KindList<Codes...>) {
    return ((kind == Codes && (f(EntryTag<KindEntry<Codes>>{}), true)) || ...);
}

}  // namespace kind_table_detail

// Calls f(table, kindCode) for the fifteen stored tables in kind-code order.
template <class State, class F>
void ForEachStoredTable(State& s, F&& f) {
    kind_table_detail::ForEach(s, f, StoredKinds{});
}

// Calls f(table, kindCode) for the tables of the kinds of `Order`, in its order.
template <class Order, class State, class F>
void ForEachTableIn(State& s, F&& f) {
    kind_table_detail::ForEach(s, f, Order{});
}

// The same until f returns true; true when it did.
template <class Order, class State, class F>
bool AnyTableIn(State& s, F&& f) {
    return kind_table_detail::Any(s, f, Order{});
}

// Calls f(table) with the table of `kind`; false for codes without a table (0, the
// reserved thick lenses 4 and 5, unknown codes).
template <class State, class F>
bool VisitTable(State& s, int kind, F&& f) {
    return kind_table_detail::Visit(s, kind, f, StoredKinds{});
}

// Calls f(record) with the selected element; false when nothing is selected or the
// selected table's sel lies outside its slots.
template <class State, class F>
bool VisitSelected(State& s, F&& f) {
    bool visited = false;
    VisitTable(s, s.selKind, [&](auto& table) {
        if (table.sel < 0 || table.sel >= kTableCapacity) return;
        f(table.item[table.sel]);
        visited = true;
    });
    return visited;
}

// The table of `kind`, whose records are known to be R's: the lens, mirror and
// segment helpers that serve both kinds of one record type. Null when `kind` has
// another record type or no table.
template <class R, class State>
auto* TableOf(State& s, int kind) {
    using Result = std::conditional_t<std::is_const_v<State>, const Table<R>, Table<R>>;
    Result* found = nullptr;
    VisitTable(s, kind, [&](auto& table) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(table)>, Table<R>>)
            found = &table;
    });
    return found;
}

// The table's short name and the kind's name; empty for codes without a table.
inline const char* ShortNameOf(int kind) {
    const char* result = "";
    auto f = [&](auto tag) { result = decltype(tag)::Type::shortName; };
    kind_table_detail::VisitEntry(kind, f, StoredKinds{});
    return result;
}

inline const char* NameOf(int kind) {
    const char* result = "";
    auto f = [&](auto tag) { result = decltype(tag)::Type::name; };
    kind_table_detail::VisitEntry(kind, f, StoredKinds{});
    return result;
}

// Calls f(tag) with the tag of `kind`'s entry (decltype(tag)::Type is its KindEntry);
// false for codes without a table.
template <class F>
bool VisitEntryOf(int kind, F&& f) {
    return kind_table_detail::VisitEntry(kind, f, StoredKinds{});
}

// A flag of `kind`'s entry, read by `flag` from its entry's tag (reshapeable,
// followsLiveMove); false for codes without a table.
template <class F>
bool KindHas(int kind, F flag) {
    bool result = false;
    auto f = [&](auto tag) { result = flag(tag); };
    kind_table_detail::VisitEntry(kind, f, StoredKinds{});
    return result;
}

// The family of `kind`; nothing for codes without a table.
inline bool HasFamily(int kind, Family family) {
    bool result = false;
    auto f = [&](auto tag) { result = decltype(tag)::Type::family == family; };
    kind_table_detail::VisitEntry(kind, f, StoredKinds{});
    return result;
}

}  // namespace quarnex
