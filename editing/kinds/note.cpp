// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pointer, the arrow keys and in the property dialog: note: what it shows, what its OK
// refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/dialog_values.h"
#include "editing/kind_rules.h"
#include "platform/interface_text.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quarnex {

ElementFields Fill(const Note& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kText] = LocalToUtf8(r.label);
    f.fontName = LocalToUtf8(r.fontName);
    f.fontSize = r.fontSize;
    return f;
}

CheckResult CheckNote(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return RunChecks(e, {{box::kText, Rule::kNotEmpty},
                         {box::kX1, Rule::kWholeNumber},
                         {box::kY1, Rule::kWholeNumber}});
}

void Store(const ElementFields& f, const UserFrame& frame, Canvas& screen, Note& r) {
    StorePoint(f, box::kX1, frame, r.x1, r.y1);
    const std::int64_t left = *StrToInt(f.edits[box::kX1]);
    const std::int64_t top = *StrToInt(f.edits[box::kY1]);
    StoreColor(f, r);
    r.label = Utf8ToLocal(SingleLineText(f.edits[box::kText]));
    r.fontSize = f.fontSize;
    r.fontName = Utf8ToLocal(SingleLineText(f.fontName));

    screen.SetFont(r.fontName, r.fontSize, f.color);
    const TextSize extent = screen.TextExtent(r.label);
    if (frame.scale == 0) {
        // Every user point is the origin.
        r.x2 = static_cast<float>(frame.originX);
        r.y2 = static_cast<float>(frame.originY);
        return;
    }
    // Whole-number arithmetic, the quotients truncated toward zero.
    r.x2 = static_cast<float>((left + extent.width) / frame.scale + frame.originX);
    r.y2 = static_cast<float>(frame.originY - (top - extent.height) / frame.scale);
}

// Under the pointer: a box (see family::box).
bool Covers(const Note& r, const HitProbe& p) {
    return family::box::Covers(r, p.x, p.y);
}

PointF Reference(const Note& r) {
    return {r.x1, r.y1};
}

void Place(Note& r, int nx, int ny, double width, double height) {
    family::box::Place(r, nx, ny, width, height);
}

void Translate(Note& r, int dx, int dy) {
    family::box::Translate(r, dx, dy);
}

void Outline(Canvas& c, const Note&, int ox, int oy, int width, int height) {
    family::box::Outline(c, ox, oy, width, height);
}

// A new note's text, in the interface's language; its font stays the Chinese one,
// which the file stores by name.
Note NewNote(const UserFrame& frame, Canvas& c, LineAngleError& error, const Gesture& g) {
    Note r;
    r.label = Utf8ToLocal(InterfaceText("Editing", QUARNEX_TEXT("Editing", "注释")));
    r.fontName = Utf8ToLocal("宋体");
    r.fontSize = 12;
    r.x1 = g.ax, r.y1 = g.ay;
    r = family::Colored(r, 255, 255, 255);
    Store(Fill(r, frame, error), frame, c, r);
    return r;
}

void CreationOutline(std::type_identity<Note>, Canvas&, int, int, int, int) {}

}  // namespace quarnex
