// SPDX-License-Identifier: GPL-3.0-or-later
// The portable functions against the C library: within one unit in the last place
// on millions of arguments over the ranges the engine meets and far beyond, and the
// same special values (zeros with their signs, infinities, NaN) at the edges.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "numeric/portable_math.h"
#include "tests/support/split_mix.h"

namespace quarnex::math {
namespace {

#ifdef QUARNEX_FEWER_ARGUMENTS
constexpr int kShare = 20;  // the sanitizer tree checks a twentieth
#else
constexpr int kShare = 1;
#endif

constexpr double kPi = 3.141592653589793;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// Doubles in the order of the number line, as integers: neighbours differ by one,
// +0 and -0 are both 0.
std::int64_t Ordinal(double v) {
    const auto i = std::bit_cast<std::int64_t>(v);
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
}

// How many doubles apart; 0 for two NaNs, huge for a NaN and a number.
std::uint64_t UlpsApart(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : ~0ull;
    const std::int64_t x = Ordinal(a), y = Ordinal(b);
    return x > y ? static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)
                 : static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(x);
}

// Within one ulp, and the same sign unless both are NaN.
bool Agree(double ours, double library) {
    if (std::isnan(ours) || std::isnan(library)) return std::isnan(ours) && std::isnan(library);
    return std::signbit(ours) == std::signbit(library) && UlpsApart(ours, library) <= 1;
}

// A float of the work area or its neighbourhood, as the engine's coordinates are.
double Coordinate(SplitMix64& random) {
    return static_cast<float>(random.Uniform(-3000, 3000));
}

struct Tally {
    long arguments = 0, differing = 0, beyondOneUlp = 0;
    std::string firstBeyond;

