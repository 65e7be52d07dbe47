// The experiment properties dialog "实验属性": the origin in work-area pixels, the
// slow-run pace `ScrollBar1` (0 fast to 1000 slow) and the description `Memo1`.
#pragma once

#include "dialogs/property_form.h"
#include "editing/dialog_experiment.h"

class QPlainTextEdit;
class QScrollBar;

namespace quarnex {

class TSyForm : public PropertyForm {
    Q_OBJECT
  public:
    explicit TSyForm(QWidget* parent);

    void Load(const ExperimentFields& fields);
    ExperimentFields Fields() const;

    QScrollBar* ScrollBar1;
    QPlainTextEdit* Memo1;
};

}  // namespace quarnex
