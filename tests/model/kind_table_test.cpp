// SPDX-License-Identifier: GPL-3.0-or-later
// The kind table: every kind code reaches its own table, its short name and its
// family, and the codes without a table reach nothing.
#include "model/kind_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnex {
namespace {

// One expected row per kind. The table is a function of the state, not a stored pointer, because
// each test builds its own TForm1State; const void* lets tables of different record types share
// one column.
struct KindRow {
    int kind;
    const void* (*table)(const TForm1State&);
    const char* shortName;
    Family family;
};

// Drops the record type so that addresses of different Table<R> instances can be compared with
// each other.
template <class R>
const void* Address(const Table<R>& t) {
    return &t;
}

// Row order matters: the first test compares it with the order in which ForEachStoredTable visits
// the kinds, so a new kind must be inserted at its visiting position.
const std::vector<KindRow> kRows = {
    {kRay, [](const TForm1State& s) { return Address(s.allgx); }, "gx", Family::kSegment},
    {kRectGlass, [](const TForm1State& s) { return Address(s.allfxbl); }, "fxbl",
     Family::kRectangle},
    {kTriGlass, [](const TForm1State& s) { return Address(s.allsjbl); }, "sjbl", Family::kTriangle},
    {kConvexLens, [](const TForm1State& s) { return Address(s.alllxt); }, "lxt", Family::kSegment},
    {kConcaveLens, [](const TForm1State& s) { return Address(s.alllxa); }, "lxa", Family::kSegment},
    {kConvexMirror, [](const TForm1State& s) { return Address(s.alltmj); }, "tmj", Family::kMirror},
    {kConcaveMirror, [](const TForm1State& s) { return Address(s.allamj); }, "amj",
     Family::kMirror},
    {kPlaneMirror, [](const TForm1State& s) { return Address(s.alljz); }, "jz", Family::kSegment},
    {kPlainLine, [](const TForm1State& s) { return Address(s.allline); }, "line", Family::kSegment},
    {kAnnotation, [](const TForm1State& s) { return Address(s.alltext); }, "text",
     Family::kRectangle},
};

const std::vector<Family> kFamilies = {Family::kSegment, Family::kRectangle, Family::kTriangle,
                                       Family::kMirror};

TEST(KindTable, EveryStoredKindReachesItsOwnTableNameAndFamily) {
    auto s = std::make_unique<TForm1State>();
    std::vector<int> visitedInOrder;
    ForEachStoredTable(*s, [&](const auto& table, int kind) {
        visitedInOrder.push_back(kind);
        // A visited kind that has no row passes this loop without a check; the comparison of
        // visitedInOrder with codes catches it.
        for (const KindRow& row : kRows) {
            if (row.kind == kind) {
                EXPECT_EQ(Address(table), row.table(*s)) << kind;
            }
        }
    });
    std::vector<int> codes;
    for (const KindRow& row : kRows) codes.push_back(row.kind);
    // Vector equality covers order as well as content, so a skipped, repeated, extra or swapped
    // kind fails here.
    EXPECT_EQ(visitedInOrder, codes);

    for (const KindRow& row : kRows) {
        // Starts at null for each row, so a callback that never runs cannot pass on the address
        // left by the previous row.
        const void* visited = nullptr;
        EXPECT_TRUE(VisitTable(*s, row.kind, [&](const auto& table) { visited = Address(table); }));
        EXPECT_EQ(visited, row.table(*s)) << row.kind;
        EXPECT_EQ(std::string(ShortNameOf(row.kind)), row.shortName);
        // Checks the denials too: kRay must answer true for kSegment and false for the other three
        // families.
        for (Family f : kFamilies) EXPECT_EQ(HasFamily(row.kind, f), f == row.family) << row.kind;
    }
}

TEST(KindTable, CodesWithoutATableReachNothing) {
    auto s = std::make_unique<TForm1State>();
    // The int{} casts give the braced list a single element type, which the range-for needs to
    // deduce it.
    for (int kind : {int{kNone}, int{kThickConvex}, int{kThickConcave}, kAnnotation + 1, -1}) {
        // The callback fails the test if it runs at all, so a false return after a visit is caught
        // too.
        EXPECT_FALSE(VisitTable(*s, kind, [](auto&) { ADD_FAILURE(); })) << kind;
        EXPECT_EQ(std::string(ShortNameOf(kind)), "") << kind;
        EXPECT_EQ(std::string(NameOf(kind)), "") << kind;
        for (Family f : kFamilies) EXPECT_FALSE(HasFamily(kind, f)) << kind;
    }
}

// The lenses, the spherical mirrors and plane mirror and plain line share a record
// type; the kind decides the table.
TEST(KindTable, TableOfTellsTheKindsOfOneRecordTypeApart) {
    auto s = std::make_unique<TForm1State>();
    EXPECT_EQ(TableOf<lxt>(*s, kConvexLens), &s->alllxt);
    EXPECT_EQ(TableOf<lxt>(*s, kConcaveLens), &s->alllxa);
    EXPECT_EQ(TableOf<tmj>(*s, kConvexMirror), &s->alltmj);
    EXPECT_EQ(TableOf<tmj>(*s, kConcaveMirror), &s->allamj);
    EXPECT_EQ(TableOf<jz>(*s, kPlaneMirror), &s->alljz);
    EXPECT_EQ(TableOf<jz>(*s, kPlainLine), &s->allline);
    // kRay does have a table, but not one of jz records, so the mismatched type must give null.
    EXPECT_EQ(TableOf<jz>(*s, kRay), nullptr);
    EXPECT_EQ(TableOf<lxt>(*s, kThickConvex), nullptr);
}

// The selection is the sel slot of the table selKind names, while sel is a slot.
TEST(KindTable, VisitSelectedReachesTheSelectedSlotOnly) {
    auto s = std::make_unique<TForm1State>();
    s->selKind = kConcaveLens;
    // The two lens tables select different slots, so reading the wrong table would yield
    // alllxt.item[0] instead of alllxa.item[2].
    s->alllxa.sel = 2;
    s->alllxt.sel = 0;
    const void* visited = nullptr;
    EXPECT_TRUE(VisitSelected(*s, [&](const auto& r) { visited = &r; }));
    EXPECT_EQ(visited, &s->alllxa.item[2]);
    // The values just outside the valid slots, 0 to kTableCapacity - 1.
    for (int sel : {-1, kTableCapacity}) {
        s->alllxa.sel = sel;
        EXPECT_FALSE(VisitSelected(*s, [](const auto&) { ADD_FAILURE(); })) << sel;
    }
    // alllxt.sel is still 0, a valid slot, yet with kNone no table may be consulted.
    s->selKind = kNone;
    EXPECT_FALSE(VisitSelected(*s, [](const auto&) { ADD_FAILURE(); }));
}

}  // namespace
}  // namespace quarnex
