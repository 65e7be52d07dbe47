// SPDX-License-Identifier: GPL-3.0-or-later
// What every property dialog has: a fixed-size client area laid out in pixels,
// numbered edit boxes, Cancel and OK, the OK check and the confirmed flag.
//
// The captions are source texts of the context "quarnex::PropertyForm", marked for
// the translation tools where they are written (QT_TRANSLATE_NOOP). A dialog shows
// them in the interface's language and lays itself out again after each change of
// language, since the boxes line up after their captions.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "editing/dialog_checks.h"

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnex {

class PropertyForm : public QDialog {
    Q_OBJECT
  public:
    // True only after an OK whose checks all passed, until the next showing.
    bool confirmed() const { return confirmed_; }

    // Box n (see box:: in dialog_checks.h), or null when the dialog has no such box.
    QLineEdit* Box(int n) const { return boxes_[n]; }

    // The texts of the dialog's boxes; the others stay empty.
    EditTexts Texts() const;
    void SetTexts(const EditTexts& texts);

    // The window's caption from now on: `text` of `context` in the interface's language
    // (the lens and mirror dialogs take the name of the kind they show).
    void SetCaption(const char* context, const char* text);

    // The name of box n in a refusal's detail line: its caption without the colon.
    virtual QString FieldName(int n) const;

    QPushButton* okButton;      // OK
    QPushButton* cancelButton;  // Cancel

  protected:
    // Caption and client size; the buttons sit along the bottom edge.
    PropertyForm(QWidget* parent, const char* caption, QSize client, CheckFunction check);

    // A fixed client size, the buttons moved along to its bottom-right corner.
    void SetClientSize(QSize client);

    // A caption, placed by LayOut.
    QLabel* NewLabel(const char* caption);
    // `label` shows `caption` in the interface's language from now on.
    void Translate(QLabel* label, const char* caption);
    // Box n named `name` and its caption, placed by LayOut.
    QLineEdit* NewEdit(int n, const char* name, const char* caption);

    // Box n named `name` with its caption, in the row at `y`.
    struct Field {
        int n;
        const char* name;
        const char* caption;
        int y;
    };
    void NewEdits(const std::vector<Field>& fields);

    // A caption at (x, y), as wide as its text.
    static void PlaceLabel(QLabel* label, int x, int y);
    // Box n of `width` at (x, y), with its caption left of it at labelX.
    void PlaceEdit(int n, int labelX, int x, int y, int width);
    // The left edge of boxes that line up after the fields' captions at labelX.
    int BoxesAfter(int labelX, const std::vector<Field>& fields) const;
    // The fields' boxes at x, each `width` wide, their captions at labelX.
    void PlaceColumn(int labelX, int x, int width, const std::vector<Field>& fields);

    // Puts every control where the widths of its captions in force allow.
    virtual void LayOut() = 0;
    // Every text in the interface's language, then LayOut. The constructor of each
    // dialog calls it once its controls exist; every change of language again.
    void RetranslateUi();
    void changeEvent(QEvent* event) override;

    // The width of a box that shows any number the dialog fills in whole, without
    // scrolling, measured in the dialog's font and edit-box style.
    int NumberBoxWidth() const { return numberBoxWidth_; }

    // A caption's text without its closing colon.
    static QString WithoutColon(const QLabel* caption);

    // The showing starts unconfirmed.
    virtual void OnShowing();
    void showEvent(QShowEvent* event) override;

    void OnOk();
    void OnCancel();

  private:
    struct TranslatedLabel {
        QLabel* label;
        const char* caption;
    };

    CheckFunction check_;
    const char* captionContext_;
    const char* caption_;
    std::vector<TranslatedLabel> labels_;
    std::array<QLineEdit*, 8> boxes_{};
    std::array<QLabel*, 8> editCaptions_{};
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
