// SPDX-License-Identifier: GPL-3.0-or-later
// Small scenes for the engine tests: elements placed in work-area pixels, a run
// on a recording canvas, and the traced pieces mapped back to pixels.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/run.h"
#include "engine/user_frame.h"
#include "model/kind_table.h"
#include "platform/recording_canvas.h"
#include "tests/support/scene_builder.h"

namespace quarnex::testing_scene {

class AlwaysSlow final : public RunPace {
  public:
    bool SlowRunOn() override { return true; }
};

using scene_builder::kDeg;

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
        : state_(std::make_unique<WorkAreaState>()), tables_(std::make_unique<RunTables>()) {
        state_->originX = originX;
        state_->originY = originY;
        state_->scale = scale;
        state_->slowSteps = 100;
    }

    WorkAreaState& state() { return *state_; }
    RunTables& tables() { return *tables_; }
    RecordingCanvas& canvas() { return canvas_; }
    // What the runs raised and no one has taken yet.
    LineAngleError& lineAngleError() { return lineAngleError_; }

    // A ray whose head is (x2, y2), pointing away from (x1, y1).
    int Ray(float x1, float y1, float x2, float y2, float nFactor = 1) {
        return scene_builder::AddRay(*state_, x1, y1, x2, y2, nFactor);
    }
    // A ray leaving (x, y) in direction `degrees` (counter-clockwise, y up).
    int RayAt(double x, double y, double degrees, float nFactor = 1) {
        return scene_builder::AddRayAt(*state_, x, y, degrees * kDeg, 100, nFactor);
    }
    void Mirror(float x1, float y1, float x2, float y2) {
        scene_builder::AddMirror(*state_, x1, y1, x2, y2);
    }
    void Rect(float x1, float y1, float x2, float y2, float n) {
        scene_builder::AddRect(*state_, x1, y1, x2, y2, n);
    }
    void Triangle(float x1, float y1, float x2, float y2, float x3, float y3, float n) {
        scene_builder::AddTriangle(*state_, x1, y1, x2, y2, x3, y3, n);
    }
    void Lens(int kind, float x1, float y1, float x2, float y2, float f) {
        scene_builder::AddLens(*TableOf<quarnex::Lens>(*state_, kind), x1, y1, x2, y2, f);
    }
    // A spherical mirror; angles in degrees.
    void Spherical(int kind, float cx, float cy, float r, double fromDeg, double toDeg) {
        scene_builder::AddSpherical(*TableOf<SphericalMirror>(*state_, kind), cx, cy, r, fromDeg,
                                    toDeg);
    }

    void PointSource(float x, float y, float ax, float ay, int rays, float fromDeg, float toDeg,
                     float nFactor = 1) {
        scene_builder::AddPointSource(*state_, x, y, ax, ay, rays, fromDeg, toDeg, nFactor);
    }
    void ParallelBeam(float x1, float y1, float x2, float y2, int rays, float nFactor = 1) {
        scene_builder::AddParallelBeam(*state_, x1, y1, x2, y2, rays, nFactor);
    }
    void Semicircle(float cx, float cy, float r, float facingDeg, float n) {
        scene_builder::AddSemicircle(*state_, cx, cy, r, facingDeg, n);
    }
    void RoundGlass(float cx, float cy, float r, float n) {
        scene_builder::AddRoundGlass(*state_, cx, cy, r, n);
    }
    void Screen(float x1, float y1, float x2, float y2) {
        scene_builder::AddScreen(*state_, x1, y1, x2, y2);
    }

    void Run(RunOptions options = {}) {
        pieces_.clear();
        RunExperiment(*state_, *tables_, canvas_, lineAngleError_, this, options);
    }
    // A slow run: every piece that meets a boundary waits, and `wait(n)` acts in the
    // n-th wait (from 1) as the commands handled there would, before the run goes on.
    void RunSlowly(const std::function<void(int)>& wait, RunOptions options = {}) {
        pieces_.clear();
        RunJob job(*state_, *tables_, canvas_, lineAngleError_, this, options);
        AlwaysSlow pace;
        for (int n = 1; job.Advance(pace) == RunJob::Progress::kWaiting; ++n) wait(n);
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
    std::unique_ptr<WorkAreaState> state_;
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
