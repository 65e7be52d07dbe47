// SPDX-License-Identifier: GPL-3.0-or-later AND SunPro
// The reduction of fdlibm's rem_pio2 for moderate arguments, with the split of
// pi/2 published there:
//
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunPro, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely
//   granted, provided that this notice is preserved.
//
// and for huge ones Payne and Hanek's exact reduction ("Radian reduction for
// trigonometric functions", 1983) in integer arithmetic of our own.
#include "numeric/half_pi_reduction.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "numeric/error_free.h"
#include "numeric/float_bits.h"

namespace quarnex::math {
namespace {

constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// Adding and taking off 1.5 * 2^52 rounds a double below 2^51 to the nearest integer.
constexpr double kRoundingShift = 0x1.8p52;

// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 + kHalfPi3Tail + O(2^-150). The first three
// hold 33 significant bits each, so n times any of them is exact for n < 2^20;
// kHalfPiNTail is the rest of pi/2 after the N-th piece, rounded to a double.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi1Tail = 0x1.0b4611a626331p-34;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi2Tail = 0x1.3198a2e037073p-69;
constexpr double kHalfPi3 = 0x1.3198a2ep-69;
constexpr double kHalfPi3Tail = 0x1.b839a252049c1p-104;

// Below this high word (|x| < 2^20 pi/2) n fits the 20 bits the split allows.
constexpr std::uint32_t kModerateLimit = 0x413921fb;

// pi/2 as a double and the double nearest to what it leaves.
constexpr double kHalfPiHi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLo = 0x1.1a62633145c07p-54;

HalfPiRemainder ReduceModerate(double x) {
    const double n = x * kTwoOverPi + kRoundingShift - kRoundingShift;
    // x and n * kHalfPi1 lie within a factor of two of each other: exact (Sterbenz).
    double r = x - n * kHalfPi1;
    double w = n * kHalfPi1Tail;
    double hi = r - w;
    // When x is close to a multiple of pi/2 the subtraction cancels the leading bits
    // of r; if more than 16 (then 49) are gone, the next 33 bits of pi/2 join in, with
    // the rounding error of each subtraction carried along in w.
    const int exponent = BiasedExponent(x);
    if (exponent - BiasedExponent(hi) > 16) {
        double t = r;
        w = n * kHalfPi2;
        r = t - w;
        w = n * kHalfPi2Tail - ((t - r) - w);
        hi = r - w;
        if (exponent - BiasedExponent(hi) > 49) {
            t = r;
            w = n * kHalfPi3;
            r = t - w;
            w = n * kHalfPi3Tail - ((t - r) - w);
            hi = r - w;
        }
    }
    return {static_cast<int>(n) & 3, hi, (r - hi) - w};
}

// The binary digits of 2/pi, 32 to a word, most significant first: word k holds
// the bits of weight 2^-(32k+1) .. 2^-(32k+32). Computed with mpmath at 1600 bits as
// floor(2/pi * 2^1184); the table begins A2F9836E 4E441529, as fdlibm's ipio2 does.
constexpr std::uint32_t kTwoOverPiBits[] = {
    0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561,
    0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484,
    0xe99c7026, 0xb45f7e41, 0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f,
    0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d, 0x7527bac7, 0xebe5f17b,
    0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08, 0x56033046,
};

// The words of 2/pi multiplied with the 53-bit significand: 224 bits leave at least
// 191 bits below the binary point; the closest case cancels 61 of them, and 130
// remain where 53 are needed.
constexpr int kWindowWords = 7;
constexpr int kProductLimbs = kWindowWords + 2;  // 53 + 224 bits, in 32-bit limbs
constexpr int kLargestExponent = 2046 - 1075;    // of the significand's last bit
static_assert(std::size(kTwoOverPiBits) == (kLargestExponent - 2) / 32 + kWindowWords);

// A little-endian integer of 32-bit limbs.
struct Product {
    std::uint32_t limb[kProductLimbs] = {};

