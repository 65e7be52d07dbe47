// SPDX-License-Identifier: GPL-3.0-or-later
// GB18030's mapping to Unicode as tables: the two-byte characters one by one, the
// four-byte ones as runs of consecutive code points.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quarnex::gb18030 {

// Two-byte characters: a lead byte 81-FE and a trail 40-7E or 80-FE.
inline constexpr std::size_t kTwoByteCodes = 126 * 190;
inline constexpr std::size_t TwoByteIndex(unsigned lead, unsigned trail) {
    return (lead - 0x81) * 190 + (trail - 0x40) - (trail > 0x7F ? 1 : 0);
}

// Four-byte characters: lead bytes 81-FE alternating with digits 30-39, counted in
// the order of their bytes.
inline constexpr std::uint32_t kFourByteCodes = 126 * 10 * 126 * 10;
inline constexpr std::uint32_t FourByteIndex(const unsigned char* b) {
    return ((static_cast<std::uint32_t>(b[0] - 0x81) * 10 + (b[1] - 0x30)) * 126 + (b[2] - 0x81)) *
               10 +
           (b[3] - 0x30);
}

// The code point of each two-byte character by TwoByteIndex, or 0 for the few
// beyond U+FFFF, which kTwoByteAstral holds.
extern const std::uint16_t kTwoByte[kTwoByteCodes];

struct TwoByteAstral {
    std::uint16_t index;
    std::uint32_t codePoint;
};
extern const TwoByteAstral kTwoByteAstral[];
extern const std::size_t kTwoByteAstralCount;

// Four-byte characters from firstIndex on stand for the code points from
// firstCodePoint on, `length` of them; in the order of both. Indexes in no run are
// not characters.
struct FourByteRun {
    std::uint32_t firstIndex, firstCodePoint, length;
};
extern const FourByteRun kFourByteRuns[];
extern const std::size_t kFourByteRunCount;

}  // namespace quarnex::gb18030
