// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/property_dialogs.h"

#include <QWidget>

#include "dialogs/element_dialogs.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/note_dialog.h"

namespace quarnex {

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
      experimentDialog(new ExperimentDialog(owner)) {
    lightRayDialog->setObjectName("lightRayDialog");
    rectangularGlassDialog->setObjectName("rectangularGlassDialog");
    prismDialog->setObjectName("prismDialog");
    lensDialog->setObjectName("lensDialog");
    planeMirrorDialog->setObjectName("planeMirrorDialog");
    plainLineDialog->setObjectName("plainLineDialog");
    noteDialog->setObjectName("noteDialog");
    sphericalMirrorDialog->setObjectName("sphericalMirrorDialog");
    experimentDialog->setObjectName("experimentDialog");
}

}  // namespace quarnex
