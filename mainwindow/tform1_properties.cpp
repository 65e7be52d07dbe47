// The properties command of the main window.
#include "mainwindow/tform1.h"

namespace quarnex {

void TForm1::PropertiesCommand() {
    // Whatever the dialog did, no drag or creation outlives it.
    st_->activeTool = 0;
    st_->dragMode = 0;
}

}  // namespace quarnex
