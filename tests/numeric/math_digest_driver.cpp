// SPDX-License-Identifier: GPL-3.0-or-later
// Prints one digest line per portable function over a fixed set of a few million
// arguments: "<function> <count> <digest>", the digest a 64-bit FNV-1a over the bits
// of every result. Built for the desktop and with Emscripten for WebAssembly, the two
// outputs must be the same line for line. With --library it prints the same digests
// of the C library's functions, which need not agree between platforms.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "numeric/portable_math.h"
#include "tests/support/split_mix.h"

namespace {

constexpr double kPi = 3.141592653589793;

// std::bit_cast, which the libc++ of Debian's Emscripten (3.1.6) lacks.
template <class To, class From>
To BitCast(From from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
constexpr long kCount = 500'000;

class Digest {
  public:
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (8 * i)) & 0xff;
            hash_ *= 0x100000001b3ull;
        }
        ++count_;
    }
    void Add(double v) { Add(BitCast<std::uint64_t>(v)); }
    void Add(float v) { Add(static_cast<std::uint64_t>(BitCast<std::uint32_t>(v))); }
    void Print(const char* name) const {
        std::printf("%s %ld 0x%016" PRIx64 "\n", name, count_, hash_);
    }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
    long count_ = 0;
};

struct Functions {
    double (*sin)(double), (*cos)(double), (*tan)(double), (*asin)(double);
    double (*atan2)(double, double), (*hypot)(double, double);
    float (*sinf)(float), (*cosf)(float);
};

const Functions kPortable = {
    quarnex::math::Sin,
    quarnex::math::Cos,
    quarnex::math::Tan,
    quarnex::math::Asin,
    quarnex::math::Atan2,
    quarnex::math::Hypot,
    [](float x) { return quarnex::math::Sin(x); },
    [](float x) { return quarnex::math::Cos(x); },
};

const Functions kLibrary = {
    [](double x) { return std::sin(x); },
    [](double x) { return std::cos(x); },
    [](double x) { return std::tan(x); },
    [](double x) { return std::asin(x); },
    [](double y, double x) { return std::atan2(y, x); },
    [](double x, double y) { return std::hypot(x, y); },
    [](float x) { return std::sin(x); },
    [](float x) { return std::cos(x); },
};

// Each function on angles (or sines, or coordinate differences) the engine meets and
// on arguments of any size.
template <class F>
void DigestUnary(const char* name, F f, double lo, double hi) {
    quarnex::SplitMix64 args(1);
    Digest d;
    for (long i = 0; i < kCount; ++i) d.Add(f(args.Uniform(lo, hi)));
    for (long i = 0; i < kCount / 5; ++i) d.Add(f(args.AnyFinite()));
    d.Print(name);
}

template <class F>
void DigestBinary(const char* name, F f) {
    quarnex::SplitMix64 args(1);
    Digest d;
    for (long i = 0; i < kCount; ++i) {
        const double a = args.Uniform(-1500, 1500) - args.Uniform(-1500, 1500);
        d.Add(f(a, args.Uniform(-1500, 1500) - args.Uniform(-1500, 1500)));
    }
    for (long i = 0; i < kCount / 5; ++i) {
        const double a = args.AnyFinite();
        d.Add(f(a, args.AnyFinite()));
    }
    d.Print(name);
}

}  // namespace

int main(int argc, char** argv) {
    const bool library = argc > 1 && std::strcmp(argv[1], "--library") == 0;
    const Functions& f = library ? kLibrary : kPortable;
    DigestUnary("Sin", f.sin, -4 * kPi, 8 * kPi);
    DigestUnary("Cos", f.cos, -4 * kPi, 8 * kPi);
    DigestUnary("Tan", f.tan, -2 * kPi, 4 * kPi);
    DigestUnary("Asin", f.asin, -1, 1);
    DigestBinary("Atan2", f.atan2);
    DigestBinary("Hypot", f.hypot);
    DigestUnary(
        "SinF", [&](double x) { return f.sinf(static_cast<float>(x)); }, -4 * kPi, 8 * kPi);
    DigestUnary(
        "CosF", [&](double x) { return f.cosf(static_cast<float>(x)); }, -4 * kPi, 8 * kPi);
    return 0;
}
