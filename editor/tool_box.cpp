// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/tool_box.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QToolButton>

#include "editor/tool_box_pictures.h"
#include "model/kind_table.h"
#include "model/kinds.h"
#include "platform/interface_text.h"

namespace quarnex {
namespace {

// Builds the tool bar from one table, kTools, whose order is the order on screen. The kind code
// ties everything together: it is the button's id in the exclusive group, its index in buttons_
// and the value the signals carry. The constructor fills group and array first, then checks the
// pointer tool and sets the hints, as both steps read buttons_. Clicks reach toolClicked through
// the group, while double clicks are picked up by an event filter on each button.
struct ToolButtonSpec {
    const char* name;
    // The hint of a tool without an element kind behind it; the others show their
    // kind's name.
    const char* hint;
    // Must be unique and from 0 to kLastKind, because it indexes buttons_ and a negative id would
    // be dropped by eventFilter.
    int kind;
    // Added just before this button; the pointer tool's 2 set it further apart than the single
    // separators between the other groups.
    int separatorsBefore;
    bool visible = true;
};

// Left to right.
constexpr ToolButtonSpec kTools[] = {
    {"rectangularGlassTool", nullptr, kRectangularGlass, 0},
    {"prismTool", nullptr, kPrism, 0},
    {"convexLensTool", nullptr, kConvexLens, 1},
    {"concaveLensTool", nullptr, kConcaveLens, 0},
    {"convexMirrorTool", nullptr, kConvexMirror, 0},
    {"concaveMirrorTool", nullptr, kConcaveMirror, 0},
    {"planeMirrorTool", nullptr, kPlaneMirror, 0},
    {"semicircularGlassTool", nullptr, kSemicircularGlass, 1},
    {"roundGlassTool", nullptr, kRoundGlass, 0},
    {"screenTool", nullptr, kScreen, 0},
    {"lightRayTool", nullptr, kLightRay, 1},
    {"pointSourceTool", nullptr, kPointSource, 0},
    {"parallelBeamTool", nullptr, kParallelBeam, 0},
    {"plainLineTool", nullptr, kPlainLine, 1},
    {"noteTool", nullptr, kNote, 0},
    {"pointerTool", QT_TRANSLATE_NOOP("quarnex::ToolBox", "选择"), kNone, 2},
    // The thick lenses have no element behind them yet.
    {"thickConvexLensTool", QT_TRANSLATE_NOOP("quarnex::ToolBox", "真实凸透镜"), kThickConvexLens,
     0, false},
    {"thickConcaveLensTool", QT_TRANSLATE_NOOP("quarnex::ToolBox", "真实凹透镜"), kThickConcaveLens,
     0, false},
};

// Used for the width as well, so the buttons are square, with room around the 22-pixel icon.
constexpr int kButtonHeight = 27;

// The annotation tool shows a blue "A" instead of a picture.
void ShowBlueA(QToolButton* button) {
    button->setText("A");
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // font() and palette() give copies, so the changes show only once they are set back.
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
    setObjectName("toolBox");
    setMovable(false);
    setIconSize(QSize(22, 22));
    setMinimumHeight(30);
    group_->setExclusive(true);
    for (const ToolButtonSpec& t : kTools) {
        auto* button = new QToolButton(this);
        button->setObjectName(t.name);
        button->setAutoRaise(true);
        button->setCheckable(true);
        // Picking a tool leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(kButtonHeight, kButtonHeight);
        if (t.kind == kNote)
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
    // idClicked follows clicks but not setChecked, so ShowTool can change the button that is down
    // without toolClicked being emitted.
    connect(group_, &QButtonGroup::idClicked, this, &ToolBox::toolClicked);
    ShowTool(kNone);
    RetranslateUi();
}

// Hints of the table go through tr, the others through the "Kind" texts. It can run again after a
// change of language, as it only replaces the tool tips.
void ToolBox::RetranslateUi() {
    for (const ToolButtonSpec& t : kTools)
        buttons_[t.kind]->setToolTip(
            t.hint != nullptr ? tr(t.hint)
                              : QString::fromStdString(InterfaceText("Kind", NameOf(t.kind))));
}

// One double click gives toolClicked, toolDoubleClicked, then toolClicked again at the second
// release, so receivers must cope with that order.
bool ToolBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const int kind = group_->id(qobject_cast<QAbstractButton*>(watched));
        if (kind >= 0) emit toolDoubleClicked(kind);
    }
    // The button still takes the second press of the double click as a press.
    return false;
}

// A kind outside the array is ignored; one inside it must have an entry in kTools, which is what
// fills its pointer.
void ToolBox::ShowTool(int kind) {
    if (kind >= 0 && kind < static_cast<int>(buttons_.size())) buttons_[kind]->setChecked(true);
}

}  // namespace quarnex
