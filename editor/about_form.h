// The editor's about window: the product picture and a button that closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quarnex {

class TAboutForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutForm(QWidget* parent = nullptr);

    void Button1Click();  // close

  private:
    QLabel* Image1;
    QPushButton* Button1;
};

}  // namespace quarnex
