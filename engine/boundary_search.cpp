// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/boundary_search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/angles.h"

namespace quarnex {
namespace {

// The straight boundaries are tested two at a time, in the lanes of a vector of
// two doubles (GCC and Clang vector extensions: SSE2 on x86-64, plain code where
// a target has no vectors). Each lane performs IntersectSegment's arithmetic in
// the same order and precision, so that its points and verdicts are bit for bit
// the same, but without its branches: steep and sloped boundaries lie in columns
// of their own, and every test is worked out and combined. The boundaries met go,
// in table order, to the pass that picks the nearest.
using Lanes = double __attribute__((vector_size(16)));
using LaneMask = std::int64_t __attribute__((vector_size(16)));
using FloatLanes = float __attribute__((vector_size(8)));

template <std::size_t kSize>
Lanes Load(const std::array<double, kSize>& column, int k) {
    Lanes v;
    std::memcpy(&v, &column[k], sizeof v);
    return v;
}

template <std::size_t kSize>
void Store(Lanes v, std::array<double, kSize>& column, int k) {
    std::memcpy(&column[k], &v, sizeof v);
}

Lanes Both(double v) {
    return Lanes{v, v};
}

// std::bit_cast, which the C++ library of Debian's Emscripten does not have yet.
template <class To, class From>
To BitCast(const From& from) {
    return __builtin_bit_cast(To, from);
}

Lanes Abs(Lanes v) {
    const LaneMask noSign = {INT64_MAX, INT64_MAX};
    return BitCast<Lanes>(BitCast<LaneMask>(v) & noSign);
}

// The value rounded to single precision, as IntersectSegment stores its point.
Lanes RoundToFloat(Lanes v) {
    return __builtin_convertvector(__builtin_convertvector(v, FloatLanes), Lanes);
}

// The verdicts of a comparison of lanes (all ones where true): bit 0 for lane 0,
// bit 1 for lane 1. They are combined as bits rather than as vectors, which
// compilers do well.
template <class Verdicts>
std::uint64_t Bits(Verdicts m) {
#if defined(__SSE2__)
    return static_cast<std::uint64_t>(__builtin_ia32_movmskpd(BitCast<Lanes>(m)));
#else
    return static_cast<std::uint64_t>((m[0] & 1) | (m[1] & 2));
#endif
}

constexpr std::uint64_t kBothLanes = 3;

// The beam as every lane sees it.
struct BeamLanes {
    Lanes x, y, slope, intercept, halfTurn, cos, sin, ahead, tolerance;
};

BeamLanes LanesOf(const BeamProbe& probe) {
    const Beam& b = probe.b;
    return {Both(b.x),
            Both(b.y),
            Both(b.slope),
            Both(b.intercept),
            Both(probe.direction.halfTurn),
            Both(probe.cos),
            Both(probe.sin),
            Both(probe.ahead),
            Both(kAngleTolerance)};
}

// The tests IntersectSegment makes once it has the point (x, y) (rounded to
// float): not at the beam's start, ahead of it.
std::uint64_t AheadAndNotAtStart(const BeamLanes& b, Lanes x, Lanes y) {
    const std::uint64_t atStart = Bits(x == b.x) & Bits(y == b.y);
    const std::uint64_t ahead = Bits((x - b.x) * b.cos + (y - b.y) * b.sin > b.ahead);
    return ahead & ~atStart;
}

// Bit i of word i / 64 stands for entry i of a column set.
constexpr int kMetWords = (kBoundaryCapacity + 63) / 64;
using MetBits = std::array<std::uint64_t, kMetWords>;

// Applies `pairTest` (entries k and k + 1 -> their two bits) to every pair of
// entries. A pair's second entry may lie past the last: its column values are
// left over or zero, and its bit is dropped.
template <class PairTest>
void TestPairs(int count, const PairTest& pairTest, MetBits& met) {
    for (int base = 0, w = 0; base < count; base += 64, ++w) {
        std::uint64_t word = 0;
        const int end = std::min(base + 64, count);
        for (int k = base; k < end; k += 2) word |= pairTest(k) << (k - base);
        met[w] = end - base == 64 ? word : word & ((std::uint64_t{1} << (end - base)) - 1);
    }
}

// The straight boundaries met and where, and the circles of the arcs met.
struct Met {
    MetBits sloped, steep, circles;
    std::array<double, kBoundaryCapacity> slopedX, slopedY, steepY;
};

// CrossLines, the bounds, the start point and ahead of IntersectSegment.
template <bool kSteepBeam>
void FindSloped(const SlopedColumns& c, const BeamLanes& b, Met& met) {
    TestPairs(
        c.count,
        [&](int k) {
            const Lanes slope = Load(c.slope, k), intercept = Load(c.intercept, k);
            std::uint64_t parallel = Bits(Abs(Load(c.halfTurn, k) - b.halfTurn) < b.tolerance);
            Lanes x, y;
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
            Store(x, met.slopedX, k);
            Store(y, met.slopedY, k);
            const std::uint64_t within = Bits(Load(c.xLow, k) <= x) & Bits(x <= Load(c.xHigh, k)) &
                                         Bits(Load(c.yLow, k) <= y) & Bits(y <= Load(c.yHigh, k));
            return within & AheadAndNotAtStart(b, x, y) & ~parallel & kBothLanes;
        },
        met.sloped);
}

void FindSteep(const SteepColumns& c, const BeamLanes& b, Met& met) {
    TestPairs(
        c.count,
        [&](int k) {
            const std::uint64_t parallel =
                Bits(Abs(Load(c.halfTurn, k) - b.halfTurn) < b.tolerance);
            const Lanes x = Load(c.x1, k);
            const Lanes y = RoundToFloat(b.slope * x + b.intercept);
            Store(y, met.steepY, k);
            const std::uint64_t within = Bits(Load(c.yLow, k) <= y) & Bits(y <= Load(c.yHigh, k));
            return within & AheadAndNotAtStart(b, x, y) & ~parallel & kBothLanes;
        },
        met.steep);
}

// IntersectArc's first test: whether the beam's line meets the arc's circle, its
// discriminant not negative. Only arcs that pass it are intersected.
template <bool kSteepBeam>
void FindCircles(const BoundaryTable& boundaries, const BeamLanes& b, Met& met) {
    const int count = boundaries.count - boundaries.straightCount;
    const Lanes four = Both(4);
    if constexpr (kSteepBeam) {
        // x = b.x: (y - cy)^2 = r^2 - (x - cx)^2
        TestPairs(
            count,
            [&](int k) {
                const Lanes cx = Load(boundaries.arcCx, k), cy = Load(boundaries.arcCy, k);
                const Lanes d = four * cy * cy - four * ((b.x - cx) * (b.x - cx) + cy * cy -
                                                         Load(boundaries.arcR2, k));
                return ~Bits(d < Both(0)) & kBothLanes;
            },
            met.circles);
    } else {
        const Lanes kc = b.slope * b.intercept;
        const Lanes lead = four * (b.slope * b.slope + Both(1));
        TestPairs(
            count,
            [&](int k) {
                const Lanes cx = Load(boundaries.arcCx, k), cy = Load(boundaries.arcCy, k);
                const Lanes u = kc - b.slope * cy - cx;
                const Lanes d = four * u * u - lead * ((b.intercept - cy) * (b.intercept - cy) +
                                                       cx * cx - Load(boundaries.arcR2, k));
                return ~Bits(d < Both(0)) & kBothLanes;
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

// Up to this many boundaries, testing them one by one is faster than the columns.
constexpr int kFewBoundaries = 12;

// Keeps the nearest of the boundaries offered in table order.
class Nearest {
  public:
    Nearest(const Beam& b, int previousBoundary, int straightCount)
        : b_(b), previousBoundary_(previousBoundary), straightCount_(straightCount) {}

    void Consider(int k, PointF q) {
        // A straight path cannot meet the line it has just left again.
        if (k == previousBoundary_ && k < straightCount_) return;
        const float d = Distance(q.x, q.y, b_.x, b_.y);
        // Strict: of boundaries at the same distance the earlier one wins.
        if (d < best_.distance || best_.distance == 0) best_ = {k, d, q};
    }
    const Hit& best() const { return best_; }

  private:
    const Beam& b_;
    int previousBoundary_, straightCount_;
    Hit best_;
};

// Arc a of the table (boundary straightCount + a), unless it lies no nearer than
// what was met before it.
void ConsiderArc(const BoundaryTable& boundaries, const BeamProbe& probe, int a,
                 int previousBoundary, Nearest& nearest) {
    const int k = boundaries.straightCount + a;
    const ArcPoints points = k == previousBoundary ? ArcPoints::kFartherOnly : ArcPoints::kNearer;
    PointF q;
    if (IntersectArc(boundaries.arc[a], probe, q, points, nearest.best().distance) == kMet) {
        nearest.Consider(k, q);
    }
}

Hit OneByOne(const BoundaryTable& boundaries, const BeamProbe& probe, int previousBoundary) {
    Nearest nearest(probe.b, previousBoundary, boundaries.straightCount);
    for (int k = 0; k < boundaries.straightCount; ++k) {
        PointF q;
        if (k != previousBoundary &&
            IntersectSegment(boundaries.item[k], boundaries.direction[k], probe, q) == kMet) {
            nearest.Consider(k, q);
        }
    }
    for (int a = 0; a < boundaries.count - boundaries.straightCount; ++a) {
        ConsiderArc(boundaries, probe, a, previousBoundary, nearest);
    }
    return nearest.best();
}

}  // namespace

Hit NearestBoundary(const BoundaryTable& boundaries, const BeamProbe& probe, int previousBoundary) {
    if (boundaries.count <= kFewBoundaries) return OneByOne(boundaries, probe, previousBoundary);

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
    Nearest nearest(probe.b, previousBoundary, boundaries.straightCount);
    MetCursor sloped(met.sloped, boundaries.sloped.count), steep(met.steep, boundaries.steep.count);
    int i = sloped.Next(), j = steep.Next();
    while (i >= 0 || j >= 0) {
        if (j < 0 || (i >= 0 && boundaries.sloped.boundary[i] < boundaries.steep.boundary[j])) {
            nearest.Consider(boundaries.sloped.boundary[i], {static_cast<float>(met.slopedX[i]),
                                                             static_cast<float>(met.slopedY[i])});
            i = sloped.Next();
        } else {
            nearest.Consider(
                boundaries.steep.boundary[j],
                {static_cast<float>(boundaries.steep.x1[j]), static_cast<float>(met.steepY[j])});
            j = steep.Next();
        }
    }

    // The spherical mirrors follow every straight boundary in the table.
    MetCursor circles(met.circles, boundaries.count - boundaries.straightCount);
    for (int a = circles.Next(); a >= 0; a = circles.Next()) {
        ConsiderArc(boundaries, probe, a, previousBoundary, nearest);
    }
    return nearest.best();
}

}  // namespace quarnex
