// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer handlers of the work area. The session applies the editing rules;
// the window opens the menu or the properties and asks for a new annotation's text.
#include "dialogs/note_dialog.h"
#include "dialogs/property_dialogs.h"
#include "editing/double_click.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_area.h"

namespace quarnex {
namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::kLeft;
        case Qt::RightButton: return MouseButton::kRight;
        default: return MouseButton::kMiddle;
    }
}

}  // namespace

// Ctrl turns the element under the pointer instead of moving it; Shift keeps the
// press off the grid.
void MainWindow::OnWorkAreaPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x,
                                 int y) {
    session_->Press(ButtonOf(button), x, y, modifiers.testFlag(Qt::ControlModifier),
                    modifiers.testFlag(Qt::ShiftModifier));
}

void MainWindow::OnWorkAreaMove(int x, int y) {
    session_->Move(x, y);
}

void MainWindow::OnWorkAreaRelease(Qt::MouseButton, int x, int y) {
    session_->Release(x, y);
    ShowArmedTool();
}

// A new annotation asks for its text at once; cancelling takes it away again.
bool MainWindow::EditNewAnnotation() {
    PropertiesCommand();
    if (!dialogs_->noteDialog->confirmed() && session_->DropNewNote()) workArea->update();
    return true;
}

void MainWindow::OnWorkAreaDoubleClick() {
    if (DoubleClickOpensProperties() && DoubleClick(*st_, latches_)) PropertiesCommand();
}

}  // namespace quarnex
