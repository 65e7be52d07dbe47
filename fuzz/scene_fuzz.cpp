// SPDX-License-Identifier: GPL-3.0-or-later
// Valid experiments at the edges of what a file can hold, built from the fuzzer's
// bytes: full tables, coordinates and indices at +-3.4E38, denormals, negative
// zero, whole numbers at their limits, odd texts. Each must be written and read
// back unchanged, then it is run and drawn as the window would.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "fuzz/round_trip.h"
#include "fuzz/run_and_draw.h"
#include "model/kind_table.h"
#include "model/stored_fields.h"

namespace quarnex {
namespace {

using FloatLimits = std::numeric_limits<float>;
using IntLimits = std::numeric_limits<int>;

constexpr float kExtremeFloats[] = {
    FloatLimits::max(),
    -FloatLimits::max(),
    3.4E38f,
    -3.4E38f,
    FloatLimits::min(),
    -FloatLimits::min(),
    1E-45f,
    -1E-45f,
    0.0f,
    -0.0f,
    1E20f,
    -1E20f,
    2147483648.0f,
    -2147483648.0f,
    16777216.0f,
    0.5f,
};
constexpr int kExtremeInts[] = {
    0,
    1,
    -1,
    255,
    256,
    IntLimits::max(),
    IntLimits::min(),
    IntLimits::max() - 1,
    IntLimits::min() + 1,
};

// Draws every stored value from the fuzzer's bytes, mixing extremes with values on
// and around the work area so that elements still meet each other. Each value is
// drawn on its own, as a file may hold it: a spherical mirror's end points need
// not lie on its arc.
class SceneBuilder {
  public:
    explicit SceneBuilder(FuzzedDataProvider& in) : in_(in) {}

    void Fill(WorkAreaState& state) {
        state.originX = NextInt();
        state.originY = NextInt();
        state.scale = NextInt();
        ForEachStoredTable(state, [&](auto& table, int) {
            table.count = in_.ConsumeIntegralInRange(0, kTableCapacity);
            for (int i = 0; i < table.count; ++i) VisitStoredFields(*this, table.item[i]);
        });
        // The description's lines, joined by CR LF as the reader joins them.
        const int lines = in_.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < lines; ++i) {
            if (i > 0) state.description += "\r\n";
            state.description += NextLine();
        }
    }

    // The field visitor of VisitStoredFields.
    void Float(float& v, const char*) { v = NextFloat(); }
    void Int(int& v) { v = NextInt(); }
    void WholeFloat(int& v) { v = NextInt(); }
    void String(std::string& v, const char*) { v = NextLine(); }

  private:
    float NextFloat() {
        switch (in_.ConsumeIntegralInRange(0, 3)) {
            case 0: return in_.PickValueInArray(kExtremeFloats);
            case 1: return in_.ConsumeFloatingPointInRange(-100.0f, 900.0f);
            case 2: {
                // Any finite single, denormals included.
                const float any = std::bit_cast<float>(in_.ConsumeIntegral<std::uint32_t>());
                return std::isfinite(any) ? any : 0.0f;
            }
            default: return static_cast<float>(in_.ConsumeIntegralInRange(-2, 2));
        }
    }

    int NextInt() {
        if (in_.ConsumeBool()) return in_.PickValueInArray(kExtremeInts);
        return in_.ConsumeIntegral<int>();
    }

    // One line of text as a file holds it: any bytes but the line ends and NUL.
    std::string NextLine() {
        std::string s = in_.ConsumeRandomLengthString(40);
        for (char& c : s)
            if (c == '\r' || c == '\n' || c == '\0') c = ' ';
        return s;
    }

    FuzzedDataProvider& in_;
};

}  // namespace
}  // namespace quarnex

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quarnex::StartOffscreenQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quarnex;
    FuzzedDataProvider in(data, size);
    auto state = std::make_unique<WorkAreaState>();
    SceneBuilder(in).Fill(*state);
    CheckRoundTrip(*state);
    RunAndDraw(*state);
    return 0;
}