    void AddAt(int at, std::uint64_t v) {
        for (int i = at; v != 0 && i < kProductLimbs; ++i) {
            const std::uint64_t sum = static_cast<std::uint64_t>(limb[i]) + (v & 0xffffffff);
            limb[i] = static_cast<std::uint32_t>(sum);
            v = (v >> 32) + (sum >> 32);
        }
    }

    std::uint64_t Limb(int i) const { return i < kProductLimbs ? limb[i] : 0; }

    // Bits from..from+63, zeros below bit 0.
    std::uint64_t Bits(int from) const {
        if (from < 0) return Bits(0) << -from;
        const int i = from / 32, shift = from % 32;
        const std::uint64_t low = Limb(i) | Limb(i + 1) << 32;
        return shift == 0 ? low : low >> shift | Limb(i + 2) << (64 - shift);
    }
};

// |x| = m 2^e with a 53-bit integer m. Of x * 2/pi only the value modulo 4 matters:
// the quadrant and the fraction. The words of 2/pi before `first` give multiples of
// 4 (weights 2^(e - 32(k+1)) >= 4), the window of words after them gives
// F = 32 (first + 7) - e bits below the binary point, and the words beyond it less
// than m 2^-F < 2^-138 of a quarter turn.
HalfPiRemainder ReduceHuge(double x) {
    const std::uint64_t bits = BitsOf(x);
    const std::uint64_t m = (bits & 0x000fffffffffffffull) | 0x0010000000000000ull;
    const int e = BiasedExponent(x) - 1075;  // >= -32 above the moderate range
    const int first = e >= 2 ? (e - 2) / 32 : 0;
    Product p;
    for (int i = 0; i < kWindowWords; ++i) {
        const std::uint64_t word = kTwoOverPiBits[first + i];
        const int at = kWindowWords - 1 - i;
        p.AddAt(at, word * (m & 0xffffffff));
        p.AddAt(at + 1, word * (m >> 32));
    }
    const int point = 32 * (first + kWindowWords) - e;  // F, the bits below the point
    int quadrant = static_cast<int>(p.Bits(point) & 3);
    // The fraction's top 192 bits, rounded to the nearest quadrant: a fraction of at
    // least a half becomes one quadrant more and the fraction 1 - f, negative.
    std::uint64_t f[3] = {p.Bits(point - 64), p.Bits(point - 128), p.Bits(point - 192)};
    bool negative = std::signbit(x);
    if (f[0] >> 63) {
        ++quadrant;
        negative = !negative;
        bool carry = true;  // two's complement: invert, add one at the bottom
        for (int i = 2; i >= 0; --i) {
            f[i] = ~f[i] + (carry ? 1 : 0);
            carry = carry && f[i] == 0;
        }
    }
    // No double lies closer to a multiple of pi/2 than about 2^-61 (6381956970095103
    // 2^797 comes closest), so the top word is never zero: its leading zeros go.
    const int shift = std::countl_zero(f[0]);
    const std::uint64_t a = shift == 0 ? f[0] : f[0] << shift | f[1] >> (64 - shift);
    const std::uint64_t b = shift == 0 ? f[1] : f[1] << shift | f[2] >> (64 - shift);
    // a 2^-64 in [1/2, 1) as an exact 53-bit head and the rest, then times pi/2.
    const double head = static_cast<double>(a >> 11) * 0x1p-53;
    const double tail =
        static_cast<double>(a & 0x7ff) * 0x1p-64 + static_cast<double>(b) * 0x1p-128;
    const DoubleDouble product = TwoProduct(head, kHalfPiHi);
    const DoubleDouble r =
        FastTwoSum(product.hi, product.lo + (head * kHalfPiLo + tail * kHalfPiHi));
    const double scale = std::ldexp(negative ? -1.0 : 1.0, -shift);
    if (std::signbit(x)) quadrant = -quadrant;
    return {quadrant & 3, r.hi * scale, r.lo * scale};
}

}  // namespace

HalfPiRemainder ReduceByHalfPi(double x) {
    if ((HighWord(x) & kMagnitudeBits) < kModerateLimit) return ReduceModerate(x);
    return ReduceHuge(x);
}

}  // namespace quarnex::math
