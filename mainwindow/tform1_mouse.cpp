// The pointer handlers of the work area. The editing rules decide; the window
// shows the result, opens the menu or the properties, asks for a new annotation's
// text and starts live runs.
#include <QLabel>

#include "dialogs/property_dialogs.h"
#include "dialogs/text_form.h"
#include "editing/clipboard.h"
#include "editing/double_click.h"
#include "editing/mouse.h"
#include "mainwindow/tform1.h"
#include "mainwindow/work_area.h"

namespace quarnex {
namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::kLeft;
        case Qt::RightButton:
            return MouseButton::kRight;
        default:
            return MouseButton::kMiddle;
    }
}

void ShowPanels(const MouseOutcome& out, QLabel* const (&panels)[4]) {
    for (int i = 0; i < 4; ++i)
        if (out.panels[i]) panels[i]->setText(QString::fromStdString(*out.panels[i]));
}

}  // namespace

void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y) {
    const MouseOutcome out = MouseDown(*st_, *canvas_, ButtonOf(button), x, y);
    ShowPanels(out, StatusPanels);
    Image1->update();
    ReportLineAngleError();
    if (out.openPopup) PreparePopupMenu();
}

void TForm1::Image1MouseMove(int x, int y) {
    const MouseOutcome out = MouseMove(*st_, *canvas_, x, y, LiveModeOn());
    ShowPanels(out, StatusPanels);
    Image1->update();
    ReportLineAngleError();
    if (out.run) SpeedButton8Click();
}

void TForm1::Image1MouseUp(Qt::MouseButton, int x, int y) {
    const MouseOutcome out = MouseUp(*st_, *canvas_, x, y);
    ShowPanels(out, StatusPanels);
    Image1->update();
    ReportLineAngleError();
    // A new annotation asks for its text at once; cancelling takes it away again.
    if (out.editNewAnnotation) {
        PropertiesCommand();
        if (!dialogs_->TextForm->confirmed() && DeleteSelection(*st_, *canvas_)) Image1->update();
    }
    ShowArmedTool();
}

void TForm1::Image1DblClick() {
    if (DoubleClickOpensProperties() && DoubleClick(*st_)) PropertiesCommand();
}

}  // namespace quarnex
