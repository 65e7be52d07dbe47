// The editor's tool box: choosing a creation tool, and showing which one is armed.
#include <QToolButton>

#include "editor/editor_form.h"
#include "editor/tool_box.h"
#include "mainwindow/work_area.h"

namespace quarnex {

void EditorForm::CreateToolBox() {
    ToolBar2 = new ToolBox(this);
    addToolBarBreak();
    addToolBar(ToolBar2);
    connect(ToolBar2, &ToolBox::toolClicked, this, &EditorForm::ToolBoxClick);
    // Every release, and every run (live mode runs on moves), clears the armed tool.
    connect(Image1, &WorkArea::released, this, &EditorForm::ShowArmedTool);
    connect(Image1, &WorkArea::moved, this, &EditorForm::ShowArmedTool);
    connect(SpeedButton8, &QToolButton::clicked, this, &EditorForm::ShowArmedTool);
}

void EditorForm::ToolBoxClick(int kind) {
    st_->armedTool = kind;
    // Live mode runs on every move, and a run disarms the tool; the hidden tools and
    // the pointer tool leave it alone.
    const bool creates = kind != kNone && kind != kThickConvex && kind != kThickConcave;
    if (!creates) return;
    SpeedButton30->setChecked(false);
    RunModesChanged();
}

void EditorForm::ShowArmedTool() {
    ToolBar2->ShowTool(st_->armedTool);
}

}  // namespace quarnex
