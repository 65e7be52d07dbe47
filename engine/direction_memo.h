// SPDX-License-Identifier: GPL-3.0-or-later
// The tangent, and the sine and cosine, of the directions a run meets again and again
// (a beam between parallel mirrors keeps four directions, light through a box of
// glass a few more), kept for the directions seen last: a direction seen before
// gives back the bits computed for it, for a lookup instead of a reduction and a
// polynomial. One memo a thread.
#pragma once

#include <array>
#include <cstdint>

#include "numeric/portable_math.h"

namespace quarnex {

class DirectionMemo {
  public:
    // math::Tan(angle).
    double Tan(float angle) {
        const std::uint32_t key = __builtin_bit_cast(std::uint32_t, angle);
        TanEntry& e = tans_[Slot(key)];
        if (e.key != key || !e.filled) e = {key, true, math::Tan(static_cast<double>(angle))};
        return e.tan;
    }
    // math::SinCos(angle).
    math::SinAndCos SinCos(float angle) {
        const std::uint32_t key = __builtin_bit_cast(std::uint32_t, angle);
        SinCosEntry& e = sinCos_[Slot(key)];
        if (e.key != key || !e.filled) e = {key, true, math::SinCos(static_cast<double>(angle))};
        return e.both;
    }

    static DirectionMemo& OfThisThread() {
        thread_local DirectionMemo memo;
        return memo;
    }

  private:
    static constexpr int kSlots = 256;
    static unsigned Slot(std::uint32_t key) { return (key * 0x9E3779B1u) >> 24; }

    struct TanEntry {
        std::uint32_t key = 0;
        bool filled = false;
        double tan = 0;
    };
    struct SinCosEntry {
        std::uint32_t key = 0;
        bool filled = false;
        math::SinAndCos both{};
    };
    std::array<TanEntry, kSlots> tans_{};
    std::array<SinCosEntry, kSlots> sinCos_{};
};

}  // namespace quarnex
