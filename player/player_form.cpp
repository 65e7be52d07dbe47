#include "player/player_form.h"

#include <QToolBar>
#include <QToolButton>

namespace quarnex {

PlayerForm::PlayerForm(QWidget* parent) : TForm1(parent) {
    setWindowTitle("Zorvath光学实验室 编译程序");
    SpeedButton16->setToolTip("慢速运行");
    ToolBar1->addSeparator();
    ToolBar1->addWidget(SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, this, &PlayerForm::SpeedButton1Click);
    ToolBar1->addSeparator();
    AddRunButtons(ToolBar1);
    // The player starts in live mode.
    SpeedButton30->setChecked(true);
    SpeedButton16->setChecked(false);
}

void PlayerForm::SpeedButton1Click() { PropertiesCommand(); }

}  // namespace quarnex
