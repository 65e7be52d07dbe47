// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/status_texts.h"

#include <cstdint>

#include "editing/dialog_values.h"
#include "engine/geometry.h"
#include "platform/numbers.h"

namespace quarnex {
namespace {

// The product wraps like the 32-bit multiplication it stands for.
int Wrapped(std::int64_t offset, int scale) {
    // Unsigned arithmetic wraps where signed overflow would be undefined; a negative offset still
    // yields the right low bits.
    const std::uint64_t product =
        static_cast<std::uint64_t>(offset) * static_cast<std::uint64_t>(scale);
    // Offset -3 at scale 2 leaves 4294967290 here, which becomes -6.
    return static_cast<int>(static_cast<std::uint32_t>(product));
}

}  // namespace

std::string PointerXText(const WorkAreaState& s, int x) {
    // Widening x first keeps the subtraction from overflowing int.
    return "X:" + IntToStr(Wrapped(static_cast<std::int64_t>(x) - s.originX, s.scale));
}

std::string PointerYText(const WorkAreaState& s, int y) {
    // With originY 300 and scale 2, y 310 gives Y:-20.
    return "Y:" + IntToStr(Wrapped(static_cast<std::int64_t>(s.originY) - y, s.scale));
}

std::string AngleText(float x1, float y1, float x2, float y2, LineAngleError& error) {
    return DegreesText(LineAngle(x1, y1, x2, y2, error));
}

}  // namespace quarnex
