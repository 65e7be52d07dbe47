// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment properties dialog "实验属性": the origin in work-area pixels, the
// slow-run pace `paceBar` (0 fast to 1000 slow) and the description `descriptionBox`.
#pragma once

#include "dialogs/property_form.h"
#include "editing/dialog_experiment.h"

class QLabel;
class QPlainTextEdit;
class QScrollBar;

namespace quarnex {

class ExperimentDialog : public PropertyForm {
    Q_OBJECT
  public:
    explicit ExperimentDialog(QWidget* parent);

    void Load(const ExperimentFields& fields);
    ExperimentFields Fields() const;

    QScrollBar* paceBar;
    QPlainTextEdit* descriptionBox;

  protected:
    void LayOut() override;
    // The origin's boxes are named with "坐标" before their own captions.
    QString FieldName(int n) const override;

  private:
    QLabel* origin_;       // "坐标:"
    QLabel* pace_;         // "慢速:"
    QLabel* fast_;         // "快", left of the bar
    QLabel* slow_;         // "慢", right of it
    QLabel* description_;  // "简介:"
};

}  // namespace quarnex
