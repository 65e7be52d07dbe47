// SPDX-License-Identifier: GPL-3.0-or-later
// The properties command of the main window: the dialog of the selected element,
// or of the experiment when nothing is selected.
#include <QString>
#include <optional>

#include "dialogs/element_dialogs.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/note_dialog.h"
#include "dialogs/property_dialogs.h"
#include "editing/property_edit.h"
#include "mainwindow/main_window.h"
#include "model/kind_table.h"

namespace quarnex {

void MainWindow::CreatePropertyDialogs() {
    dialogs_ = new PropertyDialogs(this);
}

namespace {

// The dialog that edits the fields of `edit`. The lens and mirror dialogs serve two
// kinds each and take the name of the one they show as their caption.
ColourForm& ColourDialogFor(PropertyDialogs& d, const PropertyEdit& edit) {
    switch (edit.dialog) {
        case PropertyDialog::kRectangularGlass: return *d.rectangularGlassDialog;
        case PropertyDialog::kPrism: return *d.prismDialog;
        case PropertyDialog::kLens:
            d.lensDialog->SetCaption("Kind", NameOf(edit.kind));
            return *d.lensDialog;
        case PropertyDialog::kSphericalMirror:
            d.sphericalMirrorDialog->SetCaption("Kind", NameOf(edit.kind));
            return *d.sphericalMirrorDialog;
        case PropertyDialog::kPlaneMirror: return *d.planeMirrorDialog;
        case PropertyDialog::kPlainLine: return *d.plainLineDialog;
        case PropertyDialog::kPointSource: return *d.pointSourceDialog;
        case PropertyDialog::kParallelBeam: return *d.parallelBeamDialog;
        case PropertyDialog::kSemicircularGlass: return *d.semicircularGlassDialog;
        case PropertyDialog::kRoundGlass: return *d.roundGlassDialog;
        case PropertyDialog::kScreen: return *d.screenDialog;
        default: return *d.lightRayDialog;
    }
}

// Shows `form` filled with `shown`'s fields; the edit when confirmed.
template <class Form>
std::optional<PropertyEdit> Edited(Form& form, const PropertyEdit& shown) {
    form.Load(shown.element);
    form.exec();
    if (!form.confirmed()) return std::nullopt;
    PropertyEdit edited = shown;
    edited.element = form.Fields();
    return edited;
}

}  // namespace

void MainWindow::PropertiesCommand() {
    PropertyDialogs& d = *dialogs_;
    const PropertyEdit shown = session_->BeginProperties();
    std::optional<PropertyEdit> edited;
    switch (shown.dialog) {
        case PropertyDialog::kNone: break;
        case PropertyDialog::kExperiment:
            d.experimentDialog->Load(shown.experiment);
            d.experimentDialog->exec();
            if (d.experimentDialog->confirmed()) {
                edited = shown;
                edited->experiment = d.experimentDialog->Fields();
            }
            break;
        case PropertyDialog::kNote: edited = Edited(*d.noteDialog, shown); break;
        default: edited = Edited(ColourDialogFor(d, shown), shown); break;
    }
    session_->EndProperties(shown, edited ? &*edited : nullptr);
}

}  // namespace quarnex
