// Reaching a table or a record of the model by kind code.
#pragma once

#include "model/form_state.h"

namespace quarnex {

// Calls f(table) with the table of `kind`; false for codes without a selectable
// table (0, the reserved thick lenses 4 and 5, unknown codes).
template <class State, class F>
bool VisitTable(State& s, int kind, F&& f) {
    switch (kind) {
        case kRay:
            f(s.allgx);
            return true;
        case kRectGlass:
            f(s.allfxbl);
            return true;
        case kTriGlass:
            f(s.allsjbl);
            return true;
        case kConvexLens:
            f(s.alllxt);
            return true;
        case kConcaveLens:
            f(s.alllxa);
            return true;
        case kConvexMirror:
            f(s.alltmj);
            return true;
        case kConcaveMirror:
            f(s.allamj);
            return true;
        case kPlaneMirror:
            f(s.alljz);
            return true;
        case kPlainLine:
            f(s.allline);
            return true;
        case kAnnotation:
            f(s.alltext);
            return true;
        default:
            return false;
    }
}

// Appends `record` as the last element of `table`, the table of `kind`, and makes
// it the selection; a full table is left as it is and false returned.
template <class State, class R>
bool AppendSelected(State& s, int kind, Table<R>& table, const R& record) {
    if (table.Full()) return false;
    table.item[table.count] = record;
    table.sel = table.count++;
    s.selKind = kind;
    return true;
}

// Calls f(record) with the selected element; false when nothing is selected.
template <class State, class F>
bool VisitSelected(State& s, F&& f) {
    bool visited = false;
    VisitTable(s, s.selKind, [&](auto& table) {
        if (table.sel < 0 || table.sel >= kTableCapacity) return;
        f(table.item[table.sel]);
        visited = true;
    });
    return visited;
}

}  // namespace quarnex
