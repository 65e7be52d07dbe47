// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-boundary search on the lanes of a vector, for a number of lanes: two
// (SSE2 on x86-64, SIMD128 in WebAssembly) or four (AVX2, in a file of its own
// compiled for it); one lane for the grid's tests boundary by boundary. Included by
// those files only; everything here has internal linkage, so that each file keeps
// the code compiled for its own instructions.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/angles.h"
#include "engine/boundary_search.h"
#include "engine/nearest_offered.h"

namespace quarnex {
namespace {

// The straight boundaries are tested kLanes at a time, in the lanes of a vector of
// doubles (GCC and Clang vector extensions; plain code where a target has no
// vectors). Each lane performs IntersectSegment's arithmetic in the same order and
// precision, so that its points and verdicts are bit for bit the same, but without
// its branches: steep and sloped boundaries lie in columns of their own, and every
// test is worked out and combined. The boundaries met go, in table order, to the
// pass that picks the nearest.
// The vector types of a number of lanes (GCC keeps no vector size that depends on a
// template's parameter, so each has its own).
template <int kLanes>
struct LaneTypes;
template <>
struct LaneTypes<1> {
    using Lanes = double __attribute__((vector_size(8)));
    using LaneMask = std::int64_t __attribute__((vector_size(8)));
    using FloatLanes = float __attribute__((vector_size(4)));
};
template <>
struct LaneTypes<2> {
    using Lanes = double __attribute__((vector_size(16)));
    using LaneMask = std::int64_t __attribute__((vector_size(16)));
    using FloatLanes = float __attribute__((vector_size(8)));
};
template <>
struct LaneTypes<4> {
    using Lanes = double __attribute__((vector_size(32)));
    using LaneMask = std::int64_t __attribute__((vector_size(32)));
    using FloatLanes = float __attribute__((vector_size(16)));
};

template <int kLanes>
struct LaneSearch {
    using Lanes = typename LaneTypes<kLanes>::Lanes;
    using LaneMask = typename LaneTypes<kLanes>::LaneMask;
    using FloatLanes = typename LaneTypes<kLanes>::FloatLanes;

    // A bit for each lane.
    static constexpr std::uint64_t kAllLanes = (std::uint64_t{1} << kLanes) - 1;

    // The columns hold whole groups of lanes.
    static_assert(kBoundaryCapacity % kLanes == 0 && kArcCapacity % kLanes == 0);
    static_assert(64 % kLanes == 0);

    template <std::size_t kSize>
    static Lanes Load(const std::array<double, kSize>& column, int k) {
        Lanes v;
        std::memcpy(&v, &column[k], sizeof v);
        return v;
    }

    template <std::size_t kSize>
    static void Store(Lanes v, std::array<double, kSize>& column, int k) {
        std::memcpy(&column[k], &v, sizeof v);
    }

    static Lanes Every(double v) {
        Lanes lanes;
        for (int i = 0; i < kLanes; ++i) lanes[i] = v;
        return lanes;
    }

    // std::bit_cast, which the C++ library of Debian's Emscripten does not have yet.
    template <class To, class From>
    static To BitCast(const From& from) {
        return __builtin_bit_cast(To, from);
    }

    static Lanes Abs(Lanes v) {
        LaneMask noSign;
        for (int i = 0; i < kLanes; ++i) noSign[i] = INT64_MAX;
        return BitCast<Lanes>(BitCast<LaneMask>(v) & noSign);
    }

    // The value rounded to single precision, as IntersectSegment stores its point.
    static Lanes RoundToFloat(Lanes v) {
        return __builtin_convertvector(__builtin_convertvector(v, FloatLanes), Lanes);
    }

    // The verdicts of a comparison of lanes (all ones where true): bit i for lane i.
    // They are combined as bits rather than as vectors, which compilers do well.
    template <class Verdicts>
    static std::uint64_t Bits(Verdicts m) {
#if defined(__AVX__)
        if constexpr (kLanes == 4)
            return static_cast<std::uint64_t>(__builtin_ia32_movmskpd256(BitCast<Lanes>(m)));
#endif
#if defined(__SSE2__)
        if constexpr (kLanes == 2)
            return static_cast<std::uint64_t>(__builtin_ia32_movmskpd(BitCast<Lanes>(m)));
#endif
        std::uint64_t bits = 0;
        for (int i = 0; i < kLanes; ++i) bits |= static_cast<std::uint64_t>(m[i] & 1) << i;
        return bits;
    }

