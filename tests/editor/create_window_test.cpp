// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tool box, creation gestures, clipboard buttons, menu entries and
// keys, driven by real mouse and key events on the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/note_dialog.h"
#include "editing/element_access.h"
#include "editing/status_texts.h"
#include "editor/editor_window.h"
#include "mainwindow/work_area.h"
#include "platform/text_codec.h"
#include "tests/support/interface_language_scope.h"
#include "tests/support/modal_windows.h"

namespace quarnex {
namespace {

class CreateWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<EditorWindow>();
        form_->resize(1000, 800);  // the whole work area in view, for the pointer
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        area_ = form_->findChild<WorkArea*>("workArea");
        ASSERT_NE(area_, nullptr);
        state().originX = 400, state().originY = 300;
        form_->ReDraw();
    }

    WorkAreaState& state() { return form_->state(); }
    QToolButton* Button(const char* name) { return form_->findChild<QToolButton*>(name); }
    void ClickButton(const char* name) {
        QToolButton* b = Button(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(area_, b, {}, QPoint(x, y));
    }
    void MoveTo(int x, int y) { QTest::mouseMove(area_, QPoint(x, y)); }
    void Release(int x, int y) { QTest::mouseRelease(area_, Qt::LeftButton, {}, QPoint(x, y)); }
    void Drag(int ax, int ay, int rx, int ry) {
        Press(ax, ay);
        MoveTo((ax + rx) / 2, (ay + ry) / 2);
        MoveTo(rx, ry);
        Release(rx, ry);
    }
    int Count(int kind) {
        int n = -1;
        VisitTable(state(), kind, [&](auto& table) { n = table.count; });
        return n;
    }
    QString Notice() { return form_->findChild<QLabel*>("noticePanel")->text(); }
    QColor Pixel(int x, int y) const { return form_->bitmap().pixelColor(x, y); }

    std::unique_ptr<EditorWindow> form_;
    WorkArea* area_ = nullptr;
};

TEST_F(CreateWindowTest, ToolBoxButtonsInOrder) {
    auto* box = form_->findChild<QToolBar*>("toolBox");
    ASSERT_NE(box, nullptr);
    std::vector<QString> names;
    for (QAction* a : box->actions())
        if (auto* b = qobject_cast<QToolButton*>(box->widgetForAction(a)))
            names.push_back(b->objectName());
    const std::vector<QString> expected = {
        "rectangularGlassTool", "prismTool",           "convexLensTool",  "concaveLensTool",
        "convexMirrorTool",     "concaveMirrorTool",   "planeMirrorTool", "semicircularGlassTool",
        "roundGlassTool",       "screenTool",          "lightRayTool",    "pointSourceTool",
        "parallelBeamTool",     "plainLineTool",       "noteTool",        "pointerTool",
        "thickConvexLensTool",  "thickConcaveLensTool"};
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(Button("pointerTool")->isChecked());  // the pointer tool at start
    EXPECT_FALSE(Button("thickConvexLensTool")->isVisible());
    EXPECT_FALSE(Button("thickConcaveLensTool")->isVisible());
    EXPECT_TRUE(Button("lightRayTool")->isVisible());
    EXPECT_EQ(Button("noteTool")->text(), "A");
    EXPECT_EQ(Button("noteTool")->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    EXPECT_EQ(Button("lightRayTool")->toolTip(), "光线");
    EXPECT_GE(box->height(), 30);
}

struct ToolCase {
    const char* button;
    int kind;
};

// Each tool creates one element of its kind through press, moves and release; the
// pointer tool shows down again afterwards and the element is selected.
TEST_F(CreateWindowTest, EveryToolCreatesItsElement) {
    const std::vector<ToolCase> cases = {
        {"rectangularGlassTool", kRectangularGlass},
        {"prismTool", kPrism},
        {"convexLensTool", kConvexLens},
        {"concaveLensTool", kConcaveLens},
        {"convexMirrorTool", kConvexMirror},
        {"concaveMirrorTool", kConcaveMirror},
        {"planeMirrorTool", kPlaneMirror},
        {"lightRayTool", kLightRay},
        {"plainLineTool", kPlainLine},
    };
    int n = 0;
    for (const ToolCase& t : cases) {
        ClickButton(t.button);
        EXPECT_EQ(state().armedTool, t.kind) << t.button;
        EXPECT_TRUE(Button(t.button)->isChecked()) << t.button;
        // Four to a row, far enough apart that no press meets an earlier element.
        const int x = 50 + 150 * (n % 4), y = 40 + 150 * (n / 4);
        ++n;
        Drag(x, y, x + 40, y + 30);
        EXPECT_EQ(Count(t.kind), 1) << t.button;
        EXPECT_EQ(state().selKind, t.kind) << t.button;
        EXPECT_EQ(state().armedTool, 0) << t.button;
        EXPECT_TRUE(Button("pointerTool")->isChecked()) << t.button;
        state().selKind = kNone;  // the next press must not grab a handle
    }
    // The triangle drawn from (200, 40) to (240, 70) has its third vertex at (160, 70).
    const Prism& prism = state().prisms.item[0];
    EXPECT_EQ(prism.x3, 160);
    EXPECT_EQ(prism.y3, 70);
    // The new elements are on the picture: the ray from (500, 190) to (540, 220).
    EXPECT_EQ(Pixel(520, 205), QColor(255, 0, 0));
}

// The outline shows the rectangle while the pointer moves, in exclusive-or, and
// the release replaces it with the glass.
TEST_F(CreateWindowTest, OutlineFollowsThePointer) {
    ClickButton("rectangularGlassTool");
    Press(500, 100);
    MoveTo(600, 200);
    EXPECT_NE(Pixel(550, 199), QColor(0, 0, 0));  // the bottom edge of the outline
    MoveTo(650, 250);
    EXPECT_EQ(Pixel(550, 199), QColor(0, 0, 0));  // gone with the pointer
    EXPECT_EQ(Count(kRectangularGlass), 0);
    Release(650, 250);
    EXPECT_EQ(Count(kRectangularGlass), 1);
}

TEST_F(CreateWindowTest, RayAngleInThePanel) {
    ClickButton("lightRayTool");
    Press(100, 100);
    MoveTo(100, 50);
    EXPECT_EQ(form_->findChild<QLabel*>("anglePanel")->text(), "90");
    Release(100, 50);
}

// The annotation's dialog opens at once; OK keeps the note with the text typed,
// Cancel leaves nothing.
TEST_F(CreateWindowTest, AnnotationAsksForItsText) {
    ClickButton("noteTool");
    WhenShown<NoteDialog>([](NoteDialog* d) {
        EXPECT_EQ(d->Box(1)->text(), "-200");  // the press, in user coordinates
        EXPECT_EQ(d->Box(2)->text(), "200");
        d->Box(5)->setText("焦点");
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    Press(200, 100);
    Release(200, 100);
    ASSERT_EQ(Count(kNote), 1);
    const Note& note = state().notes.item[0];
    EXPECT_EQ(note.label, Utf8ToLocal("焦点"));
    EXPECT_EQ(note.x1, 200);
    EXPECT_EQ(note.y1, 100);
    EXPECT_GT(note.x2, 200);
    EXPECT_GT(note.y2, 100);
    EXPECT_EQ(state().selKind, kNote);

    ClickButton("noteTool");
    WhenShown<NoteDialog>(
        [](NoteDialog* d) { QTest::mouseClick(d->cancelButton, Qt::LeftButton); });
    Press(300, 400);
    Release(300, 400);
    EXPECT_EQ(Count(kNote), 1);
    EXPECT_EQ(state().selKind, kNone);
    EXPECT_TRUE(Button("pointerTool")->isChecked());
}

TEST_F(CreateWindowTest, ChoosingAToolSwitchesLiveModeOff) {
    QToolButton* live = Button("liveModeButton");
    QTest::mouseClick(live, Qt::LeftButton);
    ASSERT_TRUE(live->isChecked());
    ClickButton("lightRayTool");
    EXPECT_FALSE(live->isChecked());
    auto* n20 = form_->findChild<QAction*>("liveModeItem");
    ASSERT_NE(n20, nullptr);
    EXPECT_FALSE(n20->isChecked());  // the menu's mark follows
    // The pointer tool does not touch live mode.
    QTest::mouseClick(live, Qt::LeftButton);
    ClickButton("pointerTool");
    EXPECT_TRUE(live->isChecked());
    EXPECT_EQ(state().armedTool, 0);
}

// A run disarms the tool, and the tool box shows it.
TEST_F(CreateWindowTest, RunUsesTheToolUp) {
    ClickButton("prismTool");
    ClickButton("runButton");
    EXPECT_EQ(state().armedTool, 0);
    EXPECT_TRUE(Button("pointerTool")->isChecked());
}

// The notice of a full table, in each language.
struct FullTableCase {
    InterfaceLanguage language;
    const char* notice;
};

class FullTableTest : public CreateWindowTest, public testing::WithParamInterface<FullTableCase> {};

TEST_P(FullTableTest, SaysSoForADrawnAndForAPastedElement) {
    InterfaceLanguageScope scope(GetParam().language);
    const QString notice = QString::fromUtf8(GetParam().notice);
    for (int i = 0; i < kTableCapacity; ++i)
        state().lightRays.item[state().lightRays.count++] =
            LightRay{"", 10, 10.f + i, 50, 10.f + i, 1, 255, 0, 0};
    ClickButton("lightRayTool");
    Drag(200, 300, 300, 300);
    EXPECT_EQ(Count(kLightRay), kTableCapacity);
    EXPECT_EQ(Notice(), notice);
    // A paste into the full table is refused the same way; a later paste elsewhere
    // clears the notice.
    state().planeMirrors.item[state().planeMirrors.count++] =
        PlaneMirror{"", 500, 500, 550, 550, 255, 128, 0};
    Press(20, 15);  // selects one of the rays
    Release(20, 15);
    ClickButton("copyButton");
    ClickButton("pasteButton");
    EXPECT_EQ(Count(kLightRay), kTableCapacity);
    EXPECT_EQ(Notice(), notice);
    Press(525, 525);
    Release(525, 525);
    ClickButton("copyButton");
    ClickButton("pasteButton");
    EXPECT_EQ(Count(kPlaneMirror), 2);
    EXPECT_EQ(Notice(), "");
}

INSTANTIATE_TEST_SUITE_P(
    ByLanguage, FullTableTest,
    testing::Values(FullTableCase{InterfaceLanguage::kChinese, kTableFullNotice},
                    FullTableCase{InterfaceLanguage::kEnglish,
                                  "This kind already has 30 elements, no more can be added"}),
    [](const testing::TestParamInfo<FullTableCase>& param) {
        return param.param.language == InterfaceLanguage::kChinese ? "Chinese" : "English";
    });

// Copy and paste from the tool bar: the copy lands at the last pointer position
// over the work area; delete from the tool bar removes the selection.
TEST_F(CreateWindowTest, ToolBarCopyPasteDelete) {
    state().lightRays.item[state().lightRays.count++] =
        LightRay{"", 100, 100, 150, 120, 1, 0, 255, 0};
    form_->ReDraw();
    Press(120, 108);
    Release(120, 108);
    ASSERT_EQ(state().selKind, kLightRay);
    ClickButton("copyButton");
    MoveTo(300, 200);
    ClickButton("pasteButton");
    ASSERT_EQ(Count(kLightRay), 2);
    const LightRay& copy = state().lightRays.item[1];
    EXPECT_EQ(copy.x1, 300);
    EXPECT_EQ(copy.y1, 200);
    EXPECT_EQ(copy.x2, 350);
    EXPECT_EQ(copy.y2, 220);
    EXPECT_EQ(Pixel(325, 210), QColor(0, 255, 0));
    ClickButton("deleteButton");
    EXPECT_EQ(Count(kLightRay), 1);
    EXPECT_EQ(state().selKind, kNone);
    EXPECT_NE(Pixel(325, 210), QColor(0, 255, 0));
}

// The work area's menu pastes where the right press opened it.
TEST_F(CreateWindowTest, PopupMenuPastesAtTheRightPress) {
    state().planeMirrors.item[state().planeMirrors.count++] =
        PlaneMirror{"", 100, 100, 140, 140, 255, 128, 0};
    Press(120, 120);
    Release(120, 120);
    auto* menu = form_->findChild<QMenu*>("workAreaMenu");
    ASSERT_NE(menu, nullptr);
    Press(400, 300, Qt::RightButton);
    ASSERT_TRUE(menu->isVisible());
    menu->findChild<QAction*>("copyEntry")->trigger();
    menu->close();
    Press(600, 500, Qt::RightButton);
    menu->findChild<QAction*>("pasteEntry")->trigger();
    menu->close();
    ASSERT_EQ(Count(kPlaneMirror), 2);
    EXPECT_EQ(state().planeMirrors.item[1].x1, 600);
    EXPECT_EQ(state().planeMirrors.item[1].y2, 540);
    Press(650, 500, Qt::RightButton);
    menu->findChild<QAction*>("deleteEntry")->trigger();
    menu->close();
    EXPECT_EQ(Count(kPlaneMirror), 1);
}

struct KeyCase {
    const char* action;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The window's keys: Ctrl+C and Ctrl+V copy and paste, Ctrl+Del and Del delete.
TEST_F(CreateWindowTest, Keys) {
    state().rectangularGlasses.item[state().rectangularGlasses.count++] =
        RectangularGlass{"", 100, 100, 200, 150, 1.5f, 0, 0, 255};
    const std::vector<KeyCase> keys = {
        {"copyAction", Qt::Key_C, Qt::ControlModifier},
        {"pasteAction", Qt::Key_V, Qt::ControlModifier},
        {"deleteAction", Qt::Key_Delete, Qt::ControlModifier},
        {"deleteAction", Qt::Key_Delete, Qt::NoModifier},
    };
    for (const KeyCase& k : keys) EXPECT_NE(form_->findChild<QAction*>(k.action), nullptr);

    Press(150, 120);
    Release(150, 120);
    MoveTo(400, 400);  // where the paste goes
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(state().clipKind, kRectangularGlass);
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Count(kRectangularGlass), 2);
    EXPECT_EQ(state().rectangularGlasses.item[1].x1, 400);
    QTest::keyClick(form_.get(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Count(kRectangularGlass), 1);
    Press(150, 120);
    Release(150, 120);
    ASSERT_EQ(state().selKind, kRectangularGlass);
    QTest::keyClick(form_.get(), Qt::Key_Delete);
    EXPECT_EQ(Count(kRectangularGlass), 0);
    // The clipboard outlives the delete.
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Count(kRectangularGlass), 1);
}

// The arrow keys move the selection on the picture: one pixel, ten with Shift.
TEST_F(CreateWindowTest, ArrowKeysMoveTheSelection) {
    state().planeMirrors.item[state().planeMirrors.count++] =
        PlaneMirror{"", 100, 100, 140, 100, 0, 255, 0};
    form_->ReDraw();
    QTest::keyClick(form_.get(), Qt::Key_Right);  // nothing selected yet
    EXPECT_EQ(state().planeMirrors.item[0].x1, 100);
    Press(120, 100);
    Release(120, 100);
    ASSERT_EQ(state().selKind, kPlaneMirror);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        float x1, y1;
    } steps[] = {{Qt::Key_Right, Qt::NoModifier, 101, 100},
                 {Qt::Key_Down, Qt::ShiftModifier, 101, 110},
                 {Qt::Key_Left, Qt::ShiftModifier, 91, 110},
                 {Qt::Key_Up, Qt::NoModifier, 91, 109}};
    for (const auto& step : steps) {
        QTest::keyClick(form_.get(), step.key, step.modifiers);
        EXPECT_EQ(state().planeMirrors.item[0].x1, step.x1);
        EXPECT_EQ(state().planeMirrors.item[0].y1, step.y1);
        EXPECT_EQ(state().planeMirrors.item[0].x2, step.x1 + 40);
    }
    EXPECT_EQ(Pixel(111, 109), QColor(0, 255, 0));  // drawn where it went
    EXPECT_EQ(Pixel(120, 100), QColor(0, 0, 0));
}

// A double click on a tool keeps it armed for element after element, with its
// button down, until Esc; then the pointer tool is down again.
TEST_F(CreateWindowTest, DoubleClickedToolStaysArmedUntilEsc) {
    QTest::mouseDClick(Button("lightRayTool"), Qt::LeftButton);
    for (int y : {100, 200, 300}) {
        Drag(100, y, 200, y + 20);
        EXPECT_TRUE(Button("lightRayTool")->isChecked()) << y;
    }
    EXPECT_EQ(Count(kLightRay), 3);
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    EXPECT_TRUE(Button("pointerTool")->isChecked());
    Drag(100, 400, 200, 420);
    EXPECT_EQ(Count(kLightRay), 3);
    // A single click arms for one element, as before.
    ClickButton("planeMirrorTool");
    Drag(400, 100, 500, 100);
    Drag(400, 200, 500, 200);
    EXPECT_EQ(Count(kPlaneMirror), 1);
}

}  // namespace
}  // namespace quarnex
