#include "editor/tool_box.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QToolButton>

#include "editor/tool_box_pictures.h"
#include "model/kinds.h"

namespace quarnex {
namespace {

struct ToolButtonSpec {
    const char* name;
    const char* hint;
    int kind;
    int separatorsBefore;
    bool visible = true;
};

// Left to right.
constexpr ToolButtonSpec kTools[] = {
    {"SpeedButton11", "方形玻璃", kRectGlass, 0},
    {"SpeedButton12", "三角形玻璃", kTriGlass, 0},
    {"SpeedButton17", "理想凸透镜", kConvexLens, 1},
    {"SpeedButton18", "理想凹透镜", kConcaveLens, 0},
    {"SpeedButton25", "凸面镜", kConvexMirror, 0},
    {"SpeedButton26", "凹面镜", kConcaveMirror, 0},
    {"SpeedButton24", "镜子", kPlaneMirror, 0},
    {"SpeedButton19", "光线", kRay, 1},
    {"SpeedButton21", "普通线", kPlainLine, 1},
    {"SpeedButton22", "注释", kAnnotation, 0},
    {"SpeedButton13", "选择", kNone, 2},
    // The thick lenses have no element behind them yet.
    {"SpeedButton14", "真实凸透镜", kThickConvex, 0, false},
    {"SpeedButton15", "真实凹透镜", kThickConcave, 0, false},
};

constexpr int kButtonHeight = 27;

// The annotation tool shows a blue "A" instead of a picture.
void ShowBlueA(QToolButton* button) {
    button->setText("A");
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont font = button->font();
    font.setBold(true);
    font.setPixelSize(16);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::blue);
    button->setPalette(palette);
}

}  // namespace

ToolBox::ToolBox(QWidget* parent) : QToolBar(parent), group_(new QButtonGroup(this)) {
    setObjectName("ToolBar2");
    setMovable(false);
    setIconSize(QSize(22, 22));
    setMinimumHeight(30);
    group_->setExclusive(true);
    for (const ToolButtonSpec& t : kTools) {
        auto* button = new QToolButton(this);
        button->setObjectName(t.name);
        button->setToolTip(QString::fromUtf8(t.hint));
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(kButtonHeight, kButtonHeight);
        if (t.kind == kAnnotation)
            ShowBlueA(button);
        else
            button->setIcon(ToolBoxPicture(t.kind));
        group_->addButton(button, t.kind);
        button->installEventFilter(this);
        buttons_[t.kind] = button;
        for (int i = 0; i < t.separatorsBefore; ++i) addSeparator();
        // A hidden button stays on the bar but is never shown.
        addWidget(button)->setVisible(t.visible);
    }
    connect(group_, &QButtonGroup::idClicked, this, &ToolBox::toolClicked);
    ShowTool(kNone);
}

bool ToolBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const int kind = group_->id(qobject_cast<QAbstractButton*>(watched));
        if (kind >= 0) emit toolDoubleClicked(kind);
    }
    // The button still takes the second press of the double click as a press.
    return false;
}

void ToolBox::ShowTool(int kind) {
    if (kind >= 0 && kind < static_cast<int>(buttons_.size())) buttons_[kind]->setChecked(true);
}

}  // namespace quarnex
