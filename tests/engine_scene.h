// Small scenes for the engine tests: elements placed in work-area pixels, a run
// on a recording canvas, and the traced pieces mapped back to pixels.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/run.h"
#include "engine/user_frame.h"
#include "model/form_state.h"
#include "numeric/portable_math.h"
#include "platform/recording_canvas.h"

namespace quarnex::testing_scene {

inline constexpr double kDeg = 3.141592653589793 / 180;

// A piece as the screen shows it.
struct Piece {
    double x1, y1, x2, y2;  // work-area pixels, unrounded
    int kind, index;        // 0, 0 for the final piece
    StepEvent event;
    float in;
    std::optional<float> out;
};

class Scene : public TraceListener {
public:
    explicit Scene(int originX = 400, int originY = 300, int scale = 1)
        : state_(std::make_unique<TForm1State>()), tables_(std::make_unique<RunTables>()) {
        state_->originX = originX;
        state_->originY = originY;
        state_->scale = scale;
        state_->slowSteps = 100;
    }

    TForm1State& state() { return *state_; }
    RunTables& tables() { return *tables_; }
    RecordingCanvas& canvas() { return canvas_; }
    // What the runs raised and no one has taken yet.
    LineAngleError& lineAngleError() { return lineAngleError_; }

    // A ray whose head is (x2, y2), pointing away from (x1, y1).
    int Ray(float x1, float y1, float x2, float y2, float nFactor = 1) {
        gx& r = Next(state_->allgx);
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
        r.nFactor = nFactor;
        r.red = 255, r.green = 0, r.blue = 0;
        return state_->allgx.count - 1;
    }
    // A ray leaving (x, y) in direction `degrees` (counter-clockwise, y up).
    int RayAt(double x, double y, double degrees, float nFactor = 1) {
        const double a = degrees * kDeg;
        return Ray(static_cast<float>(x - 100 * math::Cos(a)),
                   static_cast<float>(y + 100 * math::Sin(a)), static_cast<float>(x),
                   static_cast<float>(y), nFactor);
    }
    void Mirror(float x1, float y1, float x2, float y2) {
        jz& m = Next(state_->alljz);
        m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2;
    }
    void Rect(float x1, float y1, float x2, float y2, float n) {
        fxbl& g = Next(state_->allfxbl);
        g.x1 = x1, g.y1 = y1, g.x2 = x2, g.y2 = y2, g.n = n;
    }
    void Triangle(float x1, float y1, float x2, float y2, float x3, float y3, float n) {
        sjbl& g = Next(state_->allsjbl);
        g.x1 = x1, g.y1 = y1, g.x2 = x2, g.y2 = y2, g.x3 = x3, g.y3 = y3, g.n = n;
    }
    void Lens(int kind, float x1, float y1, float x2, float y2, float f) {
        lxt& l = Next(kind == kConvexLens ? state_->alllxt : state_->alllxa);
        l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2, l.f = f;
    }
    // A spherical mirror; angles in degrees, end points computed as the editor does.
    void Spherical(int kind, float cx, float cy, float r, double fromDeg, double toDeg) {
        tmj& m = Next(kind == kConvexMirror ? state_->alltmj : state_->allamj);
        m.cx = cx, m.cy = cy, m.r = r;
        m.fromAngle = static_cast<float>(fromDeg * kDeg);
        m.toAngle = static_cast<float>(toDeg * kDeg);
        m.xs = static_cast<float>(cx + r * math::Cos(m.fromAngle));
        m.ys = static_cast<float>(cy - r * math::Sin(m.fromAngle));
        m.xe = static_cast<float>(cx + r * math::Cos(m.toAngle));
        m.ye = static_cast<float>(cy - r * math::Sin(m.toAngle));
    }

    void Run(PaceHost& pace) {
        pieces_.clear();
        SpeedButton8Click(*state_, *tables_, canvas_, pace, lineAngleError_, this);
    }
    void Run() {
        NoPace pace;
        Run(pace);
    }

    // The pieces of beam i in drawing order, in pixels.
    std::vector<Piece> Pieces(int beam = 0) const {
        std::vector<Piece> out;
        const UserFrame frame = FrameOf(*state_);
        for (const TracedPiece& p : pieces_) {
            if (p.beam != beam) continue;
            const PointF a = frame.ToPixel(p.from), b = frame.ToPixel(p.to);
            out.push_back({a.x, a.y, b.x, b.y, p.kind, p.index, p.event, p.in, p.out});
        }
        return out;
    }
    const std::vector<TracedPiece>& Traced() const { return pieces_; }

    void PieceTraced(const TracedPiece& piece) override { pieces_.push_back(piece); }

private:
    template <class R>
    static R& Next(Table<R>& table) {
        return table.item[table.count++];
    }

    std::unique_ptr<TForm1State> state_;
    std::unique_ptr<RunTables> tables_;
    RecordingCanvas canvas_;
    LineAngleError lineAngleError_;
    std::vector<TracedPiece> pieces_;
};

// Direction in degrees, counter-clockwise with y up, of a piece's outgoing beam.
inline double OutDegrees(const Piece& p) {
    return *p.out / kDeg;
}

// Distance from (px, py) to the line through (x, y) in direction `angle` (radians,
// y up), all in work-area pixels.
inline double DistanceToLine(double x, double y, float angle, double px, double py) {
    const double dx = std::cos(angle), dy = -std::sin(angle);  // screen y grows downwards
    return std::fabs((px - x) * dy - (py - y) * dx);
}

}  // namespace quarnex::testing_scene
