// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tool box: choosing a creation tool or keeping one armed, and showing
// which one is armed (Esc drops a kept tool: OnEscape).
#include <QToolButton>

#include "editor/editor_window.h"
#include "editor/tool_box.h"

namespace quarnex {

void EditorWindow::CreateToolBox() {
    toolBox = new ToolBox(this);
    addToolBarBreak();
    addToolBar(toolBox);
    connect(toolBox, &ToolBox::toolClicked, this, &EditorWindow::OnToolChosen);
    // The double click's own clicks arm the tool first and leave it kept.
    connect(toolBox, &ToolBox::toolDoubleClicked, this, [this](int kind) {
        session_->KeepToolArmed(kind);
        ShowArmedTool();
    });
}

void EditorWindow::OnToolChosen(int kind) {
    session_->ChooseTool(kind);
    // Live mode runs on every move, and a run disarms the tool; the hidden tools and
    // the pointer tool leave it alone.
    const bool creates = kind != kNone && kind != kThickConvexLens && kind != kThickConcaveLens;
    if (!creates) return;
    liveModeButton->setChecked(false);
    RunModesChanged();
}

void EditorWindow::ShowArmedTool() {
    toolBox->ShowTool(st_->armedTool);
}

}  // namespace quarnex
