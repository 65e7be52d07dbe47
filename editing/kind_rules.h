// SPDX-License-Identifier: GPL-3.0-or-later
// What each element kind does under the pointer and the arrow keys: whether a press
// covers it, where a new one starts, how it follows a drag, a handle, a turn and a
// nudge, and the outlines drawn meanwhile. Each kind's are in editing/kinds/, named
// after it; the shapes that several kinds share (segments, boxes) are in
// editing/element_families.h. The operations (hit_test, creation, placement,
// rotation, nudge, feedback) reach them by the selection's record through the kind
// table.
#pragma once

#include <optional>
#include <type_traits>

#include "editing/element_families.h"
#include "editing/rotation.h"
#include "engine/geometry_records.h"
#include "engine/line_angle_error.h"
#include "engine/user_frame.h"
#include "model/records.h"
#include "platform/canvas.h"

namespace quarnex {

// A press, in whole pixels and as floats, with the frame its geometry needs.
struct HitProbe {
    int px, py;
    float x, y;
    UserFrame frame;
    LineAngleError& error;
};

// The anchor point and the release point of a creation, as the records hold points.
struct Gesture {
    float ax, ay, rx, ry;
    bool Moved() const { return ax != rx || ay != ry; }
};

// Covers: the press picks the element. Reference: the point a move places (the
// selection's grab is measured from it). Place: the element with its reference at
// (nx, ny); a box keeps `width` by `height`. Translate: the element moved by whole
// pixels. Outline: its outline with the reference at (ox, oy) (a box's of `width` by
// `height`), drawn during a move.
bool Covers(const LightRay& r, const HitProbe& p);
bool Covers(const RectangularGlass& r, const HitProbe& p);
bool Covers(const Prism& r, const HitProbe& p);
bool Covers(const Lens& r, const HitProbe& p);
bool Covers(const SphericalMirror& r, const HitProbe& p);
bool Covers(const PlaneMirror& r, const HitProbe& p);
bool Covers(const Note& r, const HitProbe& p);
bool Covers(const PointSource& r, const HitProbe& p);
bool Covers(const ParallelBeam& r, const HitProbe& p);
bool Covers(const SemicircularGlass& r, const HitProbe& p);
bool Covers(const RoundGlass& r, const HitProbe& p);
bool Covers(const Screen& r, const HitProbe& p);

PointF Reference(const LightRay& r);
PointF Reference(const RectangularGlass& r);
PointF Reference(const Prism& r);
PointF Reference(const Lens& r);
PointF Reference(const SphericalMirror& r);
PointF Reference(const PlaneMirror& r);
PointF Reference(const Note& r);
PointF Reference(const PointSource& r);
PointF Reference(const ParallelBeam& r);
PointF Reference(const SemicircularGlass& r);
PointF Reference(const RoundGlass& r);
PointF Reference(const Screen& r);

void Place(LightRay& r, int nx, int ny, double width, double height);
void Place(RectangularGlass& r, int nx, int ny, double width, double height);
void Place(Prism& r, int nx, int ny, double width, double height);
void Place(Lens& r, int nx, int ny, double width, double height);
void Place(SphericalMirror& r, int nx, int ny, double width, double height);
void Place(PlaneMirror& r, int nx, int ny, double width, double height);
void Place(Note& r, int nx, int ny, double width, double height);
void Place(PointSource& r, int nx, int ny, double width, double height);
void Place(ParallelBeam& r, int nx, int ny, double width, double height);
void Place(SemicircularGlass& r, int nx, int ny, double width, double height);
void Place(RoundGlass& r, int nx, int ny, double width, double height);
void Place(Screen& r, int nx, int ny, double width, double height);

void Translate(LightRay& r, int dx, int dy);
void Translate(RectangularGlass& r, int dx, int dy);
void Translate(Prism& r, int dx, int dy);
void Translate(Lens& r, int dx, int dy);
void Translate(SphericalMirror& r, int dx, int dy);
void Translate(PlaneMirror& r, int dx, int dy);
void Translate(Note& r, int dx, int dy);
void Translate(PointSource& r, int dx, int dy);
void Translate(ParallelBeam& r, int dx, int dy);
void Translate(SemicircularGlass& r, int dx, int dy);
void Translate(RoundGlass& r, int dx, int dy);
void Translate(Screen& r, int dx, int dy);

void Outline(Canvas& c, const LightRay& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const RectangularGlass& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const Prism& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const Lens& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const SphericalMirror& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const PlaneMirror& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const Note& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const PointSource& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const ParallelBeam& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const SemicircularGlass& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const RoundGlass& r, int ox, int oy, int width, int height);
void Outline(Canvas& c, const Screen& r, int ox, int oy, int width, int height);

// The kinds whose handles can be grabbed (ReshapeableRecord): SetHandle puts handle
// `handle` at (x, y) (a box's grabbed corner may change its number); HandleOutline
// draws the outline of that reshape.
void SetHandle(LightRay& r, int& handle, int x, int y);
void SetHandle(RectangularGlass& r, int& handle, int x, int y);
void SetHandle(Prism& r, int& handle, int x, int y);
void SetHandle(Lens& r, int& handle, int x, int y);
void SetHandle(PlaneMirror& r, int& handle, int x, int y);
void SetHandle(PointSource& r, int& handle, int x, int y);
void SetHandle(ParallelBeam& r, int& handle, int x, int y);
void SetHandle(SemicircularGlass& r, int& handle, int x, int y);
void SetHandle(RoundGlass& r, int& handle, int x, int y);
void SetHandle(Screen& r, int& handle, int x, int y);
void HandleOutline(Canvas& c, const LightRay& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const RectangularGlass& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const Prism& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const Lens& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const PlaneMirror& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const PointSource& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const ParallelBeam& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const SemicircularGlass& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const RoundGlass& r, int handle, int x, int y);
void HandleOutline(Canvas& c, const Screen& r, int handle, int x, int y);

// The kinds that turn (TurnableRecord): PivotOf the point they turn about,
// TurnPoints the element turned by `degrees` about the turn's pivot.
Pivot PivotOf(const LightRay& r);
Pivot PivotOf(const Prism& r);
Pivot PivotOf(const Lens& r);
Pivot PivotOf(const SphericalMirror& r);
Pivot PivotOf(const PlaneMirror& r);
Pivot PivotOf(const PointSource& r);
Pivot PivotOf(const ParallelBeam& r);
Pivot PivotOf(const SemicircularGlass& r);
Pivot PivotOf(const Screen& r);
void TurnPoints(LightRay& r, const TurnStart& turn, int degrees);
void TurnPoints(Prism& r, const TurnStart& turn, int degrees);
void TurnPoints(Lens& r, const TurnStart& turn, int degrees);
void TurnPoints(SphericalMirror& r, const TurnStart& turn, int degrees);
void TurnPoints(PlaneMirror& r, const TurnStart& turn, int degrees);
void TurnPoints(PointSource& r, const TurnStart& turn, int degrees);
void TurnPoints(ParallelBeam& r, const TurnStart& turn, int degrees);
void TurnPoints(SemicircularGlass& r, const TurnStart& turn, int degrees);
void TurnPoints(Screen& r, const TurnStart& turn, int degrees);

// The element a creation gesture of `kind` draws, with the kind's starting values
// (each passes its property dialog's check); nothing when the gesture is too short
// for the shape. A note is measured on the canvas instead (NewNote).
std::optional<LightRay> NewRecord(std::type_identity<LightRay>, int kind, const Gesture& g);
std::optional<RectangularGlass> NewRecord(std::type_identity<RectangularGlass>, int kind,
                                          const Gesture& g);
std::optional<Prism> NewRecord(std::type_identity<Prism>, int kind, const Gesture& g);
std::optional<Lens> NewRecord(std::type_identity<Lens>, int kind, const Gesture& g);
std::optional<SphericalMirror> NewRecord(std::type_identity<SphericalMirror>, int kind,
                                         const Gesture& g);
std::optional<PlaneMirror> NewRecord(std::type_identity<PlaneMirror>, int kind, const Gesture& g);
std::optional<PointSource> NewRecord(std::type_identity<PointSource>, int kind, const Gesture& g);
std::optional<ParallelBeam> NewRecord(std::type_identity<ParallelBeam>, int kind, const Gesture& g);
std::optional<SemicircularGlass> NewRecord(std::type_identity<SemicircularGlass>, int kind,
                                           const Gesture& g);
std::optional<RoundGlass> NewRecord(std::type_identity<RoundGlass>, int kind, const Gesture& g);
std::optional<Screen> NewRecord(std::type_identity<Screen>, int kind, const Gesture& g);
// The outline of a creation from the anchor (ax, ay) to the pointer (px, py).
void CreationOutline(std::type_identity<LightRay>, Canvas& c, int ax, int ay, int px, int py);
void CreationOutline(std::type_identity<RectangularGlass>, Canvas& c, int ax, int ay, int px,
                     int py);
void CreationOutline(std::type_identity<Prism>, Canvas& c, int ax, int ay, int px, int py);
void CreationOutline(std::type_identity<Lens>, Canvas& c, int ax, int ay, int px, int py);
void CreationOutline(std::type_identity<SphericalMirror>, Canvas& c, int ax, int ay, int px,
                     int py);
void CreationOutline(std::type_identity<PlaneMirror>, Canvas& c, int ax, int ay, int px, int py);
void CreationOutline(std::type_identity<PointSource>, Canvas& c, int ax, int ay, int px, int py);
void CreationOutline(std::type_identity<ParallelBeam>, Canvas& c, int ax, int ay, int px, int py);
void CreationOutline(std::type_identity<SemicircularGlass>, Canvas& c, int ax, int ay, int px,
                     int py);
void CreationOutline(std::type_identity<RoundGlass>, Canvas& c, int ax, int ay, int px, int py);
void CreationOutline(std::type_identity<Screen>, Canvas& c, int ax, int ay, int px, int py);
// A note shows none: its box follows from its text.
void CreationOutline(std::type_identity<Note>, Canvas& c, int ax, int ay, int px, int py);
// A new note at the anchor with the starting text and font; its box is measured
// exactly as the note's dialog stores it, so that the dialog, which opens at once,
// shows what its OK would keep.
Note NewNote(const UserFrame& frame, Canvas& c, LineAngleError& error, const Gesture& g);

}  // namespace quarnex
