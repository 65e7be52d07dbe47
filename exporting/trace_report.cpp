// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/trace_report.h"

#include <cmath>
#include <vector>

#include "engine/angles.h"
#include "engine/run.h"
#include "engine/user_frame.h"
#include "numeric/portable_math.h"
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
    // 180.0 makes the product a double, so the result is rounded to float only once, at the end: a
    // quarter turn, kPi / 2, gives 90.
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
        case StepEvent::kScreen: return "screen";
        case StepEvent::kNone: break;
    }
    // Reached for kNone. Appending a null pointer to a std::string is undefined, so callers must
    // test for kNone first, as PieceWriter::Write does.
    return nullptr;
}

// How a traced beam ended, from its last piece.
const char* EndName(const std::vector<TracedPiece>& pieces) {
    if (pieces.empty()) return "untraced";  // a ray without direction
    switch (pieces.back().event) {
        case StepEvent::kNone: return "left";
        case StepEvent::kAbsorbed: return "absorbed";
        case StepEvent::kScreen: return "screen";
        // A last piece that was reflected, refracted or passed through a lens would have gone on,
        // so the trace stopped there for want of room or steps.
        default: return "limit";
    }
}

// Keeps what the run reports in two arrangements: by beam, for the "beams" list, and all screen
// hits together in the order traced, for the "screens" list.
class PieceCollector final : public TraceListener {
  public:
    // One list for each possible beam is made up front, because PieceTraced indexes by the beam
    // number without a check: it must lie from 0 to kBeamCapacity - 1.
    PieceCollector() : pieces_(kBeamCapacity) {}
    void PieceTraced(const TracedPiece& piece) override {
        pieces_[piece.beam].push_back(piece);
        if (piece.event == StepEvent::kScreen) screenHits_.push_back(piece);
    }
    const std::vector<TracedPiece>& of(int beam) const { return pieces_[beam]; }
    const std::vector<TracedPiece>& screenHits() const { return screenHits_; }

  private:
    std::vector<std::vector<TracedPiece>> pieces_;
    std::vector<TracedPiece> screenHits_;
};

// Appends JSON objects to the caller's string, which it holds by reference: the caller's own
// appends fall between them, and the string must outlive the writer. The keys are put in
// alphabetical order by hand, so a new one has to go in its place.
class PieceWriter {
  public:
    PieceWriter(const UserFrame& frame, std::string& out) : frame_(frame), out_(out) {}

    // A hit on screen `s`: {"along":..,"at":[x,y],"beam":i}.
    void WriteScreenHit(const Screen& s, const TracedPiece& piece) {
        const PointF at = Mapped(piece.to);
        out_ += "{\"along\":";
        // The screen's first end is brought to the units of `at`: it is used as stored beside a
        // mapped pixel, and turned to user units when scale is 0.
        const PointF from = frame_.scale == 0 ? frame_.ToUser(s.x1, s.y1) : PointF{s.x1, s.y1};
        // The differences are taken in double and only the length is narrowed: from (100, 100) to
        // (130, 140) they are 30 and 40, so "along" is 50.
        AppendNumber(out_, static_cast<float>(math::Hypot(static_cast<double>(at.x) - from.x,
                                                          static_cast<double>(at.y) - from.y)));
        out_ += ",\"at\":";
        Point(piece.to);
        out_ += ",\"beam\":";
        AppendNumber(out_, piece.beam);
        out_ += '}';
    }

    void Write(const TracedPiece& piece) {
        out_ += "{\"from\":";
        Point(piece.from);
        out_ += ",\"hit\":";
        // A piece that met nothing has no element to name, and EventName has no text for it.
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
        // null keeps a missing direction apart from 0, which is a direction of its own.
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
    PointF Mapped(PointF user) const { return frame_.scale == 0 ? user : frame_.ToPixel(user); }
    void Point(PointF user) {
        const PointF p = Mapped(user);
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
    PieceCollector collector;
    // The run has to finish before any text is built, since it fills both the beam table and the
    // collector that the loops below read.
    RunExperiment(state, tables, canvas, error, &collector);

    std::string out = "{\"beams\":[";
    PieceWriter writer(FrameOf(state), out);
    const BeamTable& beams = tables.beams;
    // Every beam in the table gets an entry. One without pieces is still listed, with
    // "end":"untraced" and an empty "pieces".
    for (int i = 0; i < beams.count; ++i) {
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
        const BeamSource& source = beams.source[i];
        out += "],\"ray\":";
        AppendNumber(out, source.ray);
        // For a single light ray the number in "ray" is enough; beams of other sources also need
        // the source's kind and index to be told apart.
        if (source.kind != kLightRay) {
            out += ",\"source\":{\"index\":";
            AppendNumber(out, source.index);
            out += ",\"kind\":";
            AppendNumber(out, source.kind);
            out += '}';
        }
        out += '}';
    }
    out += ']';
    if (state.scale == 0) out += ",\"frame\":\"user\"";
    if (state.screens.count > 0) {
        out += ",\"screens\":[";
        for (int j = 0; j < state.screens.count; ++j) {
            if (j > 0) out += ',';
            out += "{\"hits\":[";
            bool first = true;
            // The hits of all screens share one list, so each screen picks out its own by index:
            // with hits on screens 1, 0, 1, screen 0 gets the second and screen 1 the first and
            // third. A screen without hits keeps an empty list.
            for (const TracedPiece& hit : collector.screenHits()) {
                if (hit.index != j) continue;
                if (!first) out += ',';
                first = false;
                writer.WriteScreenHit(state.screens.item[j], hit);
            }
            out += "],\"index\":";
            AppendNumber(out, j);
            out += '}';
        }
        out += ']';
    }
    out += '}';
    return out;
}

}  // namespace quarnex
