// SPDX-License-Identifier: GPL-3.0-or-later
// Experiments built through the editing rules either are refused by the writer or
// come back from their file exactly: every count, origin, scale and description,
// every stored float bit for bit, every colour, font size and text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/experiment_file.h"
#include "tests/editing/random_experiments.h"

namespace quarnex {
namespace {

using namespace random_experiments;

constexpr int kCases = 3000;
constexpr int kMostSteps = 40;

bool AnyNonFinite(const WorkAreaState& s) {
    bool found = false;
    ForEachStoredTable(s, [&](const auto& table, int) {
        for (int i = 0; i < table.count; ++i) found = found || !AllFinite(table.item[i]);
    });
    return found;
}

template <class R>
void ExpectSameFields(const R& r, const R& back) {
    const std::vector<float> floats = StoredFloats(r), backFloats = StoredFloats(back);
    for (size_t f = 0; f < floats.size(); ++f)
        EXPECT_EQ(Bits(backFloats[f]), Bits(floats[f])) << "float " << f;
    EXPECT_EQ(std::tie(back.red, back.green, back.blue), std::tie(r.red, r.green, r.blue));
}

void ExpectSameFields(const Note& r, const Note& back) {
    ExpectSameFields<Note>(r, back);
    EXPECT_EQ(back.label, r.label);
    EXPECT_EQ(back.fontName, r.fontName);
    EXPECT_EQ(back.fontSize, r.fontSize);
}

// The stored fields of every record of `back` are those of `s`, table by table.
void ExpectSameRecords(const WorkAreaState& s, const WorkAreaState& back) {
    auto same = [&](const auto table) {
        ASSERT_EQ((back.*table).count, (s.*table).count);
        for (int i = 0; i < (s.*table).count; ++i) {
            SCOPED_TRACE(testing::Message() << "record " << i);
            ExpectSameFields((s.*table).item[i], (back.*table).item[i]);
        }
    };
    same(&WorkAreaState::lightRays);
    same(&WorkAreaState::rectangularGlasses);
    same(&WorkAreaState::prisms);
    same(&WorkAreaState::convexLenses);
    same(&WorkAreaState::concaveLenses);
    same(&WorkAreaState::convexMirrors);
    same(&WorkAreaState::concaveMirrors);
    same(&WorkAreaState::planeMirrors);
    same(&WorkAreaState::plainLines);
    same(&WorkAreaState::notes);
}

TEST(ExperimentRoundTrip, EditedExperimentsAreRefusedOrReadBackExactly) {
    int refused = 0, readBack = 0;
    Tally totals;
    for (std::uint32_t seed = 1; seed <= kCases; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ExperimentBuilder builder(seed);
        const auto s = builder.Build(1 + static_cast<int>(seed % kMostSteps));
        totals.Add(builder.tally);
        // The dialogs never store a value beyond single precision.
        ASSERT_EQ(builder.tally.nonFiniteStores, 0);

        // Drags and pastes can still carry a point beyond single precision; only that
        // keeps an edited experiment from being saved, never its texts.
        const std::string unsavable = UnsavableContent(*s);
        ASSERT_EQ(!unsavable.empty(), AnyNonFinite(*s)) << unsavable;
        if (!unsavable.empty()) {
            ++refused;
            continue;
        }

        const std::string file = FormatExperiment(*s);
        auto back = std::make_unique<WorkAreaState>();
        const LoadOutcome outcome = ParseExperiment(*back, file);
        ASSERT_TRUE(outcome.accepted()) << outcome.message << " " << outcome.detail;
        ASSERT_EQ(FormatExperiment(*back), file);
        EXPECT_EQ(std::tie(back->originX, back->originY, back->scale),
                  std::tie(s->originX, s->originY, s->scale));
        EXPECT_EQ(back->description, s->description);
        ExpectSameRecords(*s, *back);
        if (HasFailure()) return;
        ++readBack;
    }
    // Every path ran, and both outcomes occurred.
    for (int a = 0; a < kActionCount; ++a) EXPECT_GT(totals.actions[a], kCases) << "action " << a;
    EXPECT_GT(totals.confirmedDialogs, kCases);
    EXPECT_GT(totals.refusedDialogs, kCases / 2);
    EXPECT_GT(totals.textsWithBreaksConfirmed, kCases / 10);
    EXPECT_GT(refused, 0);
    EXPECT_GT(readBack, kCases / 2);
    RecordProperty("refused", refused);
    RecordProperty("readBack", readBack);
}

}  // namespace
}  // namespace quarnex
