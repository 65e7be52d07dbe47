// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialogs of the elements with a colour block, one class per dialog.
// The lens and the spherical-mirror dialogs serve two kinds each; the properties
// command sets their caption at every showing (SetCaption).
#pragma once

#include <vector>

#include "dialogs/colour_form.h"

class QLabel;

namespace quarnex {

// Light ray: the ends, the angle and "折射率倍数:".
class LightRayDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit LightRayDialog(QWidget* parent);
};

// Rectangular glass: the corners and "折射率:".
class RectangularGlassDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit RectangularGlassDialog(QWidget* parent);
};

// Triangular glass (prism): the vertices and "折射率:".
class PrismDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit PrismDialog(QWidget* parent);
};

// Ideal convex and concave lenses: the ends, the angle and "焦距:".
class LensDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit LensDialog(QWidget* parent);
};

// Plane mirror: the ends and the angle.
class PlaneMirrorDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit PlaneMirrorDialog(QWidget* parent);
};

// Plain line: as the plane mirror's.
class PlainLineDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit PlainLineDialog(QWidget* parent);
};

// Convex and concave spherical mirrors, in work-area pixels: the centre, "r:", the
// angles from the start to the end, and "焦距:" (shown only).
class SphericalMirrorDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit SphericalMirrorDialog(QWidget* parent);

  protected:
    void LayOut() override;
    // The angle boxes are named with "角度" before their own captions.
    QString FieldName(int n) const override;

  private:
    QLabel* angle_;  // "角度:" before the two angle boxes
    std::vector<Field> angles_;
    std::vector<Field> others_;  // X1, Y1 and the focal length
    std::vector<Field> radius_;
};

// Point source: its place, "光线数:", the range "从" .. "到" about "方向:", and
// "折射率倍数:".
class PointSourceDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit PointSourceDialog(QWidget* parent);
};

// Parallel beam: the ends, "光线数:" and "折射率倍数:".
class ParallelBeamDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit ParallelBeamDialog(QWidget* parent);
};

// Semicircular glass: the centre, "r:", "平面朝向:" and "折射率:".
class SemicircularGlassDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit SemicircularGlassDialog(QWidget* parent);
};

// Round glass: the centre, "r:" and "折射率:".
class RoundGlassDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit RoundGlassDialog(QWidget* parent);
};

// Screen: the ends and the angle.
class ScreenDialog : public ColourForm {
    Q_OBJECT
  public:
    explicit ScreenDialog(QWidget* parent);
};

}  // namespace quarnex
