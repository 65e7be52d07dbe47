#include "engine/boundary_search.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/angles.h"

namespace quarnex {
namespace {

// The straight boundaries are tested two at a time, in the lanes of a vector of
// two doubles (GCC and Clang vector extensions: SSE2 on x86-64, plain code where
// a target has no vectors). Each lane performs IntersectSegment's arithmetic in
// the same order and precision, so its points are bit for bit the same; where
// IntersectSegment branches, the lanes work out both sides and keep one. The
// boundaries they find go, in table order, to the pass that picks the nearest.
using Lanes = double __attribute__((vector_size(16)));
using LaneMask = std::int64_t __attribute__((vector_size(16)));
using FloatLanes = float __attribute__((vector_size(8)));

Lanes Load(const std::array<double, kSegCapacity>& column, int k) {
    Lanes v;
    std::memcpy(&v, &column[k], sizeof v);
    return v;
}

LaneMask Load(const std::array<std::int64_t, kSegCapacity>& column, int k) {
    LaneMask v;
    std::memcpy(&v, &column[k], sizeof v);
    return v;
}

void Store(Lanes v, std::array<double, kSegCapacity>& column, int k) {
    std::memcpy(&column[k], &v, sizeof v);
}

Lanes Both(double v) {
    return Lanes{v, v};
}

Lanes Abs(Lanes v) {
    const LaneMask noSign = {INT64_MAX, INT64_MAX};
    return std::bit_cast<Lanes>(std::bit_cast<LaneMask>(v) & noSign);
}

// Where `pick` is all ones, a; elsewhere b.
Lanes Select(LaneMask pick, Lanes a, Lanes b) {
    return std::bit_cast<Lanes>((pick & std::bit_cast<LaneMask>(a)) |
                                (~pick & std::bit_cast<LaneMask>(b)));
}

// Bit 0 set where lane 0 is all ones, bit 1 where lane 1 is.
int MaskBits(LaneMask m) {
#if defined(__SSE2__)
    return __builtin_ia32_movmskpd(std::bit_cast<Lanes>(m));
#else
    return static_cast<int>((m[0] & 1) | (m[1] & 2));
#endif
}

// The value rounded to single precision, as IntersectSegment stores its point.
Lanes RoundToFloat(Lanes v) {
    return __builtin_convertvector(__builtin_convertvector(v, FloatLanes), Lanes);
}

// The beam as every lane sees it.
struct BeamLanes {
    Lanes x, y, slope, intercept, halfTurn, cos, sin, ahead;
};

BeamLanes LanesOf(const BeamProbe& probe) {
    const beam& b = probe.b;
    return {Both(b.x),
            Both(b.y),
            Both(b.slope),
            Both(b.intercept),
            Both(probe.direction.halfTurn),
            Both(probe.cos),
            Both(probe.sin),
            Both(probe.ahead)};
}

// The straight boundaries met ahead of the beam, in table order, and where.
struct Candidates {
    int count = 0;
    int seg[kSegCapacity];
    std::array<double, kSegCapacity> x, y;
};

// IntersectSegment (CrossLines, the bounds, the start point, ahead) for
// boundaries k and k + 1.
template <bool kSteepBeam>
LaneMask MeetsStraightPair(const StraightColumns& c, int k, const BeamLanes& b, Lanes& x,
                           Lanes& y) {
    const Lanes tolerance = Both(kAngleTolerance);
    const LaneMask segSteep = Load(c.steep, k);
    const Lanes x1 = Load(c.x1, k), slope = Load(c.slope, k), intercept = Load(c.intercept, k);
    LaneMask crossing = ~(Abs(Load(c.halfTurn, k) - b.halfTurn) < tolerance);
    if constexpr (kSteepBeam) {
        x = Select(segSteep, x1, b.x);
        y = Select(segSteep, b.slope * x1 + b.intercept, slope * b.x + intercept);
    } else {
        const Lanes slopeGap = b.slope - slope;
        const Lanes quotient = (intercept - b.intercept) / slopeGap;
        x = Select(segSteep, x1, quotient);
        y = Select(segSteep, b.slope * x1 + b.intercept, quotient * slope + intercept);
        crossing &= segSteep | ~(Abs(slopeGap) <= tolerance);
    }
    x = RoundToFloat(x);
    y = RoundToFloat(y);
    const LaneMask within = (Load(c.xLow, k) <= x) & (x <= Load(c.xHigh, k)) &
                            (Load(c.yLow, k) <= y) & (y <= Load(c.yHigh, k));
    const LaneMask atStart = (x == b.x) & (y == b.y);
    const LaneMask ahead = (x - b.x) * b.cos + (y - b.y) * b.sin > b.ahead;
    return crossing & within & ~atStart & ahead;
}

template <bool kSteepBeam>
void FindStraight(const SegTable& allseg, const BeamLanes& b, Candidates& out) {
    const int count = allseg.straightCount;
    int n = 0;
    for (int k = 0; k < count; k += 2) {
        Lanes x, y;
        const LaneMask met = MeetsStraightPair<kSteepBeam>(allseg.columns, k, b, x, y);
        Store(x, out.x, k);
        Store(y, out.y, k);
        // Without branches: the index is written, the count moves on only when met.
        // (A second lane beyond the table meets nothing: see LayOutForSearch.)
        const int bits = MaskBits(met);
        out.seg[n] = k;
        n += bits & 1;
        out.seg[n] = k + 1;
        n += bits >> 1;
    }
    out.count = n;
}

}  // namespace

Hit NearestBoundary(const SegTable& allseg, const BeamProbe& probe, int previousSeg) {
    Hit best;
    const beam& b = probe.b;
    const auto consider = [&](int k, PointF q) {
        const float d = Distance(q.x, q.y, b.x, b.y);
        // Strict: of boundaries at the same distance the earlier one wins.
        if (d < best.distance || best.distance == 0) best = {k, d, q};
    };

    Candidates straight;
    const BeamLanes lanes = LanesOf(probe);
    if (probe.direction.steep) {
        FindStraight<true>(allseg, lanes, straight);
    } else {
        FindStraight<false>(allseg, lanes, straight);
    }
    for (int i = 0; i < straight.count; ++i) {
        const int k = straight.seg[i];
        // A straight path cannot meet the line it has just left again.
        if (k == previousSeg) continue;
        consider(k, {static_cast<float>(straight.x[k]), static_cast<float>(straight.y[k])});
    }

    // The spherical mirrors follow every straight boundary in the table.
    for (int k = allseg.straightCount; k < allseg.count; ++k) {
        const ArcPoints points = k == previousSeg ? ArcPoints::kFartherOnly : ArcPoints::kNearer;
        PointF q;
        if (IntersectArc(allseg.arc[k - allseg.straightCount], probe, q, points) == kMet) {
            consider(k, q);
        }
    }
    return best;
}

}  // namespace quarnex
