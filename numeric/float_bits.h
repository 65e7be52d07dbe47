// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of an IEEE double, for the range tests of the functions in this folder.
#pragma once

#include <cstdint>
#include <cstring>

namespace quarnex::math {

// The bits of x and back, through memcpy: the libc++ of Debian's Emscripten (3.1.6)
// has no std::bit_cast.
inline std::uint64_t BitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline double DoubleOf(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Sign, 11 exponent bits and the top 20 fraction bits: ordered like |x| once the
// sign is masked off, which makes a cheap range test.
inline std::uint32_t HighWord(double x) {
    return static_cast<std::uint32_t>(BitsOf(x) >> 32);
}

inline std::uint32_t LowWord(double x) {
    return static_cast<std::uint32_t>(BitsOf(x));
}

inline constexpr std::uint32_t kMagnitudeBits = 0x7fffffff;
inline constexpr std::uint32_t kInfinityHighWord = 0x7ff00000;

// The biased exponent of x (0 for zeros and subnormals, 2047 for inf and NaN).
inline int BiasedExponent(double x) {
    return static_cast<int>((HighWord(x) & kMagnitudeBits) >> 20);
}

// x with its low 32 fraction bits cleared: a head whose products with a few more
// bits stay exact.
inline double WithLowWordCleared(double x) {
    return DoubleOf(BitsOf(x) & 0xffffffff00000000ull);
}

}  // namespace quarnex::math
