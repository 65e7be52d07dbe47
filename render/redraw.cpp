// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/redraw.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "model/kind_table.h"
#include "platform/upper_vector_halves.h"
#include "render/handles.h"
#include "render/pixels.h"

namespace quarnex {
namespace {

constexpr double kBarbConvex = 2.6179938779914944;   // 150 degrees
constexpr double kBarbConcave = 0.5235987755982988;  // 30 degrees
constexpr double kHatchPlane = 2.356194490192345;    // 135 degrees
constexpr int kTickSpacing = 50;
constexpr int kTickLength = 3;
constexpr char kLabelFont[] = "Ms Scans Seris";
constexpr int kLabelFontSize = 8;
// Ticks farther than this outside the work area cannot show, not even their label.
constexpr std::int64_t kTickMargin = 1000;
// A spherical mirror spans less than half a turn; this only stops absurd angle
// ranges from files drawing forever.
constexpr int kMaxHatchStrokes = 1000;

void Line(Canvas& c, float x1, float y1, float x2, float y2) {
    c.MoveTo(Pixel(x1), Pixel(y1));
    c.LineTo(Pixel(x2), Pixel(y2));
}

void Stroke(Canvas& c, float x, float y, double length, Heading heading) {
    const ScreenPoint end = Toward(x, y, length, heading);
    Line(c, x, y, end.x, end.y);
}

void Circle(Canvas& c, float x, float y, float radius) {
    c.Ellipse(Pixel(x - radius), Pixel(y - radius), Pixel(x + radius), Pixel(y + radius));
}

Color RecordColor(const auto& r) {
    return PackColor(r.red, r.green, r.blue);
}

// First tick at or beyond `from` in the walk from `origin` in steps of `step`.
std::int64_t FirstTick(std::int64_t origin, std::int64_t from, std::int64_t step) {
    if ((from - origin) * step <= 0) return origin;
    const std::int64_t skipped = (from - origin) / step;
    return origin + skipped * step;
}

// The tick from (x1, y1) to (x2, y2) and its number written at (tx, ty). They lie a
// few pixels beside the axis, so an axis at an end of the int range puts them
// beyond it.
void Tick(Canvas& c, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
          std::int64_t tx, std::int64_t ty, std::int64_t value) {
    c.MoveTo(ClampedPixel(x1), ClampedPixel(y1));
    c.LineTo(ClampedPixel(x2), ClampedPixel(y2));
    c.TextOut(ClampedPixel(tx), ClampedPixel(ty), std::to_string(value));
}

void Ticks(const WorkAreaState& s, Canvas& c) {
    const std::int64_t ox = s.originX, oy = s.originY, scale = s.scale;
    // Along the x axis: rightwards from the origin, then leftwards.
    for (std::int64_t x = FirstTick(ox, -kTickMargin, kTickSpacing); x < kWorkAreaWidth;
         x += kTickSpacing) {
        Tick(c, x, oy - kTickLength, x, oy, x, oy + kTickLength, (x - ox) * scale);
    }
    for (std::int64_t x = FirstTick(ox, kWorkAreaWidth + kTickMargin, -kTickSpacing); x > 0;
         x -= kTickSpacing) {
        Tick(c, x, oy - kTickLength, x, oy, x, oy + kTickLength, (x - ox) * scale);
    }
    // Along the y axis: downwards, then upwards; numbers count upwards.
    for (std::int64_t y = FirstTick(oy, -kTickMargin, kTickSpacing); y < kWorkAreaHeight;
         y += kTickSpacing) {
        Tick(c, ox - kTickLength, y, ox, y, ox + kTickLength, y, (oy - y) * scale);
    }
    for (std::int64_t y = FirstTick(oy, kWorkAreaHeight + kTickMargin, -kTickSpacing); y > 0;
         y -= kTickSpacing) {
        Tick(c, ox - kTickLength, y, ox, y, ox + kTickLength, y, (oy - y) * scale);
    }
}

// Two barbs of 10 pixels from (x, y), at angle +- spread.
void Barbs(Canvas& c, float x, float y, double angle, double spread) {
    Stroke(c, x, y, 10, HeadingOf(angle + spread));
    Stroke(c, x, y, 10, HeadingOf(angle - spread));
}

void DrawLightRay(Canvas& c, const LightRay& r, LineAngleError& error) {
    c.SetPenColor(RecordColor(r));
    Line(c, r.x1, r.y1, r.x2, r.y2);
    Barbs(c, r.x2, r.y2, LineAngle(r.x1, r.y1, r.x2, r.y2, error), kBarbConvex);
}

void DrawLens(Canvas& c, const Lens& r, double spread, LineAngleError& error) {
    c.SetPenColor(RecordColor(r));
    Line(c, r.x1, r.y1, r.x2, r.y2);
    const float theta = LineAngle(r.x1, r.y1, r.x2, r.y2, error);
    Barbs(c, r.x2, r.y2, theta, spread);
    Barbs(c, r.x1, r.y1, LineAngle(r.x2, r.y2, r.x1, r.y1, error), spread);
    const float cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    const Heading axis = HeadingOf(static_cast<float>(theta + kHalfPi));
    const ScreenPoint f1 = Toward(cx, cy, r.f, axis);
    const ScreenPoint f2 = Toward(cx, cy, -static_cast<double>(r.f), axis);
    Circle(c, f1.x, f1.y, 3);
    Circle(c, f2.x, f2.y, 3);
    const ScreenPoint a1 = Toward(cx, cy, 2.0 * r.f, axis);
    const ScreenPoint a2 = Toward(cx, cy, -2.0 * r.f, axis);
    c.SetPenStyle(PenStyle::kDashDot);
    Line(c, a1.x, a1.y, a2.x, a2.y);
    c.SetPenStyle(PenStyle::kSolid);
}

void DrawSphericalMirror(Canvas& c, const SphericalMirror& r, bool concave, LineAngleError& error) {
    c.SetPenColor(RecordColor(r));
    c.Arc(Pixel(r.cx - r.r), Pixel(r.cy - r.r), Pixel(r.cx + r.r), Pixel(r.cy + r.r), Pixel(r.xs),
          Pixel(r.ys), Pixel(r.xe), Pixel(r.ye));
    // Hatching outside the circle for a concave mirror, inside for a convex one.
    const double hatchRadius = concave ? r.r + 10.0 : r.r - 10.0;
    float a = r.fromAngle;
    for (int strokes = 0; a < r.toAngle && strokes < kMaxHatchStrokes; ++strokes) {
        const Heading radial = HeadingOf(a);
        const ScreenPoint from = Toward(r.cx, r.cy, r.r, radial);
        const ScreenPoint to = Toward(r.cx, r.cy, hatchRadius, radial);
        Line(c, from.x, from.y, to.x, to.y);
        const float next = a + 0.2f;
        if (next == a) break;
        a = next;
    }
    // Vertex on the circle in the direction of the chord's midpoint; focus halfway.
    const float mx = (r.xs + r.xe) / 2, my = (r.ys + r.ye) / 2;
    const ScreenPoint v = Toward(r.cx, r.cy, r.r, LineAngle(r.cx, r.cy, mx, my, error));
    const float fx = (v.x + r.cx) / 2, fy = (v.y + r.cy) / 2;
    Circle(c, fx, fy, 3);
    Circle(c, r.cx, r.cy, 1);
    c.SetPenStyle(PenStyle::kDashDot);
    if (concave)
        Line(c, r.cx, r.cy, v.x, v.y);
    else
        Line(c, r.cx, r.cy, 2 * v.x - fx, 2 * v.y - fy);
    c.SetPenStyle(PenStyle::kSolid);
}

void DrawPlaneMirror(Canvas& c, const PlaneMirror& r, LineAngleError& error) {
    c.SetPenColor(RecordColor(r));
    Line(c, r.x1, r.y1, r.x2, r.y2);
    const float length = Distance(r.x1, r.y1, r.x2, r.y2);
    const float theta = LineAngle(r.x1, r.y1, r.x2, r.y2, error);
    const Heading along = HeadingOf(theta), hatch = HeadingOf(theta + kHatchPlane);
    for (int i = 0; i < 10; ++i) {
        const ScreenPoint base = Toward(r.x1, r.y1, i * length * 0.1, along);
        Stroke(c, base.x, base.y, 10, hatch);
    }
}

// Each kind's symbol, from its record in the record's colour: a ray's line with the
// barbs of its arrow; a lens's line with barbs at both ends, its foci and its axis; a
// spherical mirror's arc with its hatching, focus, centre and axis; a rectangle; a
// note's text; a plane mirror's line with its hatching, a plain line's line; a
// triangle.
struct SymbolPainter {
    Canvas& c;
    LineAngleError& error;

