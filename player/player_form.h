// The player's main window.
#pragma once

#include "mainwindow/tform1.h"

namespace quarnex {

class PlayerForm : public TForm1 {
    Q_OBJECT
public:
    explicit PlayerForm(QWidget* parent = nullptr);

    // The properties command of the tool bar.
    void SpeedButton1Click();
};

}  // namespace quarnex
