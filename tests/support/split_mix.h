// SPDX-License-Identifier: GPL-3.0-or-later
// SplitMix64: a generator fully specified in integer arithmetic, so that what is
// drawn from it is the same with every compiler and standard library (Emscripten's
// included), unlike the distributions of <random>.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace quarnex {

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi), from the top 53 bits: only exact or correctly rounded
    // double operations.
    double Uniform(double lo, double hi) { return lo + (hi - lo) * ((Next() >> 11) * 0x1p-53); }
    // Any finite double, every binade equally likely, either sign.
    double AnyFinite() {
        for (;;) {
            const std::uint64_t bits = Next();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (std::isfinite(v)) return v;
        }
    }

  private:
    std::uint64_t state_;
};

}  // namespace quarnex
