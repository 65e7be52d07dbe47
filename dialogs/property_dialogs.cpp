// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/property_dialogs.h"

#include <QWidget>

#include "dialogs/element_dialogs.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/note_dialog.h"

namespace quarnex {

// Creates one instance of each property dialog up front, so that a dialog is filled and shown
// again rather than made for each use. The owner is handed to every dialog as its parent and is
// also the parent of this object, so Qt deletes them all with the owner, and the pointers must not
// be used after that. The constructor first makes the dialogs, then names them.
PropertyDialogs::PropertyDialogs(QWidget* owner)
    : QObject(owner),
      lightRayDialog(new LightRayDialog(owner)),
      rectangularGlassDialog(new RectangularGlassDialog(owner)),
      prismDialog(new PrismDialog(owner)),
      lensDialog(new LensDialog(owner)),
      planeMirrorDialog(new PlaneMirrorDialog(owner)),
      plainLineDialog(new PlainLineDialog(owner)),
      noteDialog(new NoteDialog(owner)),
      sphericalMirrorDialog(new SphericalMirrorDialog(owner)),
      experimentDialog(new ExperimentDialog(owner)),
      pointSourceDialog(new PointSourceDialog(owner)),
      parallelBeamDialog(new ParallelBeamDialog(owner)),
      semicircularGlassDialog(new SemicircularGlassDialog(owner)),
      roundGlassDialog(new RoundGlassDialog(owner)),
      screenDialog(new ScreenDialog(owner)) {
    // Each object name repeats the member's name, so a dialog can be found by it among the owner's
    // children; keep the names distinct.
    lightRayDialog->setObjectName("lightRayDialog");
    rectangularGlassDialog->setObjectName("rectangularGlassDialog");
    prismDialog->setObjectName("prismDialog");
    lensDialog->setObjectName("lensDialog");
    planeMirrorDialog->setObjectName("planeMirrorDialog");
    plainLineDialog->setObjectName("plainLineDialog");
    noteDialog->setObjectName("noteDialog");
    sphericalMirrorDialog->setObjectName("sphericalMirrorDialog");
    experimentDialog->setObjectName("experimentDialog");
    pointSourceDialog->setObjectName("pointSourceDialog");
    parallelBeamDialog->setObjectName("parallelBeamDialog");
    semicircularGlassDialog->setObjectName("semicircularGlassDialog");
    roundGlassDialog->setObjectName("roundGlassDialog");
    screenDialog->setObjectName("screenDialog");
}

}  // namespace quarnex
