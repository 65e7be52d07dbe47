// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tool box: choosing a creation tool or keeping one armed, and showing
// which one is armed (Esc drops a kept tool: EscapeClick).
#include <QToolButton>

#include "editor/editor_form.h"
#include "editor/tool_box.h"

namespace quarnex {

void EditorForm::CreateToolBox() {
    ToolBar2 = new ToolBox(this);
    addToolBarBreak();
    addToolBar(ToolBar2);
    connect(ToolBar2, &ToolBox::toolClicked, this, &EditorForm::ToolBoxClick);
    // The double click's own clicks arm the tool first and leave it kept.
    connect(ToolBar2, &ToolBox::toolDoubleClicked, this, [this](int kind) {
        session_->KeepToolArmed(kind);
        ShowArmedTool();
    });
}

void EditorForm::ToolBoxClick(int kind) {
    session_->ChooseTool(kind);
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
