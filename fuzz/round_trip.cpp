// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/round_trip.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/experiment_file.h"
#include "model/kind_table.h"
#include "model/stored_fields.h"

namespace quarnex {
namespace {

// Every value a file stores, as raw bytes: equal contents are equal experiments.
class StoredContent {
  public:
    // The counts of all tables go in first, then the origin and scale, the elements and the
    // description. Only items below a table's count are visited, so leftovers beyond it make no
    // difference.
    explicit StoredContent(const WorkAreaState& s) {
        ForEachStoredTable(s, [&](const auto& table, int) { Int(table.count); });
        Int(s.originX), Int(s.originY), WholeFloat(s.scale);
        ForEachStoredTable(s, [&](const auto& table, int) {
            for (int i = 0; i < table.count; ++i) VisitStoredFields(*this, table.item[i]);
        });
        String(s.description);
    }

    // The bits are compared, not the value: 0 and -0 are equal as floats but differ here, as
    // 0x00000000 and 0x80000000.
    void Float(float v, const char* = nullptr) { Word(std::bit_cast<std::uint32_t>(v)); }
    void Int(int v) { Word(static_cast<std::uint32_t>(v)); }
    void WholeFloat(int v) { Int(v); }
    void String(const std::string& v, const char* = nullptr) {
        // The length keeps neighbouring texts apart: without it "ab", "c" and "a", "bc" would give
        // the same bytes.
        Word(static_cast<std::uint32_t>(v.size()));
        bytes_ += v;
    }

    const std::string& bytes() const { return bytes_; }

  private:
    void Word(std::uint32_t w) {
        // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(w >> shift);
    }

    std::string bytes_;
};

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

// Reads into a fresh state, so that a value the writer left out cannot be hidden by the one still
// in `state`.
void CheckRoundTrip(const WorkAreaState& state) {
    const std::string written = FormatExperiment(state);
    auto reread = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome = ParseExperiment(*reread, written);
    if (!outcome.accepted())
        Fail("the reader refuses what the writer wrote:", outcome.message + "\n" + outcome.detail);
    if (StoredContent(*reread).bytes() != StoredContent(state).bytes())
        Fail("written and read back, the experiment changed; the text was:", written);
}

}  // namespace quarnex
