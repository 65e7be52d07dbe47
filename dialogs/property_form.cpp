#include "dialogs/property_form.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "platform/message_box.h"

namespace quarnex {
namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kCaptionGap = 4;

// Chinese captions are set in "宋体" at 13 pixels; fontconfig picks the face.
QFont CaptionFont() {
    QFont font("宋体");
    font.setPixelSize(13);
    return font;
}

}  // namespace

PropertyForm::PropertyForm(QWidget* parent, const QString& caption, QSize client,
                           CheckFunction check)
    : QDialog(parent), check_(check) {
    setWindowTitle(caption);
    setFont(CaptionFont());
    setFixedSize(client);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    const int buttonY = client.height() - layout::kMargin - kButtonHeight;
    const int okX = client.width() - layout::kMargin - kButtonWidth;
    Button2 = new QPushButton("取消(&C)", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(okX - layout::kMargin - kButtonWidth, buttonY, kButtonWidth,
                         kButtonHeight);
    Button1 = new QPushButton("确认(&O)", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(okX, buttonY, kButtonWidth, kButtonHeight);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &PropertyForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &PropertyForm::Button2Click);
}

EditTexts PropertyForm::Texts() const {
    EditTexts texts;
    for (size_t n = 0; n < edits_.size(); ++n)
        if (edits_[n]) texts[n] = edits_[n]->text().toStdString();
    return texts;
}

void PropertyForm::SetTexts(const EditTexts& texts) {
    for (size_t n = 0; n < edits_.size(); ++n) {
        if (edits_[n]) {
            edits_[n]->setText(QString::fromStdString(texts[n]));
            // Long numbers show their leading digits.
            edits_[n]->setCursorPosition(0);
        }
    }
}

QLabel* PropertyForm::AddLabel(const QString& caption, int x, int y) {
    auto* label = new QLabel(caption, this);
    label->move(x, y);
    label->setFixedHeight(layout::kEditHeight);
    label->adjustSize();
    return label;
}

QLineEdit* PropertyForm::AddEdit(int n, const QString& caption, int labelX, int x, int y,
                                 int width) {
    AddLabel(caption, labelX, y);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("Edit%1").arg(n));
    edit->setGeometry(x, y, width, layout::kEditHeight);
    edits_[n] = edit;
    return edit;
}

void PropertyForm::AddFieldColumn(int y, std::initializer_list<std::pair<int, QString>> fields) {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const auto& field : fields)
        widest = std::max(widest, metrics.horizontalAdvance(field.second));
    const int x = std::max(layout::kLeftEditX, layout::kMargin + widest + kCaptionGap);
    const int right = layout::kLeftEditX + layout::kEditWidth;
    for (const auto& [n, caption] : fields) {
        AddEdit(n, caption, layout::kMargin, x, y, right - x);
        y += layout::kRowHeight;
    }
}

void PropertyForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window system's re-showing (after minimising) is no new showing.
    if (!event->spontaneous()) FormShow();
}

void PropertyForm::FormShow() {
    confirmed_ = false;
}

void PropertyForm::Button1Click() {
    if (CheckResult failure = check_(Texts())) {
        ShowMessage(this, failure->message);
        QLineEdit* box = edits_[failure->edit];
        box->setFocus();
        box->selectAll();
        return;
    }
    confirmed_ = true;
    accept();
}

void PropertyForm::Button2Click() {
    reject();
}

}  // namespace quarnex
