// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_digest.h"

#include <bit>

#include "engine/geometry.h"
#include "platform/null_canvas.h"
#include "platform/recording_canvas.h"

namespace quarnex::trace_identity {
namespace {

void AddPoint(Fnv1a& h, PointF p) {
    h.Add(p.x);
    h.Add(p.y);
}

// Feeds the fields of each piece into one running hash in a fixed order, so reordering them
// changes the recorded digests. The hash is public because Run goes on adding to it after the last
// piece.
class TraceHasher final : public TraceListener {
  public:
    Fnv1a hash;

    void PieceTraced(const TracedPiece& piece) override {
        hash.Add(piece.beam);
        AddPoint(hash, piece.from);
        AddPoint(hash, piece.to);
        hash.Add(piece.boundary);
        hash.Add(piece.kind);
        hash.Add(piece.index);
        hash.Add(static_cast<int>(piece.event));
        hash.Add(piece.in);
        // The flag goes in before the value, so a piece without an outgoing direction differs from
        // one whose direction happens to be 0.
        hash.Add(piece.out.has_value() ? 1 : 0);
        if (piece.out) hash.Add(*piece.out);
    }
};

class AlwaysSlow final : public RunPace {
  public:
    bool SlowRunOn() override { return true; }
};

// Traces `state` and hashes the pieces, then the error latch and the beam table. A script may
// change `state` during the run.
std::uint64_t Run(WorkAreaState& state, RunTables& tables, Canvas& canvas, WaitScript* script) {
    TraceHasher hasher;
    LineAngleError error;
    if (script) {
        // Slow: each piece waits once, and the script acts in that wait.
        state.slowSteps = 0;
        RunJob job(state, tables, canvas, error, &hasher);
        AlwaysSlow pace;
        // The run stands still while the script acts. A nested run uses the same tables, error and
        // hasher, so its pieces are hashed between those of the outer run.
        for (int wait = 1; job.Advance(pace) == RunJob::Progress::kWaiting; ++wait)
            if (script->During(state, wait)) RunExperiment(state, tables, canvas, error, &hasher);
    } else {
        RunExperiment(state, tables, canvas, error, &hasher);
    }
    Fnv1a& h = hasher.hash;
    h.Add(error.Take() ? 1 : 0);
    h.Add(static_cast<int>(tables.firstSegment));
    const BeamTable& beams = tables.beams;
    h.Add(beams.count);
    for (int i = 0; i < beams.count; ++i) {
        const Beam& b = beams.item[i];
        for (const float v : {b.x, b.y, b.slope, b.intercept, b.angle, b.nFactor}) h.Add(v);
        for (const int v : {b.red, b.green, b.blue, b.medium}) h.Add(v);
        h.Add(beams.hasDirection[i] ? 1 : 0);
    }
    return h.value();
}

void AddPen(Fnv1a& h, const PenState& pen) {
    h.Add(static_cast<int>(pen.mode));
    h.Add(pen.color);
    h.Add(static_cast<int>(pen.style));
}

// The counts go in ahead of the items, which keeps strokes and shapes apart in the stream.
std::uint64_t PictureDigest(const RecordingCanvas& canvas) {
    Fnv1a h;
    h.Add(static_cast<int>(canvas.strokes.size()));
    for (const Stroke& s : canvas.strokes) {
        for (const int v : {s.x1, s.y1, s.x2, s.y2}) h.Add(v);
        AddPen(h, s.pen);
    }
    // The engine draws only lines; anything else it drew would count too.
    h.Add(static_cast<int>(canvas.shapes.size()));
    for (const Shape& s : canvas.shapes) {
        h.Add(static_cast<int>(s.kind));
        for (const int v : {s.left, s.top, s.right, s.bottom, s.x1, s.y1, s.x2, s.y2}) h.Add(v);
        AddPen(h, s.pen);
    }
    return h.value();
}

}  // namespace

// Takes the bytes from the lowest up by shifting, so the result does not depend on the machine's
// byte order: 1 goes in as 1, 0, 0, 0.
void Fnv1a::Add(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        hash_ ^= (v >> (8 * i)) & 0xFF;
        hash_ *= 0x100000001b3ull;
    }
}

// Hashes the bits and not the value: 0.0 and -0.0 compare equal but give different digests.
void Fnv1a::Add(float v) {
    Add(std::bit_cast<std::uint32_t>(v));
}

RunDigests DigestRun(WorkAreaState& state, RunTables& tables, WaitScript* script) {
    RecordingCanvas canvas;
    const std::uint64_t trace = Run(state, tables, canvas, script);
    return {trace, PictureDigest(canvas)};
}

// A script leaves its edits in `state`, so pass a freshly built state here, not one already used
// by DigestRun.
std::uint64_t DigestRunOnNullCanvas(WorkAreaState& state, RunTables& tables, WaitScript* script) {
    NullCanvas canvas;
    return Run(state, tables, canvas, script);
}

}  // namespace quarnex::trace_identity
