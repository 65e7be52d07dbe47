// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/creation.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "editing/dialog_elements.h"
#include "editing/element_access.h"
#include "editing/status_texts.h"
#include "engine/angles.h"
#include "engine/arc_ends.h"
#include "engine/geometry.h"
#include "platform/interface_text.h"
#include "platform/text_codec.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// Starting values; each passes its property dialog's check (indices at least 1,
// focal lengths and radii above 0, an arc of less than half a turn).
constexpr float kGlassIndex = 1.5f;
constexpr float kRayIndexFactor = 1.0f;
constexpr float kLensFocalLength = 100.0f;
// Spherical mirrors: the arc of 60 degrees around the upward direction.
constexpr double kMirrorFrom = kPi / 3;
constexpr double kMirrorTo = 2 * kPi / 3;
// A new note's text, in the interface's language; its font stays the Chinese one,
// which the file stores by name.
constexpr char kNoteText[] = QUARNEX_TEXT("Editing", "注释");
constexpr char kNoteFont[] = "宋体";
constexpr int kNoteSize = 12;

struct Rgb {
    int red, green, blue;
};
constexpr Rgb kRayColor{255, 0, 0};
constexpr Rgb kGlassColor{200, 200, 255};
constexpr Rgb kLensColor{0, 255, 255};
constexpr Rgb kMirrorColor{255, 255, 0};
constexpr Rgb kPlaneMirrorColor{255, 128, 0};
constexpr Rgb kLineColor{160, 160, 160};
constexpr Rgb kNoteColor{255, 255, 255};

template <class R>
R Colored(R r, Rgb color) {
    r.red = color.red;
    r.green = color.green;
    r.blue = color.blue;
    return r;
}

// The anchor point and the release point as the records hold points.
struct Gesture {
    float ax, ay, rx, ry;
    bool Moved() const { return ax != rx || ay != ry; }
};

template <class R>
std::optional<R> Segment(const Gesture& g, R r) {
    if (!g.Moved()) return std::nullopt;
    r.x1 = g.ax, r.y1 = g.ay, r.x2 = g.rx, r.y2 = g.ry;
    return r;
}

// The new record for a gesture, by the record type of the tool's kind; nothing when
// the gesture is too short for that shape.
std::optional<LightRay> NewRecord(std::type_identity<LightRay>, int, const Gesture& g) {
    LightRay r;
    r.nFactor = kRayIndexFactor;
    return Segment(g, Colored(r, kRayColor));
}

std::optional<Lens> NewRecord(std::type_identity<Lens>, int, const Gesture& g) {
    Lens r;
    r.f = kLensFocalLength;
    return Segment(g, Colored(r, kLensColor));
}

// Plane mirrors and plain lines share the record and differ in colour.
std::optional<PlaneMirror> NewRecord(std::type_identity<PlaneMirror>, int kind, const Gesture& g) {
    return Segment(g,
                   Colored(PlaneMirror{}, kind == kPlaneMirror ? kPlaneMirrorColor : kLineColor));
}

// Hit testing and reshaping expect x1 <= x2 and y1 <= y2.
std::optional<RectangularGlass> NewRecord(std::type_identity<RectangularGlass>, int,
                                          const Gesture& g) {
    if (g.ax == g.rx || g.ay == g.ry) return std::nullopt;
    RectangularGlass r;
    r.x1 = std::min(g.ax, g.rx), r.x2 = std::max(g.ax, g.rx);
    r.y1 = std::min(g.ay, g.ry), r.y2 = std::max(g.ay, g.ry);
    r.n = kGlassIndex;
    return Colored(r, kGlassColor);
}

std::optional<Prism> NewRecord(std::type_identity<Prism>, int, const Gesture& g) {
    if (g.ax == g.rx || g.ay == g.ry) return std::nullopt;
    Prism r;
    r.x1 = g.ax, r.y1 = g.ay;
    r.x2 = g.rx, r.y2 = g.ry;
    r.x3 = 2 * g.ax - g.rx, r.y3 = g.ry;
    r.n = kGlassIndex;
    return Colored(r, kGlassColor);
}

