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

}  // namespace

void TForm1::ShowPanels(const MouseOutcome& out) {
    for (int i = 0; i < 3; ++i)
        if (out.panels[i]) StatusPanels[i]->setText(QString::fromStdString(*out.panels[i]));
    if (!out.panels[3]) return;
    if (out.panels[3]->empty())
        ClearNotice();
    else
        ShowNotice(*out.panels[3]);
}

void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y) {
    ClearNotice();
    const MouseOutcome out = MouseDown(*st_, *canvas_, ButtonOf(button), x, y);
    ShowPanels(out);
    Image1->update();
    ReportLineAngleError();
    // A press that cleared the selection repainted the scene.
    if (out.repainted) RunIfLive();
    if (out.openPopup) PreparePopupMenu();
}

void TForm1::Image1MouseMove(int x, int y) {
    const MouseOutcome out = MouseMove(*st_, *canvas_, x, y, LiveModeOn());
    ShowPanels(out);
    Image1->update();
    ReportLineAngleError();
    if (out.run) SpeedButton8Click();
}

void TForm1::Image1MouseUp(Qt::MouseButton, int x, int y) {
    const MouseOutcome out = MouseUp(*st_, *canvas_, x, y);
    // A release that repainted moved, reshaped or added an element, or placed
    // the origin.
    if (out.repainted) StopWaitingRun();
    ShowPanels(out);
    Image1->update();
    ReportLineAngleError();
    // A new annotation asks for its text at once; cancelling takes it away again.
    if (out.editNewAnnotation) {
        PropertiesCommand();
        if (!dialogs_->TextForm->confirmed() && DeleteSelection(*st_, *canvas_)) Image1->update();
    }
    if (out.repainted) RunIfLive();
    ShowArmedTool();
}

void TForm1::Image1DblClick() {
    if (DoubleClickOpensProperties() && DoubleClick(*st_)) PropertiesCommand();
}

}  // namespace quarnex
