#include "tools/trace_command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/run.h"
#include "engine/user_frame.h"
#include "model/experiment_file.h"
#include "platform/null_canvas.h"
#include "tools/refusal.h"

namespace quarnex {
namespace {

// The double with the shortest text that reads back as `v`: JSON then shows 0.1
// for the float nearest 0.1, not its full binary expansion.
double Shortest(float v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, v).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

double Degrees(float radians) {
    return Shortest(static_cast<float>(radians * 180.0 / kPi));
}

const char* EventName(StepEvent event) {
    switch (event) {
        case StepEvent::kReflect:
            return "reflect";
        case StepEvent::kAbsorbed:
            return "absorbed";
        case StepEvent::kRefract:
            return "refract";
        case StepEvent::kTotalReflection:
            return "tir";
        case StepEvent::kLens:
            return "lens";
        case StepEvent::kNone:
            break;
    }
    return nullptr;
}

// How a traced beam ended, from its last piece.
const char* EndName(const std::vector<TracedPiece>& pieces) {
    if (pieces.empty()) return "untraced";  // a ray without direction
    switch (pieces.back().event) {
        case StepEvent::kNone:
            return "left";
        case StepEvent::kAbsorbed:
            return "absorbed";
        default:
            return "limit";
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
    explicit PieceWriter(const UserFrame& frame) : frame_(frame) {}

    QJsonObject Write(const TracedPiece& piece) const {
        QJsonObject o;
        o.insert("from", Point(piece.from));
        o.insert("to", Point(piece.to));
        if (piece.event == StepEvent::kNone) {
            o.insert("hit", QJsonValue::Null);
        } else {
            o.insert("hit", QJsonObject{{"kind", piece.kind},
                                        {"index", piece.index},
                                        {"event", EventName(piece.event)}});
        }
        o.insert("in", Degrees(piece.in));
        o.insert("out", piece.out ? QJsonValue(Degrees(*piece.out)) : QJsonValue(QJsonValue::Null));
        return o;
    }

private:
    // Work-area pixels, unless scale 0 left nothing to map back: then user units.
    QJsonArray Point(PointF user) const {
        const PointF p = frame_.scale == 0 ? user : frame_.ToPixel(user);
        return {Shortest(p.x), Shortest(p.y)};
    }

    UserFrame frame_;
};

}  // namespace

int RunTrace(const std::string& fileName, std::ostream& out, std::ostream& err) {
    auto state = std::make_unique<TForm1State>();
    const LoadOutcome outcome = LoadExperiment(*state, fileName);
    if (!outcome.accepted()) {
        PrintRefusal(outcome, err);
        return 1;
    }
    auto tables = std::make_unique<RunTables>();
    NullCanvas canvas;
    NoPace pace;
    PieceCollector collector(state->allgx.count);
    SpeedButton8Click(*state, *tables, canvas, pace, &collector);

    const PieceWriter writer(FrameOf(*state));
    QJsonArray beams;
    for (int i = 0; i < state->allgx.count; ++i) {
        QJsonArray pieces;
        for (const TracedPiece& piece : collector.of(i)) pieces.append(writer.Write(piece));
        beams.append(
            QJsonObject{{"ray", i}, {"pieces", pieces}, {"end", EndName(collector.of(i))}});
    }
    QJsonObject report{{"beams", beams}};
    if (state->scale == 0) report.insert("frame", "user");
    out << QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() << '\n';
    if (TakeLineAngleError()) err << "error\n";
    return 0;
}

}  // namespace quarnex
