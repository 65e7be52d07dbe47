// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/creation.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "editing/element_access.h"
#include "editing/kind_rules.h"
#include "editing/status_texts.h"
#include "platform/interface_text.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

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
    return AddTo(s, kind, table, std::optional<Note>(NewNote(FrameOf(s), c, error, g)));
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
