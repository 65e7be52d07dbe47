// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/trace_report.h"

#include <cmath>
#include <vector>

#include "engine/angles.h"
#include "engine/run.h"
#include "engine/user_frame.h"
#include "platform/null_canvas.h"
#include "platform/numbers.h"

namespace quarnex {
namespace {

// The shortest text that reads back as the engine's float: JSON then shows 0.1 for
// the float nearest 0.1, not its full binary expansion. JSON has no infinities and
// no NaN: they are written as null; -0 is written as 0.
void AppendNumber(std::string& out, float v) {
    if (!std::isfinite(v))
        out += "null";
    else if (v == 0)
        out += '0';
    else
        out += ShortestText(v);
}

float Degrees(float radians) {
    return static_cast<float>(radians * 180.0 / kPi);
}

void AppendNumber(std::string& out, int v) {
    out += std::to_string(v);
}

const char* EventName(StepEvent event) {
    switch (event) {
        case StepEvent::kReflect: return "reflect";
        case StepEvent::kAbsorbed: return "absorbed";
        case StepEvent::kRefract: return "refract";
        case StepEvent::kTotalReflection: return "tir";
        case StepEvent::kLens: return "lens";
        case StepEvent::kNone: break;
    }
    return nullptr;
}

// How a traced beam ended, from its last piece.
const char* EndName(const std::vector<TracedPiece>& pieces) {
    if (pieces.empty()) return "untraced";  // a ray without direction
    switch (pieces.back().event) {
        case StepEvent::kNone: return "left";
        case StepEvent::kAbsorbed: return "absorbed";
        default: return "limit";
    }
}

class PieceCollector final : public TraceListener {
  public:
    explicit PieceCollector(int beams) : pieces_(beams) {}
    void PieceTraced(const TracedPiece& piece) override { pieces_[piece.beam].push_back(piece); }
    const std::vector<TracedPiece>& of(int beam) const { return pieces_[beam]; }

  private:
    std::vector<std::vector<TracedPiece>> pieces_;
};

class PieceWriter {
  public:
    PieceWriter(const UserFrame& frame, std::string& out) : frame_(frame), out_(out) {}

    void Write(const TracedPiece& piece) {
        out_ += "{\"from\":";
        Point(piece.from);
        out_ += ",\"hit\":";
        if (piece.event == StepEvent::kNone) {
            out_ += "null";
        } else {
            out_ += "{\"event\":\"";
            out_ += EventName(piece.event);
            out_ += "\",\"index\":";
            AppendNumber(out_, piece.index);
            out_ += ",\"kind\":";
            AppendNumber(out_, piece.kind);
            out_ += '}';
        }
        out_ += ",\"in\":";
        AppendNumber(out_, Degrees(piece.in));
        out_ += ",\"out\":";
        if (piece.out)
            AppendNumber(out_, Degrees(*piece.out));
        else
            out_ += "null";
        out_ += ",\"to\":";
        Point(piece.to);
        out_ += '}';
    }

  private:
    // Work-area pixels, unless scale 0 left nothing to map back: then user units.
    void Point(PointF user) {
        const PointF p = frame_.scale == 0 ? user : frame_.ToPixel(user);
        out_ += '[';
        AppendNumber(out_, p.x);
        out_ += ',';
        AppendNumber(out_, p.y);
        out_ += ']';
    }

    UserFrame frame_;
    std::string& out_;
};

}  // namespace

std::string TraceAsJson(WorkAreaState& state, RunTables& tables, LineAngleError& error) {
    NullCanvas canvas;
    PieceCollector collector(state.lightRays.count);
    RunExperiment(state, tables, canvas, error, &collector);

    std::string out = "{\"beams\":[";
    PieceWriter writer(FrameOf(state), out);
    for (int i = 0; i < state.lightRays.count; ++i) {
        if (i > 0) out += ',';
        out += "{\"end\":\"";
        out += EndName(collector.of(i));
        out += "\",\"pieces\":[";
        bool first = true;
        for (const TracedPiece& piece : collector.of(i)) {
            if (!first) out += ',';
            first = false;
            writer.Write(piece);
        }
        out += "],\"ray\":";
        AppendNumber(out, i);
        out += '}';
    }
    out += ']';
    if (state.scale == 0) out += ",\"frame\":\"user\"";
    out += '}';
    return out;
}

}  // namespace quarnex
