// SPDX-License-Identifier: GPL-3.0-or-later
// The kind table: every kind code reaches its own table, its short name and its
// family, and the codes without a table reach nothing.
#include "model/kind_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/work_area_state.h"

namespace quarnex {
namespace {

// Checks the lookups that turn a kind code into a table, a short name and a family against one
// hand-written list of rows. Each test builds its own WorkAreaState and compares addresses inside
// it, so a lookup passes only if it reaches the very table or slot expected, not an equal one. The
// first test walks the rows both by full iteration and by single code. The later ones cover codes
// that must reach nothing, lookup by record type, and the selection, which needs selKind and the
// sel of that kind's table to be set together.
struct KindRow {
    int kind;
    const void* (*table)(const WorkAreaState&);
    const char* shortName;
    Family family;
};

// Tables of different record types have unrelated pointer types, so their addresses are compared
// as const void*. The parameter must stay a reference: by value, this would return the address of
// a copy.
template <class R>
const void* Address(const Table<R>& t) {
    return &t;
}

// The order of the rows matters: the first test expects ForEachStoredTable to visit the kinds in
// exactly this sequence.
const std::vector<KindRow> kRows = {
    {kLightRay, [](const WorkAreaState& s) { return Address(s.lightRays); }, "gx",
     Family::kSegment},
    {kRectangularGlass, [](const WorkAreaState& s) { return Address(s.rectangularGlasses); },
     "fxbl", Family::kRectangle},
    {kPrism, [](const WorkAreaState& s) { return Address(s.prisms); }, "sjbl", Family::kTriangle},
    {kConvexLens, [](const WorkAreaState& s) { return Address(s.convexLenses); }, "lxt",
     Family::kSegment},
    {kConcaveLens, [](const WorkAreaState& s) { return Address(s.concaveLenses); }, "lxa",
     Family::kSegment},
    {kConvexMirror, [](const WorkAreaState& s) { return Address(s.convexMirrors); }, "tmj",
     Family::kMirror},
    {kConcaveMirror, [](const WorkAreaState& s) { return Address(s.concaveMirrors); }, "amj",
     Family::kMirror},
    {kPlaneMirror, [](const WorkAreaState& s) { return Address(s.planeMirrors); }, "jz",
     Family::kSegment},
    {kPlainLine, [](const WorkAreaState& s) { return Address(s.plainLines); }, "line",
     Family::kSegment},
    {kNote, [](const WorkAreaState& s) { return Address(s.notes); }, "text", Family::kRectangle},
    {kPointSource, [](const WorkAreaState& s) { return Address(s.pointSources); }, "dgy",
     Family::kSegment},
    {kParallelBeam, [](const WorkAreaState& s) { return Address(s.parallelBeams); }, "pxg",
     Family::kSegment},
    {kSemicircularGlass, [](const WorkAreaState& s) { return Address(s.semicircularGlasses); },
     "byxbl", Family::kCircle},
    {kRoundGlass, [](const WorkAreaState& s) { return Address(s.roundGlasses); }, "yxbl",
     Family::kCircle},
    {kScreen, [](const WorkAreaState& s) { return Address(s.screens); }, "gp", Family::kSegment},
};

const std::vector<Family> kFamilies = {Family::kSegment, Family::kRectangle, Family::kTriangle,
                                       Family::kMirror, Family::kCircle};

TEST(KindTable, EveryStoredKindReachesItsOwnTableNameAndFamily) {
    auto s = std::make_unique<WorkAreaState>();
    std::vector<int> visitedInOrder;
    // A kind with no row passes through this callback unchecked; the comparison of the whole
    // sequence below is what catches it, along with a kind skipped, repeated or out of order.
    ForEachStoredTable(*s, [&](const auto& table, int kind) {
        visitedInOrder.push_back(kind);
        for (const KindRow& row : kRows) {
            if (row.kind == kind) {
                EXPECT_EQ(Address(table), row.table(*s)) << kind;
            }
        }
    });
    std::vector<int> codes;
    for (const KindRow& row : kRows) codes.push_back(row.kind);
    EXPECT_EQ(visitedInOrder, codes);

    for (const KindRow& row : kRows) {
        // Reset for each row, so a VisitTable that returns true without calling back leaves null
        // and fails the address check.
        const void* visited = nullptr;
        EXPECT_TRUE(VisitTable(*s, row.kind, [&](const auto& table) { visited = Address(table); }));
        EXPECT_EQ(visited, row.table(*s)) << row.kind;
        EXPECT_EQ(std::string(ShortNameOf(row.kind)), row.shortName);
        // Exactly one family may answer true: for kLightRay, kSegment must, and the other four
        // must not.
        for (Family f : kFamilies) EXPECT_EQ(HasFamily(row.kind, f), f == row.family) << row.kind;
    }
}

TEST(KindTable, CodesWithoutATableReachNothing) {
    auto s = std::make_unique<WorkAreaState>();
    for (int kind :
         {int{kNone}, int{kThickConvexLens}, int{kThickConcaveLens}, kLastKind + 1, -1}) {
        // The callback fails the test if it runs at all, so returning false after a visit is not
        // enough.
        EXPECT_FALSE(VisitTable(*s, kind, [](auto&) { ADD_FAILURE(); })) << kind;
        EXPECT_EQ(std::string(ShortNameOf(kind)), "") << kind;
        EXPECT_EQ(std::string(NameOf(kind)), "") << kind;
        for (Family f : kFamilies) EXPECT_FALSE(HasFamily(kind, f)) << kind;
    }
}

// The lenses, the spherical mirrors and plane mirror and plain line share a record
// type; the kind decides the table.
TEST(KindTable, TableOfTellsTheKindsOfOneRecordTypeApart) {
    auto s = std::make_unique<WorkAreaState>();
    EXPECT_EQ(TableOf<Lens>(*s, kConvexLens), &s->convexLenses);
    EXPECT_EQ(TableOf<Lens>(*s, kConcaveLens), &s->concaveLenses);
    EXPECT_EQ(TableOf<SphericalMirror>(*s, kConvexMirror), &s->convexMirrors);
    EXPECT_EQ(TableOf<SphericalMirror>(*s, kConcaveMirror), &s->concaveMirrors);
    EXPECT_EQ(TableOf<PlaneMirror>(*s, kPlaneMirror), &s->planeMirrors);
    EXPECT_EQ(TableOf<PlaneMirror>(*s, kPlainLine), &s->plainLines);
    // kLightRay has a table, but not one of PlaneMirror records, so the result is null just as for
    // a kind with no table.
    EXPECT_EQ(TableOf<PlaneMirror>(*s, kLightRay), nullptr);
    EXPECT_EQ(TableOf<Lens>(*s, kThickConvexLens), nullptr);
}

// The selection is the sel slot of the table selKind names, while sel is a slot.
TEST(KindTable, VisitSelectedReachesTheSelectedSlotOnly) {
    auto s = std::make_unique<WorkAreaState>();
    s->selKind = kConcaveLens;
    s->concaveLenses.sel = 2;
    // A decoy: a lookup that ignored selKind could land on slot 0 here instead of slot 2 of the
    // concave lenses.
    s->convexLenses.sel = 0;
    const void* visited = nullptr;
    EXPECT_TRUE(VisitSelected(*s, [&](const auto& r) { visited = &r; }));
    EXPECT_EQ(visited, &s->concaveLenses.item[2]);
    // The nearest values outside the slots 0 to kTableCapacity - 1, one on each side.
    for (int sel : {-1, kTableCapacity}) {
        s->concaveLenses.sel = sel;
        EXPECT_FALSE(VisitSelected(*s, [](const auto&) { ADD_FAILURE(); })) << sel;
    }
    // The convex lenses still have sel 0, yet with no kind selected that slot must not be visited.
    s->selKind = kNone;
    EXPECT_FALSE(VisitSelected(*s, [](const auto&) { ADD_FAILURE(); }));
}

}  // namespace
}  // namespace quarnex
