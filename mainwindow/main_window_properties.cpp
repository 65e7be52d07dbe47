// SPDX-License-Identifier: GPL-3.0-or-later
// The properties command of the main window: the dialog of the selected element,
// or of the experiment when nothing is selected.
#include <QString>
#include <type_traits>

#include "dialogs/element_dialogs.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/note_dialog.h"
#include "dialogs/property_dialogs.h"
#include "editing/dialog_elements.h"
#include "editing/dialog_experiment.h"
#include "mainwindow/main_window.h"
#include "model/kind_table.h"

namespace quarnex {

void MainWindow::CreatePropertyDialogs() {
    dialogs_ = new PropertyDialogs(this);
}

namespace {

// The dialog that edits a record of each type. The lens and mirror dialogs serve
// two kinds each and take the name of the one they show as their caption.
ColourForm& DialogFor(PropertyDialogs& d, const LightRay&, int) {
    return *d.lightRayDialog;
}
ColourForm& DialogFor(PropertyDialogs& d, const RectangularGlass&, int) {
    return *d.rectangularGlassDialog;
}
ColourForm& DialogFor(PropertyDialogs& d, const Prism&, int) {
    return *d.prismDialog;
}
ColourForm& DialogFor(PropertyDialogs& d, const Lens&, int kind) {
    d.lensDialog->SetCaption("Kind", NameOf(kind));
    return *d.lensDialog;
}
ColourForm& DialogFor(PropertyDialogs& d, const SphericalMirror&, int kind) {
    d.sphericalMirrorDialog->SetCaption("Kind", NameOf(kind));
    return *d.sphericalMirrorDialog;
}
ColourForm& DialogFor(PropertyDialogs& d, const PlaneMirror&, int kind) {
    if (kind == kPlainLine) return *d.plainLineDialog;
    return *d.planeMirrorDialog;
}
NoteDialog& DialogFor(PropertyDialogs& d, const Note&, int) {
    return *d.noteDialog;
}

}  // namespace

void MainWindow::PropertiesCommand() {
    const UserFrame frame = FrameOf(*st_);

    // Fills the dialog of the selected record r, shows it modally and writes a
    // confirmed edit back.
    auto edit = [&](auto& r) {
        auto& form = DialogFor(*dialogs_, r, st_->selKind);
        const ElementFields shown = Fill(r, frame, latches_.lineAngle);
        form.Load(shown);
        ReportLineAngleError();
        form.exec();
        // An OK on the fields as shown stores nothing: the file stays as it was.
        if (!form.confirmed() || form.Fields() == shown) return;
        StopWaitingRun();
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(r)>, Note>) {
            // The box around the text is measured as the work area draws it.
            Store(form.Fields(), frame, *canvas_, r);
        } else {
            Store(form.Fields(), frame, r);
        }
        ReDraw();
        ChangeCompleted();
        RunIfLive();
    };

    if (st_->selKind < 1) {
        PropertyDialogs& d = *dialogs_;
        const ExperimentFields shown = Fill(*st_);
        d.experimentDialog->Load(shown);
        d.experimentDialog->exec();
        if (d.experimentDialog->confirmed() && !(d.experimentDialog->Fields() == shown)) {
            StopWaitingRun();
            Store(d.experimentDialog->Fields(), *st_);
            ReDraw();
            ChangeCompleted();
            RunIfLive();
        }
    } else {
        VisitSelected(*st_, edit);  // the reserved kinds have no dialog
    }

    // Whatever the dialog did, no drag or creation outlives it.
    st_->activeTool = kToolIdle;
    st_->dragMode = kDragNone;
}

}  // namespace quarnex
