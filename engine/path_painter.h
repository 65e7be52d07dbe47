// Draws the light path: user-frame points become work-area pixels, truncated
// toward zero; lengths are screen pixels whatever the scale.
#pragma once

#include "engine/geometry_records.h"
#include "engine/user_frame.h"
#include "platform/canvas.h"

namespace quarnex {

inline const Color kNormalColor = PackColor(100, 100, 100);
inline const Color kPartialReflectionColor = PackColor(150, 150, 150);

inline Color BeamColor(const beam& b) {
    return PackColor(b.red, b.green, b.blue);
}

class PathPainter {
public:
    PathPainter(Canvas& canvas, const UserFrame& frame) : canvas_(canvas), frame_(frame) {}

    const UserFrame& frame() const { return frame_; }

    void SetColor(Color color) { canvas_.SetPenColor(color); }
    void SetStyle(PenStyle style) { canvas_.SetPenStyle(style); }

    // The user-frame point `pixels` screen pixels from `from` in `direction`.
    PointF Along(PointF from, float direction, double pixels) const;

    // MoveTo(from), LineTo(to) with the current pen.
    void Line(PointF from, PointF to);

    // Two 10-pixel strokes back from the midpoint of from -> to, at +-150 degrees
    // to `direction`.
    void ArrowHead(PointF from, PointF to, float direction);

private:
    Canvas& canvas_;
    UserFrame frame_;
};

}  // namespace quarnex
