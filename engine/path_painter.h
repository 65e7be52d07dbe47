// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the light path: user-frame points become work-area pixels, truncated
// toward zero; lengths are screen pixels whatever the scale.
#pragma once

#include "engine/geometry_records.h"
#include "engine/user_frame.h"
#include "platform/canvas.h"

namespace quarnex {

inline const Color kNormalColor = PackColor(100, 100, 100);
inline const Color kPartialReflectionColor = PackColor(150, 150, 150);

inline Color BeamColor(const Beam& b) {
    return PackColor(b.red, b.green, b.blue);
}

// Reports whether a run's canvas is the one that draws nothing: the painter then
// leaves out all drawing and the rules skip the arithmetic that only drawing needs.
bool DrawsSomething(const Canvas& canvas);

class PathPainter {
  public:
    PathPainter(Canvas& canvas, const UserFrame& frame, bool drawing)
        : canvas_(canvas), frame_(frame), drawing_(drawing) {}

    const UserFrame& frame() const { return frame_; }
    // False on the canvas that draws nothing.
    bool drawing() const { return drawing_; }

    void SetColor(Color color) {
        if (drawing_) canvas_.SetPenColor(color);
    }
    void SetStyle(PenStyle style) {
        if (drawing_) canvas_.SetPenStyle(style);
    }

    // The user-frame point `pixels` screen pixels from `from` in `direction`.
    PointF Along(PointF from, float direction, double pixels) const;

    // MoveTo(from), LineTo(to) with the current pen.
    void Line(PointF from, PointF to);

    // The line from Along(centre, direction, halfPixels) to
    // Along(centre, direction, -halfPixels), in `color`.
    void CentredLine(PointF centre, float direction, double halfPixels, Color color);

    // A disc of `radius` screen pixels around `centre`, in `color`.
    void Dot(PointF centre, double radius, Color color);

    // Two 10-pixel strokes back from the midpoint of from -> to, at +-150 degrees
    // to `direction`.
    void ArrowHead(PointF from, PointF to, float direction);

  private:
    // Along with the cosine c and sine s of the direction.
    PointF Along(PointF from, double c, double s, double pixels) const;

    Canvas& canvas_;
    UserFrame frame_;
    bool drawing_;
};

}  // namespace quarnex