    void Add(double ours, double library, const std::string& argument) {
        ++arguments;
        if (std::bit_cast<std::uint64_t>(ours) != std::bit_cast<std::uint64_t>(library) &&
            !(std::isnan(ours) && std::isnan(library)))
            ++differing;
        if (!Agree(ours, library)) {
            if (beyondOneUlp++ == 0) {
                char text[160];
                std::snprintf(text, sizeof text, "%s: ours %a, the C library's %a",
                              argument.c_str(), ours, library);
                firstBeyond = text;
            }
        }
    }
};

std::string Hex(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

void Report(const char* name, const Tally& t) {
    std::printf("%-6s %9ld arguments, %7ld differ from the C library (by one ulp), %ld by more\n",
                name, t.arguments, t.differing, t.beyondOneUlp);
    EXPECT_EQ(t.beyondOneUlp, 0) << name << ", first: " << t.firstBeyond;
}

using Unary = double (*)(double);

struct UnaryCase {
    const char* name;
    Unary ours, library;
    double lo, hi;  // the engine's range
    long inRange;   // arguments drawn there
    long anywhere;  // and over every finite double
};

// Directions and their sums with arrow spreads, incidence angles, arc ends: the
// engine's angles stay within a few turns of 0. asin takes sines over a ratio of
// indices.
const UnaryCase kUnary[] = {
    {"Sin", Sin, [](double x) { return std::sin(x); }, -4 * kPi, 8 * kPi, 2'500'000, 500'000},
    {"Cos", Cos, [](double x) { return std::cos(x); }, -4 * kPi, 8 * kPi, 2'500'000, 500'000},
    {"Tan", Tan, [](double x) { return std::tan(x); }, -2 * kPi, 4 * kPi, 1'500'000, 300'000},
    {"Asin", Asin, [](double x) { return std::asin(x); }, -1, 1, 1'000'000, 200'000},
};

TEST(PortableMathTest, UnaryFunctionsAreWithinOneUlpOfTheCLibrary) {
    SplitMix64 args(20240611);
    for (const UnaryCase& c : kUnary) {
        Tally t;
        for (long i = 0; i < c.inRange / kShare; ++i) {
            const double x = args.Uniform(c.lo, c.hi);
            t.Add(c.ours(x), c.library(x), Hex(x));
        }
        for (long i = 0; i < c.anywhere / kShare; ++i) {
            const double x = args.AnyFinite();
            t.Add(c.ours(x), c.library(x), Hex(x));
        }
        Report(c.name, t);
    }
}

// SinCos gives Sin's and Cos's bits from its one reduction: for angles of a turn
// and beyond, arguments anywhere, the neighbours of multiples of pi/2, signed zeros,
// subnormals, infinities and NaN.
TEST(PortableMathTest, SinCosIsSinAndCosBitForBit) {
    SplitMix64 args(20270103);
    std::vector<double> xs = {
        0.0,  -0.0,  kMinSubnormal, -kMinNormal, 1e-9, 0.785398163397448, 0.7853981633974484,
        kMax, -kMax, kInf,          -kInf,       kNaN};
    for (int k = -40; k <= 40; ++k) {
        const double multiple = k * 1.5707963267948966;
        xs.push_back(multiple);
        xs.push_back(std::nextafter(multiple, kInf));
        xs.push_back(std::nextafter(multiple, -kInf));
    }
    for (long i = 0; i < 1000000; ++i) xs.push_back(args.Uniform(-7, 7));
    for (long i = 0; i < 200000; ++i) xs.push_back(args.AnyFinite());
    for (long i = 0; i < 200000; ++i) xs.push_back(static_cast<float>(args.Uniform(0, 6.3)));
    for (const double x : xs) {
        const math::SinAndCos both = math::SinCos(x);
        const double s = math::Sin(x), c = math::Cos(x);
        ASSERT_TRUE(std::bit_cast<std::uint64_t>(both.sin) == std::bit_cast<std::uint64_t>(s) ||
                    (std::isnan(both.sin) && std::isnan(s)))
            << Hex(x);
        ASSERT_TRUE(std::bit_cast<std::uint64_t>(both.cos) == std::bit_cast<std::uint64_t>(c) ||
                    (std::isnan(both.cos) && std::isnan(c)))
            << Hex(x);
    }
}

// FloatUlpsApart and FloatAgree: UlpsApart and Agree for floats.
std::uint32_t FloatUlpsApart(float a, float b) {
    const auto ordinal = [](float v) {
        const auto i = std::bit_cast<std::int32_t>(v);
        return i < 0 ? static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min()) - i
                     : static_cast<std::int64_t>(i);
    };
    const std::int64_t d = ordinal(a) - ordinal(b);
    return static_cast<std::uint32_t>(d < 0 ? -d : d);
}

bool FloatAgree(float ours, float library) {
    if (std::isnan(ours) || std::isnan(library)) return std::isnan(ours) && std::isnan(library);
    return std::signbit(ours) == std::signbit(library) && FloatUlpsApart(ours, library) <= 1;
}

// The float overloads, for the arc ends that the editor computes in single precision.
TEST(PortableMathTest, FloatSineAndCosineAreWithinOneFloatUlpOfTheCLibrary) {
    SplitMix64 args(5);
    struct Case {
        const char* name;
        float (*ours)(float);
        float (*library)(float);
    };
    const Case cases[] = {
        {"SinF", [](float x) { return Sin(x); }, [](float x) { return std::sin(x); }},
        {"CosF", [](float x) { return Cos(x); }, [](float x) { return std::cos(x); }},
    };
    for (const Case& c : cases) {
        long arguments = 0, differing = 0, beyond = 0;
        const auto check = [&](float x) {
            const float ours = c.ours(x), library = c.library(x);
            ++arguments;
            if (std::bit_cast<std::uint32_t>(ours) != std::bit_cast<std::uint32_t>(library))
                ++differing;
            if (!FloatAgree(ours, library)) {
                if (beyond++ == 0)
                    ADD_FAILURE() << c.name << "(" << Hex(x) << ") = " << Hex(ours)
                                  << ", the C library's " << Hex(library);
            }
        };
        for (long i = 0; i < 500'000 / kShare; ++i)
            check(static_cast<float>(args.Uniform(-4 * kPi, 8 * kPi)));
        for (long i = 0; i < 100'000 / kShare; ++i) {
            const float x = std::bit_cast<float>(static_cast<std::uint32_t>(args.Next()));
            if (std::isfinite(x)) check(x);
        }
        for (const float x :
             {0.0f, -0.0f, 1e-45f, -1e-45f, 0x1p-126f, 3.4028235e38f, -3.4028235e38f,
              std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
            check(x);
        std::printf(
            "%-6s %9ld arguments, %7ld differ from the C library (by one float ulp), %ld by more\n",
            c.name, arguments, differing, beyond);
        EXPECT_EQ(beyond, 0) << c.name;
    }
}

TEST(PortableMathTest, Atan2AndHypotAreWithinOneUlpOfTheCLibrary) {
    SplitMix64 args(77);
    Tally atan2, hypot;
    // Differences of work-area floats, then pairs of any magnitudes and signs.
    for (long i = 0; i < 1'000'000 / kShare; ++i) {
        const double dy = Coordinate(args) - Coordinate(args);
        const double dx = Coordinate(args) - Coordinate(args);
        const std::string arguments = Hex(dy) + ", " + Hex(dx);
        atan2.Add(Atan2(dy, dx), std::atan2(dy, dx), arguments);
        hypot.Add(Hypot(dx, dy), std::hypot(dx, dy), arguments);
    }
    for (long i = 0; i < 500'000 / kShare; ++i) {
        const double y = args.AnyFinite(), x = args.AnyFinite();
        const std::string arguments = Hex(y) + ", " + Hex(x);
        atan2.Add(Atan2(y, x), std::atan2(y, x), arguments);
        hypot.Add(Hypot(x, y), std::hypot(x, y), arguments);
    }
    // Near the axes and the diagonals, where the quotient and the sums are delicate.
    for (long i = 0; i < 500'000 / kShare; ++i) {
        const double x = args.Uniform(-2000, 2000);
        const double y = x * args.Uniform(0.99, 1.01) * (i % 2 ? 1 : -1) +
                         (i % 4 < 2 ? 0 : x * args.Uniform(-1e-9, 1e-9));
        atan2.Add(Atan2(y, x), std::atan2(y, x), Hex(y) + ", " + Hex(x));
        hypot.Add(Hypot(x, y), std::hypot(x, y), Hex(x) + ", " + Hex(y));
        const double small = x * args.Uniform(-1e-6, 1e-6);
        atan2.Add(Atan2(small, x), std::atan2(small, x), Hex(small) + ", " + Hex(x));
        atan2.Add(Atan2(x, small), std::atan2(x, small), Hex(x) + ", " + Hex(small));
    }
    Report("Atan2", atan2);
    Report("Hypot", hypot);
}

// The error against the true value, taken from the C library's long double
// functions: 64-bit significands (x87 extended on x86-64) leave their own error
// some 2^-11 of a double's ulp, far below what is measured here.
static_assert(std::numeric_limits<long double>::digits >= 64);

// |ours - reference| in ulps of the reference rounded to double.
double UlpError(double ours, long double reference) {
    const double rounded = static_cast<double>(reference);
    const double ulp = std::nextafter(std::fabs(rounded), kInf) - std::fabs(rounded);
    return static_cast<double>(std::fabs(static_cast<long double>(ours) - reference) / ulp);
}

struct Pair {
    double x, y;
};

TEST(PortableMathTest, ErrorsAreBelowOneUlpOfTheTrueValue) {
    SplitMix64 args(314159);
    const auto angle = [&] { return Pair{args.Uniform(-4 * kPi, 8 * kPi), 0}; };
    const auto sine = [&] { return Pair{args.Uniform(-1, 1), 0}; };
    const auto vector = [&] {
        return Pair{Coordinate(args) - Coordinate(args), Coordinate(args) - Coordinate(args)};
    };
    struct Case {
        const char* name;
        std::function<Pair()> arguments;
        std::function<double(Pair)> ours;
        std::function<long double(Pair)> reference;
        double bound;  // the largest error allowed, in ulps
    };
    using L = long double;
    // Hypot's root is corrected once more: correctly rounded but for near-ties.
    const Case cases[] = {
        {"Sin", angle, [](Pair p) { return Sin(p.x); }, [](Pair p) { return std::sin(L(p.x)); }, 1},
        {"Cos", angle, [](Pair p) { return Cos(p.x); }, [](Pair p) { return std::cos(L(p.x)); }, 1},
        {"Tan", angle, [](Pair p) { return Tan(p.x); }, [](Pair p) { return std::tan(L(p.x)); }, 1},
        {"Asin", sine, [](Pair p) { return Asin(p.x); }, [](Pair p) { return std::asin(L(p.x)); },
         1},
        {"Atan2", vector, [](Pair p) { return Atan2(p.y, p.x); },
         [](Pair p) { return std::atan2(L(p.y), L(p.x)); }, 1},
        {"Hypot", vector, [](Pair p) { return Hypot(p.x, p.y); },
         [](Pair p) { return std::hypot(L(p.x), L(p.y)); }, 0.501},
    };
    for (const Case& c : cases) {
        double worst = 0;
        Pair where{};
        for (long i = 0; i < 1'000'000 / kShare; ++i) {
            const Pair p = c.arguments();
            const double error = UlpError(c.ours(p), c.reference(p));
            if (error > worst) worst = error, where = p;
        }
        std::printf("%-6s largest error %.3f ulp of the true value\n", c.name, worst);
        EXPECT_LT(worst, c.bound) << c.name << " at " << Hex(where.x) << ", " << Hex(where.y);
    }
}

// The double nearest each multiple k pi/2 and its neighbours: the reduction's
// cancellation at its worst, for small and for huge k.
std::vector<double> NearHalfPiMultiples() {
    std::vector<double> v;
    for (const double k : {1.0, 2.0, 3.0, 4.0, 5.0, 7.0, 16.0, 100.0, 1e3, 65536.0, 1048575.0,
                           1048576.0, 1048577.0, 1e7, 1e9, 1e12, 1e15}) {
        const double m = k * (kPi / 2);
        for (const double x : {m, std::nextafter(m, 0.0), std::nextafter(m, kInf)}) {
            v.push_back(x);
            v.push_back(-x);
        }
    }
    return v;
}

std::vector<double> EdgeArguments() {
    std::vector<double> v = {
        0.0, -0.0, kMinSubnormal, -kMinSubnormal,
        kMinNormal - kMinSubnormal,  // the largest subnormal
        kMinNormal, -kMinNormal, 0x1p-27, 0x1p-26, std::nextafter(0x1p-26, 0.0), 0.5,
        std::nextafter(0.5, 0.0), 0.975, std::nextafter(1.0, 0.0), 1.0, -1.0,
        std::nextafter(1.0, 2.0), 0.6744, kPi / 4, std::nextafter(kPi / 4, 1.0), -kPi / 4,
        0x1p20 * (kPi / 2),  // where the huge reduction takes over
        std::nextafter(0x1p20 * (kPi / 2), 0.0),
        // Of all n < 2^20, the doubles nearest n pi/2 closest to it.
        0x1.39c6fd67805a7p+18, 0x1.a9adcc7f96cf0p+19, 0x1.93c05c9ed3cbcp+18, 0x1.44bdb557e1dc1p+20,
        1e22, 0x1p52, 0x1p300, 0x1p1023, kMax, -kMax, kInf, -kInf, kNaN, -kNaN};
    const std::vector<double> multiples = NearHalfPiMultiples();
    v.insert(v.end(), multiples.begin(), multiples.end());
    return v;
}

TEST(PortableMathTest, EdgeArgumentsGiveTheCLibrarysValuesAndSigns) {
    const std::vector<double> edges = EdgeArguments();
    for (const UnaryCase& c : kUnary) {
        Tally t;
        for (const double x : edges) t.Add(c.ours(x), c.library(x), Hex(x));
        Report(c.name, t);
    }
    // Every pair of a smaller set, for the two-argument functions.
    const double pairs[] = {0.0,   -0.0, kMinSubnormal, -kMinSubnormal, 1.0,   -1.0, 1e-300,
                            1e300, kMax, -kMax,         kInf,           -kInf, kNaN};
    Tally atan2, hypot;
    for (const double y : pairs) {
        for (const double x : pairs) {
            const std::string arguments = Hex(y) + ", " + Hex(x);
            atan2.Add(Atan2(y, x), std::atan2(y, x), arguments);
            hypot.Add(Hypot(y, x), std::hypot(y, x), arguments);
        }
    }
    Report("Atan2", atan2);
    Report("Hypot", hypot);
}

// No double lies closer to a multiple of pi/2 than this one (about 2^-61 away), so
// only an exact reduction gets its cosine and tangent right. glibc 2.36 is 8 ulps
// off here; the values are mpmath's at 3000 bits, rounded to double.
TEST(PortableMathTest, TheArgumentClosestToAMultipleOfHalfPiIsReducedExactly) {
    constexpr double x = 6381956970095103.0 * 0x1p797;
    struct Case {
        const char* name;
        Unary f;
        double x, want;
    };
    const Case cases[] = {
        {"Sin", Sin, x, 1.0},
        {"Cos", Cos, x, -0x1.14ae72e6ba22fp-61},
        {"Tan", Tan, x, -0x1.d9ba9a7975636p+60},
        {"Sin", Sin, -x, -1.0},
        {"Cos", Cos, -x, -0x1.14ae72e6ba22fp-61},
        {"Tan", Tan, -x, 0x1.d9ba9a7975636p+60},
    };
    for (const Case& c : cases) {
        const double got = c.f(c.x);
        EXPECT_TRUE(Agree(got, c.want))
            << c.name << "(" << Hex(c.x) << ") = " << Hex(got) << ", want " << Hex(c.want);
    }
}

}  // namespace
}  // namespace quarnex::math
