// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/property_edit.h"

#include <type_traits>

#include "model/kind_table.h"

namespace quarnex {
namespace {

// Carries the properties of the selection, or of the experiment, from the state into dialog fields
// and back. FillProperties picks the dialog by overload on the record's type and notes the kind;
// CheckProperties goes by the dialog alone. StoreProperties finds the record again from the noted
// kind and that table's current sel, so the same element must still be selected when the edit is
// stored.
PropertyDialog DialogOf(const LightRay&, int) {
    return PropertyDialog::kLightRay;
}
PropertyDialog DialogOf(const RectangularGlass&, int) {
    return PropertyDialog::kRectangularGlass;
}
PropertyDialog DialogOf(const Prism&, int) {
    return PropertyDialog::kPrism;
}
PropertyDialog DialogOf(const Lens&, int) {
    return PropertyDialog::kLens;
}
PropertyDialog DialogOf(const SphericalMirror&, int) {
    return PropertyDialog::kSphericalMirror;
}
PropertyDialog DialogOf(const PlaneMirror&, int kind) {
    // Plane mirrors and plain lines share this record type, so only the kind tells their dialogs
    // apart.
    return kind == kPlainLine ? PropertyDialog::kPlainLine : PropertyDialog::kPlaneMirror;
}
PropertyDialog DialogOf(const Note&, int) {
    return PropertyDialog::kNote;
}
PropertyDialog DialogOf(const PointSource&, int) {
    return PropertyDialog::kPointSource;
}
PropertyDialog DialogOf(const ParallelBeam&, int) {
    return PropertyDialog::kParallelBeam;
}
PropertyDialog DialogOf(const SemicircularGlass&, int) {
    return PropertyDialog::kSemicircularGlass;
}
PropertyDialog DialogOf(const RoundGlass&, int) {
    return PropertyDialog::kRoundGlass;
}
PropertyDialog DialogOf(const Screen&, int) {
    return PropertyDialog::kScreen;
}

}  // namespace

PropertyEdit FillProperties(const WorkAreaState& state, LineAngleError& error) {
    PropertyEdit edit;
    // Without a selection the edit keeps its defaults, the experiment's dialog and kind 0.
    if (state.selKind < 1) {
        edit.experiment = Fill(state);
        return edit;
    }
    const UserFrame frame = FrameOf(state);
    // Replaces the default kExperiment, so that a selected kind for which the visitor never runs
    // is not taken for the experiment.
    edit.dialog = PropertyDialog::kNone;
    VisitSelected(state, [&](const auto& r) {
        edit.dialog = DialogOf(r, state.selKind);
        edit.kind = state.selKind;
        edit.element = Fill(r, frame, error);
    });
    return edit;
}

CheckResult CheckProperties(const PropertyEdit& edit) {
    const EditTexts& e = edit.element.edits;
    switch (edit.dialog) {
        // Without a dialog there are no fields to check, so this ends at the empty result below.
        case PropertyDialog::kNone: break;
        case PropertyDialog::kExperiment: return CheckExperiment(edit.experiment.edits);
        case PropertyDialog::kLightRay: return CheckLightRay(e);
        case PropertyDialog::kRectangularGlass: return CheckRectangularGlass(e);
        case PropertyDialog::kPrism: return CheckPrism(e);
        case PropertyDialog::kLens: return CheckLens(e);
        case PropertyDialog::kSphericalMirror: return CheckSphericalMirror(e);
        case PropertyDialog::kPlaneMirror:
        case PropertyDialog::kPlainLine:
        case PropertyDialog::kScreen: return CheckSegment(e);
        case PropertyDialog::kNote: return CheckNote(e);
        case PropertyDialog::kPointSource: return CheckPointSource(e);
        case PropertyDialog::kParallelBeam: return CheckParallelBeam(e);
        case PropertyDialog::kSemicircularGlass: return CheckSemicircularGlass(e);
        case PropertyDialog::kRoundGlass: return CheckRoundGlass(e);
    }
    return std::nullopt;
}

void StoreProperties(const PropertyEdit& edit, WorkAreaState& state, Canvas& screen) {
    if (edit.dialog == PropertyDialog::kNone) return;
    if (edit.dialog == PropertyDialog::kExperiment) {
        Store(edit.experiment, state);
        return;
    }
    // Taken anew from the state, so the frame must be the one FillProperties used for the texts to
    // mean the same positions.
    const UserFrame frame = FrameOf(state);
    VisitTable(state, edit.kind, [&](auto& table) {
        // sel is a zero-based slot; with one outside 0 to kTableCapacity - 1 the edit is dropped
        // without a write.
        if (table.sel < 0 || table.sel >= kTableCapacity) return;
        auto& r = table.item[table.sel];
        // Decided at compile time because the Store overloads differ: a note's also takes the
        // canvas, and this lambda is instantiated for other record types too.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(r)>, Note>) {
            // The box round the text is measured as the work area draws it.
            Store(edit.element, frame, screen, r);
        } else {
            Store(edit.element, frame, r);
        }
    });
}

}  // namespace quarnex
