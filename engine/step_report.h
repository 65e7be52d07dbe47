// SPDX-License-Identifier: GPL-3.0-or-later
// What a step tells about the piece of path it traced, for callers that need more
// than the drawing (the headless tracer, tests).
#pragma once

#include <optional>

#include "engine/geometry_records.h"

namespace quarnex {

enum class StepEvent {
    kNone,             // the final piece: the beam met nothing
    kReflect,          // plane or spherical mirror
    kAbsorbed,         // the back of a mirror
    kRefract,          // glass
    kTotalReflection,  // glass, total internal reflection
    kLens,
    kScreen,  // absorbed by a screen, which marks the hit
};

struct TracedPiece {
    int beam = 0;
    PointF from, to;    // user frame
    int boundary = -1;  // boundary met; -1 for the final piece
    int kind = 0;       // element met: kind code and index in its table
    int index = 0;
    StepEvent event = StepEvent::kNone;
    float in = 0;              // direction at the start of the piece
    std::optional<float> out;  // direction after the rule; none when the beam ended
};

class TraceListener {
  public:
    virtual ~TraceListener() = default;
    // After the piece is drawn and its rule applied.
    virtual void PieceTraced(const TracedPiece& piece) = 0;
};

}  // namespace quarnex
