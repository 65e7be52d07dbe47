// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gb18030/codec.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/gb18030/tables.h"

namespace quarnex::gb18030 {
namespace {

bool InRange(unsigned c, unsigned low, unsigned high) {
    return c >= low && c <= high;
}

bool IsTrail(unsigned c) {
    return InRange(c, 0x40, 0x7E) || InRange(c, 0x80, 0xFE);
}

// A 0 in the 16-bit table marks a character above U+FFFF, which does not fit there; its code point
// is then searched by index in the second table.
char32_t TwoByteCodePoint(std::size_t index) {
    if (kTwoByte[index] != 0) return kTwoByte[index];
    for (std::size_t i = 0; i < kTwoByteAstralCount; ++i)
        if (kTwoByteAstral[i].index == index) return kTwoByteAstral[i].codePoint;
    return 0;
}

// The run that holds four-byte index `index`, if any (the runs lie in index order).
const FourByteRun* RunOfIndex(std::uint32_t index) {
    const FourByteRun* end = kFourByteRuns + kFourByteRunCount;
    // Finds the first run that starts after the index, so the one before it is the only run that
    // can hold it.
    const FourByteRun* after = std::upper_bound(
        kFourByteRuns, end, index,
        [](std::uint32_t i, const FourByteRun& run) { return i < run.firstIndex; });
    if (after == kFourByteRuns) return nullptr;
    const FourByteRun* run = after - 1;
    // Runs may leave gaps: one of length 3 from index 10 holds 12 but not 13.
    return index - run->firstIndex < run->length ? run : nullptr;
}

// Which two-byte character (index + 1) stands for each code point below U+10000,
// 0 for none; the first in byte order where two do.
const std::array<std::uint16_t, 0x10000>& TwoByteOfBmp() {
    static const auto table = [] {
        // The table takes 128 KiB, so it is built on the heap rather than on the stack.
        auto t = std::make_unique<std::array<std::uint16_t, 0x10000>>();
        t->fill(0);
        // Counts down so that, where two characters share a code point, the lower index is written
        // last and stays.
        for (std::size_t i = kTwoByteCodes; i-- > 0;)
            if (kTwoByte[i] != 0) (*t)[kTwoByte[i]] = static_cast<std::uint16_t>(i + 1);
        return t;
    }();
    return *table;
}

// The four-byte runs in code point order.
const std::vector<FourByteRun>& RunsByCodePoint() {
    static const std::vector<FourByteRun> runs = [] {
        std::vector<FourByteRun> r(kFourByteRuns, kFourByteRuns + kFourByteRunCount);
        // In index order the code points need not rise, and Encode's binary search needs them
        // sorted.
        std::sort(r.begin(), r.end(), [](const FourByteRun& a, const FourByteRun& b) {
            return a.firstCodePoint < b.firstCodePoint;
        });
        return r;
    }();
    return runs;
}

// Each lead byte has 190 trail bytes: 63 from 0x40 to 0x7E, then 127 from 0x80, as 0x7F is
// skipped. Index 253 is 1 * 190 + 63, which gives 0x82 0x80.
void AppendTwoByte(std::size_t index, std::string& out) {
    const unsigned t = static_cast<unsigned>(index % 190);
    out += static_cast<char>(0x81 + index / 190);
    out += static_cast<char>(t < 0x3F ? 0x40 + t : 0x41 + t);
}

// The four bytes are digits of base 126, 10, 126 and 10, so their steps are 12600, 1260, 10 and 1.
// Index 13871 has a 1 in each place and gives 0x82 0x31 0x82 0x31.
void AppendFourByte(std::uint32_t index, std::string& out) {
    out += static_cast<char>(0x81 + index / 12600);
    out += static_cast<char>(0x30 + index / 1260 % 10);
    out += static_cast<char>(0x81 + index / 10 % 126);
    out += static_cast<char>(0x30 + index % 10);
}

}  // namespace

Decoded DecodeFirst(std::string_view bytes) {
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (at(0) < 0x80) return {1, at(0)};
    if (!InRange(at(0), 0x81, 0xFE) || bytes.size() < 2) return {0, 0};
    // The second byte decides the length: trail bytes start at 0x40, while a four-byte character
    // has 0x30 to 0x39 there.
    if (IsTrail(at(1))) return {2, TwoByteCodePoint(TwoByteIndex(at(0), at(1)))};
    if (bytes.size() < 4 || !InRange(at(1), 0x30, 0x39) || !InRange(at(2), 0x81, 0xFE) ||
        !InRange(at(3), 0x30, 0x39))
        return {0, 0};
    const std::uint32_t index = FourByteIndex(reinterpret_cast<const unsigned char*>(bytes.data()));
    const FourByteRun* run = RunOfIndex(index);
    if (!run) return {0, 0};
    return {4, run->firstCodePoint + (index - run->firstIndex)};
}

bool Encode(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
        return true;
    }
    if (codePoint < 0x10000) {
        // The two-byte form is preferred; 0 means there is none and leads on to the four-byte
        // runs. Entries are stored one too high, hence the subtraction.
        if (const std::uint16_t two = TwoByteOfBmp()[codePoint]) {
            AppendTwoByte(two - 1u, out);
            return true;
        }
    } else {
        for (std::size_t i = 0; i < kTwoByteAstralCount; ++i)
            if (kTwoByteAstral[i].codePoint == codePoint) {
                AppendTwoByte(kTwoByteAstral[i].index, out);
                return true;
            }
    }
    const std::vector<FourByteRun>& runs = RunsByCodePoint();
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), codePoint,
                         [](char32_t c, const FourByteRun& run) { return c < run.firstCodePoint; });
    if (after == runs.begin()) return false;
    const FourByteRun& run = *(after - 1);
    // The nearest run below may end before this code point, which then has no encoding.
    if (codePoint - run.firstCodePoint >= run.length) return false;
    AppendFourByte(run.firstIndex + (codePoint - run.firstCodePoint), out);
    return true;
}

}  // namespace quarnex::gb18030
