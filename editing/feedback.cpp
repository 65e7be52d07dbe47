// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/feedback.h"

#include <type_traits>
#include <variant>

#include "editing/element_access.h"
#include "editing/element_families.h"
#include "editing/kind_rules.h"
#include "render/pixels.h"

namespace quarnex {

// Draws the temporary shapes of a drag by choosing the record's type at compile time and handing
// over to that kind's own outline overload. Nothing here remembers what was drawn, so a caller
// erases a shape by repeating the call with the same arguments and an unchanged state.
void DrawMoveOutline(const WorkAreaState& s, Canvas& c, int ox, int oy) {
    VisitSelected(s, [&](const auto& r) { Outline(c, r, ox, oy, s.grabW, s.grabH); });
}

void DrawTurnOutline(const WorkAreaState& s, Canvas& c, const TurnStart& turn, int degrees) {
    std::visit(
        [&](const auto& original) {
            using R = std::remove_cvref_t<decltype(original)>;
            // Records that cannot turn have no TurnPoints overload, so this branch must be
            // discarded at compile time; they draw nothing.
            if constexpr (TurnableRecord<R>) {
                const R r = Turned(original, turn, degrees);
                // The turn can shift the reference point too, so the outline is placed at the
                // turned copy's own reference, which leaves it where the turn put it.
                const PointF reference = Reference(r);
                Outline(c, r, Pixel(reference.x), Pixel(reference.y), s.grabW, s.grabH);
            }
        },
        turn.element);
}

void DrawHandleOutline(const WorkAreaState& s, Canvas& c, int x, int y) {
    VisitSelected(s, [&](const auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (ReshapeableRecord<R>) HandleOutline(c, r, s.grabHandle, x, y);
    });
}

void DrawCreationOutline(Canvas& c, int kind, int ax, int ay, int px, int py) {
    VisitEntryOf(kind, [&](auto tag) {
        using Record = typename decltype(tag)::Type::Record;
        CreationOutline(std::type_identity<Record>{}, c, ax, ay, px, py);
    });
}

void DrawCrosshair(Canvas& c, int x, int y) {
    family::Line(c, x, 0, x, kWorkAreaHeight - 1);
    family::Line(c, 0, y, kWorkAreaWidth - 1, y);
}

}  // namespace quarnex