    // The beam as every lane sees it.
    struct BeamLanes {
        Lanes x, y, slope, intercept, halfTurn, cos, sin, ahead, tolerance;
    };

    static BeamLanes LanesOf(const BeamProbe& probe) {
        const Beam& b = probe.b;
        return {Every(b.x),
                Every(b.y),
                Every(b.slope),
                Every(b.intercept),
                Every(probe.direction.halfTurn),
                Every(probe.cos),
                Every(probe.sin),
                Every(probe.ahead),
                Every(kAngleTolerance)};
    }

    // The tests IntersectSegment makes once it has the point (x, y) (rounded to
    // float): not at the beam's start, ahead of it.
    static std::uint64_t AheadAndNotAtStart(const BeamLanes& b, Lanes x, Lanes y) {
        const std::uint64_t atStart = Bits(x == b.x) & Bits(y == b.y);
        const std::uint64_t ahead = Bits((x - b.x) * b.cos + (y - b.y) * b.sin > b.ahead);
        return ahead & ~atStart;
    }

    // Bit i of word i / 64 stands for entry i of a column set.
    static constexpr int kMetWords = (kBoundaryCapacity + 63) / 64;
    using MetBits = std::array<std::uint64_t, kMetWords>;

    // Applies `groupTest` (entries k .. k + kLanes - 1 -> their bits) to every group
    // of entries. A group's last entries may lie past the last: their column values
    // are left over or zero, and their bits are dropped.
    template <class GroupTest>
    static void TestGroups(int count, const GroupTest& groupTest, MetBits& met) {
        for (int base = 0, w = 0; base < count; base += 64, ++w) {
            std::uint64_t word = 0;
            const int end = std::min(base + 64, count);
            for (int k = base; k < end; k += kLanes) word |= groupTest(k) << (k - base);
            met[w] = end - base == 64 ? word : word & ((std::uint64_t{1} << (end - base)) - 1);
        }
    }

    // The straight boundaries met and where, and the circles of the arcs met.
    struct Met {
        MetBits sloped, steep, circles;
        std::array<double, kBoundaryCapacity> slopedX, slopedY, steepY;
    };

    // CrossLines, the bounds, the start point and ahead of IntersectSegment for the
    // sloped boundaries k .. k + kLanes - 1: where each meets the beam's line, and
    // whether it meets the beam (bit i for entry k + i).
    template <bool kSteepBeam>
    static std::uint64_t MeetSloped(const SlopedColumns& c, const BeamLanes& b, int k, Lanes& x,
                                    Lanes& y) {
        const Lanes slope = Load(c.slope, k), intercept = Load(c.intercept, k);
        std::uint64_t parallel = Bits(Abs(Load(c.halfTurn, k) - b.halfTurn) < b.tolerance);
        if constexpr (kSteepBeam) {
            x = b.x;
            y = RoundToFloat(slope * b.x + intercept);
        } else {
            const Lanes slopeGap = b.slope - slope;
            parallel |= Bits(Abs(slopeGap) <= b.tolerance);
            const Lanes quotient = (intercept - b.intercept) / slopeGap;
            x = RoundToFloat(quotient);
            y = RoundToFloat(quotient * slope + intercept);  // from the quotient, not x
        }
        const std::uint64_t within = Bits(Load(c.xLow, k) <= x) & Bits(x <= Load(c.xHigh, k)) &
                                     Bits(Load(c.yLow, k) <= y) & Bits(y <= Load(c.yHigh, k));
        return within & AheadAndNotAtStart(b, x, y) & ~parallel & kAllLanes;
    }

    // The same for the steep boundaries k .. k + kLanes - 1, met at their x.
    static std::uint64_t MeetSteep(const SteepColumns& c, const BeamLanes& b, int k, Lanes& y) {
        const std::uint64_t parallel = Bits(Abs(Load(c.halfTurn, k) - b.halfTurn) < b.tolerance);
        const Lanes x = Load(c.x1, k);
        y = RoundToFloat(b.slope * x + b.intercept);
        const std::uint64_t within = Bits(Load(c.yLow, k) <= y) & Bits(y <= Load(c.yHigh, k));
        return within & AheadAndNotAtStart(b, x, y) & ~parallel & kAllLanes;
    }

    template <bool kSteepBeam>
    static void FindSloped(const SlopedColumns& c, const BeamLanes& b, Met& met) {
        TestGroups(
            c.count,
            [&](int k) {
                Lanes x, y;
                const std::uint64_t bits = MeetSloped<kSteepBeam>(c, b, k, x, y);
                Store(x, met.slopedX, k);
                Store(y, met.slopedY, k);
                return bits;
            },
            met.sloped);
    }

