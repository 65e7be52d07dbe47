// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer handlers of the work area. The session applies the editing rules;
// the window opens the menu or the properties and asks for a new annotation's text.
#include "dialogs/property_dialogs.h"
#include "dialogs/text_form.h"
#include "editing/clipboard.h"
#include "editing/double_click.h"
#include "mainwindow/tform1.h"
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

// Ctrl turns the element under the pointer instead of moving it.
void TForm1::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x,
                             int y) {
    session_->Press(ButtonOf(button), x, y, modifiers.testFlag(Qt::ControlModifier));
}

void TForm1::Image1MouseMove(int x, int y) {
    session_->Move(x, y);
}

void TForm1::Image1MouseUp(Qt::MouseButton, int x, int y) {
    session_->Release(x, y);
    ShowArmedTool();
}

// A new annotation asks for its text at once; cancelling takes it away again.
void TForm1::EditNewAnnotation() {
    PropertiesCommand();
    if (!dialogs_->TextForm->confirmed() && DeleteSelection(*st_, *canvas_, latches_.lineAngle))
        Image1->update();
}

void TForm1::Image1DblClick() {
    if (DoubleClickOpensProperties() && DoubleClick(*st_, latches_)) PropertiesCommand();
}

}  // namespace quarnex
