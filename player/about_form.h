// The player's about window, shown after the experiment has been loaded.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace quarnex {

class TForm11 : public QDialog {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

    void Button1Click();  // close
    void Button2Click();  // open the download page

private:
    QTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace quarnex