    static void FindSteep(const SteepColumns& c, const BeamLanes& b, Met& met) {
        TestGroups(
            c.count,
            [&](int k) {
                Lanes y;
                const std::uint64_t bits = MeetSteep(c, b, k, y);
                Store(y, met.steepY, k);
                return bits;
            },
            met.steep);
    }

    // IntersectArc's first test: whether the beam's line meets the arc's circle, its
    // discriminant not negative. Only arcs that pass it are intersected.
    template <bool kSteepBeam>
    static void FindCircles(const BoundaryTable& boundaries, const BeamLanes& b, Met& met) {
        const int count = boundaries.count - boundaries.straightCount;
        const Lanes four = Every(4);
        if constexpr (kSteepBeam) {
            // x = b.x: (y - cy)^2 = r^2 - (x - cx)^2
            TestGroups(
                count,
                [&](int k) {
                    const Lanes cx = Load(boundaries.arcCx, k), cy = Load(boundaries.arcCy, k);
                    const Lanes d = four * cy * cy - four * ((b.x - cx) * (b.x - cx) + cy * cy -
                                                             Load(boundaries.arcR2, k));
                    return ~Bits(d < Every(0)) & kAllLanes;
                },
                met.circles);
        } else {
            const Lanes kc = b.slope * b.intercept;
            const Lanes lead = four * (b.slope * b.slope + Every(1));
            TestGroups(
                count,
                [&](int k) {
                    const Lanes cx = Load(boundaries.arcCx, k), cy = Load(boundaries.arcCy, k);
                    const Lanes u = kc - b.slope * cy - cx;
                    const Lanes d = four * u * u - lead * ((b.intercept - cy) * (b.intercept - cy) +
                                                           cx * cx - Load(boundaries.arcR2, k));
                    return ~Bits(d < Every(0)) & kAllLanes;
                },
                met.circles);
        }
    }

    // Walks the set bits of a MetBits in ascending order.
    class MetCursor {
      public:
        MetCursor(const MetBits& bits, int count) : bits_(bits), words_((count + 63) / 64) {
            word_ = words_ > 0 ? bits_[0] : 0;
        }
        // The next entry met, or -1.
        int Next() {
            while (word_ == 0) {
                if (++w_ >= words_) return -1;
                word_ = bits_[w_];
            }
            const int i = 64 * w_ + std::countr_zero(word_);
            word_ &= word_ - 1;
            return i;
        }

      private:
        const MetBits& bits_;
        int words_;
        int w_ = 0;
        std::uint64_t word_ = 0;
    };

    static Hit Search(const BoundaryTable& boundaries, const BeamProbe& probe,
                      int previousBoundary) {
        Met met;
        const BeamLanes lanes = LanesOf(probe);
        if (probe.direction.steep) {
            FindSloped<true>(boundaries.sloped, lanes, met);
            FindCircles<true>(boundaries, lanes, met);
        } else {
            FindSloped<false>(boundaries.sloped, lanes, met);
            FindCircles<false>(boundaries, lanes, met);
        }
        FindSteep(boundaries.steep, lanes, met);

        // The two straight column sets merged back into table order.
        NearestOffered nearest(probe.b, previousBoundary, boundaries.straightCount);
        MetCursor sloped(met.sloped, boundaries.sloped.count);
        MetCursor steep(met.steep, boundaries.steep.count);
        int i = sloped.Next(), j = steep.Next();
        while (i >= 0 || j >= 0) {
            if (j < 0 || (i >= 0 && boundaries.sloped.boundary[i] < boundaries.steep.boundary[j])) {
                nearest.Consider(
                    boundaries.sloped.boundary[i],
                    {static_cast<float>(met.slopedX[i]), static_cast<float>(met.slopedY[i])});
                i = sloped.Next();
            } else {
                nearest.Consider(boundaries.steep.boundary[j],
                                 {static_cast<float>(boundaries.steep.x1[j]),
                                  static_cast<float>(met.steepY[j])});
                j = steep.Next();
            }
        }

        // The arcs follow every straight boundary in the table.
        MetCursor circles(met.circles, boundaries.count - boundaries.straightCount);
        for (int a = circles.Next(); a >= 0; a = circles.Next()) {
            ConsiderArc(boundaries, probe, a, previousBoundary, nearest);
        }
        return nearest.best();
    }
};

}  // namespace
}  // namespace quarnex
