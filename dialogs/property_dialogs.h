// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen property dialogs of a main window, created with it and reused for every
// showing. The main window owns them as its child windows.
#pragma once

#include <QObject>

class QWidget;

namespace quarnex {

class LightRayDialog;
class RectangularGlassDialog;
class PrismDialog;
class LensDialog;
class PlaneMirrorDialog;
class PlainLineDialog;
class NoteDialog;
class SphericalMirrorDialog;
class ExperimentDialog;
class PointSourceDialog;
class ParallelBeamDialog;
class SemicircularGlassDialog;
class RoundGlassDialog;
class ScreenDialog;

class PropertyDialogs : public QObject {
    Q_OBJECT
  public:
    explicit PropertyDialogs(QWidget* owner);

    LightRayDialog* lightRayDialog;
    RectangularGlassDialog* rectangularGlassDialog;
    PrismDialog* prismDialog;
    LensDialog* lensDialog;
    PlaneMirrorDialog* planeMirrorDialog;
    PlainLineDialog* plainLineDialog;
    NoteDialog* noteDialog;
    SphericalMirrorDialog* sphericalMirrorDialog;
    ExperimentDialog* experimentDialog;
    PointSourceDialog* pointSourceDialog;
    ParallelBeamDialog* parallelBeamDialog;
    SemicircularGlassDialog* semicircularGlassDialog;
    RoundGlassDialog* roundGlassDialog;
    ScreenDialog* screenDialog;
};

}  // namespace quarnex
