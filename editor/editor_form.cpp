#include "editor/editor_form.h"

#include <QToolBar>
#include <QToolButton>

#include "model/experiment_file.h"
#include "platform/message_box.h"

namespace quarnex {

EditorForm::EditorForm(QWidget* parent) : TForm1(parent) {
    setWindowTitle("Quarnex Optics Lab");
    AddRunButtons(ToolBar1);
    // Slow runs are on and live mode is off when the editor starts.
    SpeedButton16->setChecked(true);
    SpeedButton30->setChecked(false);
}

void EditorForm::OpenAtStart(const std::string& fileName) {
    const LoadOutcome outcome = LoadExperiment(*st_, fileName);
    if (!outcome.accepted()) {
        ShowMessage(this, outcome.message);
        return;
    }
    st_->fileName = fileName;
    ReDraw();
}

}  // namespace quarnex
