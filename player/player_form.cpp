#include "player/player_form.h"

#include <QToolButton>

namespace quarnex {

PlayerForm::PlayerForm(QWidget* parent) : TForm1(parent) {
    setWindowTitle("Zorvath光学实验室 编译程序");
    SpeedButton16->setToolTip("慢速运行");
    AddRunButtons(ToolBar1);
    // The player starts in live mode.
    SpeedButton30->setChecked(true);
    SpeedButton16->setChecked(false);
}

}  // namespace quarnex