    void operator()(const LightRay& r, int) const { DrawLightRay(c, r, error); }
    void operator()(const Lens& r, int kind) const {
        DrawLens(c, r, kind == kConvexLens ? kBarbConvex : kBarbConcave, error);
    }
    void operator()(const SphericalMirror& r, int kind) const {
        DrawSphericalMirror(c, r, kind == kConcaveMirror, error);
    }
    void operator()(const RectangularGlass& r, int) const {
        c.SetPenColor(RecordColor(r));
        c.Rectangle(Pixel(r.x1), Pixel(r.y1), Pixel(r.x2), Pixel(r.y2));
    }
    void operator()(const Note& r, int) const {
        c.SetFont(r.fontName, r.fontSize, RecordColor(r));
        c.TextOut(Pixel(r.x1), Pixel(r.y1), r.label);
    }
    // Plane mirrors and plain lines share their record.
    void operator()(const PlaneMirror& r, int kind) const {
        if (kind == kPlaneMirror) {
            DrawPlaneMirror(c, r, error);
            return;
        }
        c.SetPenColor(RecordColor(r));
        Line(c, r.x1, r.y1, r.x2, r.y2);
    }
    void operator()(const Prism& r, int) const {
        c.SetPenColor(RecordColor(r));
        c.MoveTo(Pixel(r.x1), Pixel(r.y1));
        c.LineTo(Pixel(r.x2), Pixel(r.y2));
        c.LineTo(Pixel(r.x3), Pixel(r.y3));
        c.LineTo(Pixel(r.x1), Pixel(r.y1));
    }
};

}  // namespace

void ReDraw(const WorkAreaState& s, Canvas& c, LineAngleError& error) {
    ClearUpperVectorHalves();
    c.SetPenMode(PenMode::kCopy);
    c.SetPenStyle(PenStyle::kSolid);
    c.SetBrushStyle(BrushStyle::kSolid);
    c.SetBrushColor(kBlack);
    c.Rectangle(-1, -1, kWorkAreaWidth + 1, kWorkAreaHeight + 1);

    c.SetPenColor(kWhite);
    c.MoveTo(s.originX, 0);
    c.LineTo(s.originX, kWorkAreaHeight - 1);
    c.MoveTo(0, s.originY);
    c.LineTo(kWorkAreaWidth - 1, s.originY);

    // Labels on an opaque black background: the brush is still solid black.
    c.SetFont(kLabelFont, kLabelFontSize, kWhite);
    c.SetPenColor(kWhite);
    Ticks(s, c);

    c.SetBrushStyle(BrushStyle::kClear);
    c.SetPenColor(kRed);
    const SymbolPainter paint{c, error};
    ForEachTableIn<DrawingOrder>(s, [&](const auto& table, int kind) {
        for (int i = 0; i < table.count; ++i) paint(table.item[i], kind);
    });

    c.SetPenColor(kBlue);
    c.SetBrushStyle(BrushStyle::kSolid);
    const HandleList handles = SelectionHandles(s);
    for (int i = 0; i < handles.count; ++i) DrawHandle(c, handles.points[i].x, handles.points[i].y);

    c.SetPenColor(kRed);
    c.SetBrushStyle(BrushStyle::kClear);
}

}  // namespace quarnex
