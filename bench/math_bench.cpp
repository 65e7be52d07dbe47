// SPDX-License-Identifier: GPL-3.0-or-later
// The portable transcendental functions against the C library's, on arguments the
// engine meets (angles within a few turns, sines, coordinate differences) and on
// huge angles. Each iteration evaluates a block of arguments drawn once beforehand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "numeric/portable_math.h"
#include "tests/support/split_mix.h"

namespace quarnex {
namespace {

// Times each portable function and its C library counterpart on the same arguments, so that the
// two rates reported under one name can be compared directly. Blocks of 4096 values are drawn from
// fixed seeds and kept in static vectors; Unary and Binary fetch them before the timed loop and
// run one function over the whole block in each iteration.
constexpr int kBlock = 4096;
constexpr double kPi = 3.141592653589793;

// Uniform in [lo, hi).
std::vector<double> Uniform(double lo, double hi, std::uint64_t seed) {
    // The same seed gives the same block, so separate runs time the same arguments.
    SplitMix64 random(seed);
    std::vector<double> v(kBlock);
    for (double& x : v) x = random.Uniform(lo, hi);
    return v;
}

const std::vector<double>& Angles() {
    // Drawn on the first call and then shared by reference: the portable and the library benchmark
    // read the same vector.
    static const std::vector<double> v = Uniform(-2 * kPi, 4 * kPi, 1);
    return v;
}
const std::vector<double>& HugeAngles() {
    // The draw is even over the range, not over the exponents: about nine values in ten lie above
    // 1e299, and hardly one is near 1e7.
    static const std::vector<double> v = Uniform(1e7, 1e300, 2);
    return v;
}
const std::vector<double>& Sines() {
    static const std::vector<double> v = Uniform(-1, 1, 3);
    return v;
}
const std::vector<double>& Differences(std::uint64_t seed) {
    // Both blocks are drawn on the first call, whichever is asked for; the argument only picks
    // between them.
    static const std::vector<double> a = Uniform(-1500, 1500, 4), b = Uniform(-1500, 1500, 5);
    return seed == 0 ? a : b;
}

template <double (*F)(double), const std::vector<double>& (*Args)()>
void Unary(benchmark::State& state) {
    const std::vector<double>& args = Args();
    for (auto _ : state) {
        for (const double x : args) benchmark::DoNotOptimize(F(x));
    }
    // One iteration is 4096 calls, so the reported rate is in calls, not in blocks.
    state.SetItemsProcessed(state.iterations() * kBlock);
}

template <double (*F)(double, double)>
void Binary(benchmark::State& state) {
    const std::vector<double>& ys = Differences(0);
    const std::vector<double>& xs = Differences(1);
    for (auto _ : state) {
        for (int i = 0; i < kBlock; ++i) benchmark::DoNotOptimize(F(ys[i], xs[i]));
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}

// The std functions are overloaded; these wrappers give the templates a single function of doubles
// to take as an argument.
double LibSin(double x) {
    return std::sin(x);
}
double LibCos(double x) {
    return std::cos(x);
}
double LibTan(double x) {
    return std::tan(x);
}
double LibAsin(double x) {
    return std::asin(x);
}
double LibAtan2(double y, double x) {
    return std::atan2(y, x);
}
double LibHypot(double x, double y) {
    return std::hypot(x, y);
}

BENCHMARK(Unary<math::Sin, Angles>)->Name("Sin/portable");
BENCHMARK(Unary<LibSin, Angles>)->Name("Sin/library");
BENCHMARK(Unary<math::Cos, Angles>)->Name("Cos/portable");
BENCHMARK(Unary<LibCos, Angles>)->Name("Cos/library");
BENCHMARK(Unary<math::Tan, Angles>)->Name("Tan/portable");
BENCHMARK(Unary<LibTan, Angles>)->Name("Tan/library");
BENCHMARK(Unary<math::Sin, HugeAngles>)->Name("SinHuge/portable");
BENCHMARK(Unary<LibSin, HugeAngles>)->Name("SinHuge/library");
BENCHMARK(Unary<math::Asin, Sines>)->Name("Asin/portable");
BENCHMARK(Unary<LibAsin, Sines>)->Name("Asin/library");
BENCHMARK(Binary<math::Atan2>)->Name("Atan2/portable");
BENCHMARK(Binary<LibAtan2>)->Name("Atan2/library");
BENCHMARK(Binary<math::Hypot>)->Name("Hypot/portable");
BENCHMARK(Binary<LibHypot>)->Name("Hypot/library");

}  // namespace
}  // namespace quarnex

BENCHMARK_MAIN();
