// The player's main window: the shared window with its own tool bar, the credit
// line, and the start-up that loads the experiment appended to the program.
#pragma once

#include "mainwindow/tform1.h"

class QToolButton;

namespace quarnex {

class TForm11;

class PlayerForm : public TForm1 {
    Q_OBJECT
public:
    explicit PlayerForm(QWidget* parent = nullptr);

    void SpeedButton1Click();   // properties
    void SpeedButton9Click();   // the product's home page
    void SpeedButton27Click();  // a mail to the developers
    void SpeedButton10Click();  // leave the experiment

signals:
    // The start-up has ended: the experiment is shown, or the reader's message was.
    void startUpFinished(bool loaded);

protected:
    void FormShow() override;
    void LiveModeSwitchingOn() override;

private:
    void StartUp();

    QToolButton* SpeedButton9;
    QToolButton* SpeedButton27;
    QToolButton* SpeedButton10;
    TForm11* Form11;
};

}  // namespace quarnex
