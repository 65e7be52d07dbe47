// What every property dialog has: a fixed-size client area laid out in pixels,
// numbered edit boxes, Cancel and OK, the OK check and the confirmed flag.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "editing/dialog_checks.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnex {

class PropertyForm : public QDialog {
    Q_OBJECT
  public:
    // True only after an OK whose checks all passed, until the next showing.
    bool confirmed() const { return confirmed_; }

    // EditN, or null when the dialog has no such box.
    QLineEdit* Edit(int n) const { return edits_[n]; }

    // The texts of the dialog's boxes; the others stay empty.
    EditTexts Texts() const;
    void SetTexts(const EditTexts& texts);

    QPushButton* Button1;  // OK
    QPushButton* Button2;  // Cancel

  protected:
    // Caption and client size; the buttons sit along the bottom edge.
    PropertyForm(QWidget* parent, const QString& caption, QSize client, CheckFunction check);

    // A fixed client size, the buttons moved along to its bottom-right corner.
    void SetClientSize(QSize client);

    QLabel* AddLabel(const QString& caption, int x, int y);
    // EditN of `width` at (x, y), with its caption left of it at labelX.
    QLineEdit* AddEdit(int n, const QString& caption, int labelX, int x, int y, int width);

    // EditN with its caption, in the row at `y`.
    struct Field {
        int n;
        QString caption;
        int y;
    };
    // The left edge of boxes that line up after the fields' captions at labelX.
    int BoxesAfter(int labelX, const std::vector<Field>& fields) const;
    // The fields' boxes at x, each `width` wide, their captions at labelX.
    void AddColumn(int labelX, int x, int width, const std::vector<Field>& fields);

    // The width of a box that shows any number the dialog fills in whole, without
    // scrolling, measured in the dialog's font and edit-box style.
    int NumberBoxWidth() const { return numberBoxWidth_; }

    // The showing starts unconfirmed.
    virtual void FormShow();
    void showEvent(QShowEvent* event) override;

    void Button1Click();
    void Button2Click();

  private:
    CheckFunction check_;
    std::array<QLineEdit*, 8> edits_{};
    int numberBoxWidth_ = 0;
    bool confirmed_ = false;
};

// The layout grid shared by the dialogs, in client pixels.
namespace layout {
inline constexpr int kMargin = 8;
inline constexpr int kRowHeight = 24;
inline constexpr int kEditHeight = 19;
inline constexpr int kEditWidth = 121;
inline constexpr int kLeftEditX = 32;     // X1, Y1 and the left column
inline constexpr int kRightLabelX = 160;  // X2, Y2 and the right half
inline constexpr int kRightEditX = 184;
inline constexpr int kFirstRow = 8;
inline constexpr int kKindRow = 60;    // the kind's own fields and the colour block
inline constexpr int kCaptionGap = 4;  // between a caption and its box
inline constexpr int kColumnGap = 7;   // between the left and the right half
}  // namespace layout

}  // namespace quarnex
