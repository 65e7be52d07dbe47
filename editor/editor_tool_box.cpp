// The editor's tool box: choosing a creation tool, and showing which one is armed.
#include <QToolButton>

#include "editor/editor_form.h"
#include "editor/tool_box.h"

namespace quarnex {

void EditorForm::CreateToolBox() {
    ToolBar2 = new ToolBox(this);
    addToolBarBreak();
    addToolBar(ToolBar2);
    connect(ToolBar2, &ToolBox::toolClicked, this, &EditorForm::ToolBoxClick);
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