// The focal length shown is half the radius.
std::optional<SphericalMirror> NewRecord(std::type_identity<SphericalMirror>, int,
                                         const Gesture& g) {
    SphericalMirror r;
    r.r = Distance(g.ax, g.ay, g.rx, g.ry);
    if (!(r.r > 0)) return std::nullopt;
    r.cx = g.ax, r.cy = g.ay;
    r.fromAngle = static_cast<float>(kMirrorFrom);
    r.toAngle = static_cast<float>(kMirrorTo);
    SetArcEnds<double>(r);
    r.f = r.r / 2;
    return Colored(r, kMirrorColor);
}

// The box is measured exactly as the annotation dialog stores it, so that the
// dialog, which opens at once, shows what its OK would keep.
Note NewNote(const WorkAreaState& s, Canvas& c, LineAngleError& error, const Gesture& g) {
    Note r;
    r.label = Utf8ToLocal(InterfaceText("Editing", kNoteText));
    r.fontName = Utf8ToLocal(kNoteFont);
    r.fontSize = kNoteSize;
    r.x1 = g.ax, r.y1 = g.ay;
    r = Colored(r, kNoteColor);
    const UserFrame frame = FrameOf(s);
    Store(Fill(r, frame, error), frame, c, r);
    return r;
}

enum class Added { kNothing, kAdded, kTableFull };

template <class R>
Added AddTo(WorkAreaState& s, int kind, Table<R>& table, const std::optional<R>& record) {
    if (!record) return Added::kNothing;
    return AppendSelected(s, kind, table, *record) ? Added::kAdded : Added::kTableFull;
}

template <class R>
Added AddNew(WorkAreaState& s, Canvas&, LineAngleError&, int kind, Table<R>& table,
             const Gesture& g) {
    return AddTo(s, kind, table, NewRecord(std::type_identity<R>{}, kind, g));
}

// A note is measured on the canvas; a full table spares that.
Added AddNew(WorkAreaState& s, Canvas& c, LineAngleError& error, int kind, Table<Note>& table,
             const Gesture& g) {
    if (table.Full()) return Added::kTableFull;
    return AddTo(s, kind, table, std::optional<Note>(NewNote(s, c, error, g)));
}

// The reserved thick lenses have no table to fill.
Added Add(WorkAreaState& s, Canvas& c, LineAngleError& error, const Gesture& g) {
    const int kind = s.activeTool;
    Added added = Added::kNothing;
    VisitTable(s, kind, [&](auto& table) { added = AddNew(s, c, error, kind, table, g); });
    return added;
}

}  // namespace

void FinishCreation(WorkAreaState& s, Canvas& c, LineAngleError& error, int x, int y,
                    MouseOutcome& out) {
    const Gesture g{static_cast<float>(s.anchorX), static_cast<float>(s.anchorY),
                    static_cast<float>(x), static_cast<float>(y)};
    const Added added = Add(s, c, error, g);
    if (added == Added::kAdded) {
        out.panels[kNoticePanel] = "";
        out.editNewAnnotation = s.activeTool == kNote;
    } else if (added == Added::kTableFull) {
        out.panels[kNoticePanel] = InterfaceText("Editing", kTableFullNotice);
    }
    // The repaint shows the new element and wipes the outline; a gesture that ends
    // with nothing added and its outline back on the anchor has nothing to wipe.
    if (added == Added::kAdded || s.lastX != s.anchorX || s.lastY != s.anchorY) {
        ReDraw(s, c, error);
        out.repainted = true;
    }
}

bool CancelCreation(WorkAreaState& s, Canvas& c, LineAngleError& error, MouseOutcome& out) {
    const bool drawing = s.activeTool > kToolIdle;
    if (!drawing && s.armedTool <= kNone) return false;
    if (drawing) {
        c.SetPenMode(PenMode::kCopy);
        ReDraw(s, c, error);
        out.repainted = true;
    }
    s.activeTool = kToolIdle;
    s.armedTool = kNone;
    return true;
}

}  // namespace quarnex
