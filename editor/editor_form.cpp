#include "editor/editor_form.h"

#include <QToolBar>
#include <QToolButton>

#include "editor/popup_menu.h"
#include "mainwindow/work_area.h"
#include "model/experiment_file.h"
#include "platform/message_box.h"

namespace quarnex {

EditorForm::EditorForm(QWidget* parent) : TForm1(parent) {
    setWindowTitle("Quarnex Optics Lab");
    ToolBar1->addWidget(SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, this, &EditorForm::N14Click);
    ToolBar1->addSeparator();
    AddRunButtons(ToolBar1);
    // Slow runs are on and live mode is off when the editor starts.
    SpeedButton16->setChecked(true);
    SpeedButton30->setChecked(false);

    PopupMenu1 = new WorkAreaMenu(this);
    // Copy, paste and delete arrive with the clipboard commands.
    connect(PopupMenu1->N14, &QAction::triggered, this, &EditorForm::PropertiesCommand);
}

void EditorForm::N14Click() { PropertiesCommand(); }

void EditorForm::PreparePopupMenu() {
    PopupMenu1->Prepare(*st_);
    PopupMenu1->popup(Image1->mapToGlobal(QPoint(st_->mouseX, st_->mouseY)));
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
