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

#include "dialogs/text_form.h"
#include "editing/element_access.h"
#include "editing/status_texts.h"
#include "editor/editor_form.h"
#include "mainwindow/work_area.h"
#include "platform/text_codec.h"
#include "tests/support/interface_language_scope.h"
#include "tests/support/modal_windows.h"

namespace quarnex {
namespace {

class CreateWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<EditorForm>();
        form_->resize(1000, 800);  // the whole work area in view, for the pointer
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        area_ = form_->findChild<WorkArea*>("Image1");
        ASSERT_NE(area_, nullptr);
        state().originX = 400, state().originY = 300;
        form_->ReDraw();
    }

    TForm1State& state() { return form_->state(); }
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
    QString Notice() { return form_->findChild<QLabel*>("StatusPanel3")->text(); }
    QColor Pixel(int x, int y) const { return form_->bitmap().pixelColor(x, y); }

    std::unique_ptr<EditorForm> form_;
    WorkArea* area_ = nullptr;
};

TEST_F(CreateWindowTest, ToolBoxButtonsInOrder) {
    auto* box = form_->findChild<QToolBar*>("ToolBar2");
    ASSERT_NE(box, nullptr);
    std::vector<QString> names;
    for (QAction* a : box->actions())
        if (auto* b = qobject_cast<QToolButton*>(box->widgetForAction(a)))
            names.push_back(b->objectName());
    const std::vector<QString> expected = {
        "SpeedButton11", "SpeedButton12", "SpeedButton17", "SpeedButton18", "SpeedButton25",
        "SpeedButton26", "SpeedButton24", "SpeedButton19", "SpeedButton21", "SpeedButton22",
        "SpeedButton13", "SpeedButton14", "SpeedButton15"};
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(Button("SpeedButton13")->isChecked());  // the pointer tool at start
    EXPECT_FALSE(Button("SpeedButton14")->isVisible());
    EXPECT_FALSE(Button("SpeedButton15")->isVisible());
    EXPECT_TRUE(Button("SpeedButton19")->isVisible());
    EXPECT_EQ(Button("SpeedButton22")->text(), "A");
    EXPECT_EQ(Button("SpeedButton22")->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    EXPECT_EQ(Button("SpeedButton19")->toolTip(), "光线");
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
        {"SpeedButton11", kRectGlass},    {"SpeedButton12", kTriGlass},
        {"SpeedButton17", kConvexLens},   {"SpeedButton18", kConcaveLens},
        {"SpeedButton25", kConvexMirror}, {"SpeedButton26", kConcaveMirror},
        {"SpeedButton24", kPlaneMirror},  {"SpeedButton19", kRay},
        {"SpeedButton21", kPlainLine},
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
        EXPECT_TRUE(Button("SpeedButton13")->isChecked()) << t.button;
        state().selKind = kNone;  // the next press must not grab a handle
    }
    // The triangle drawn from (200, 40) to (240, 70) has its third vertex at (160, 70).
    const sjbl& prism = state().allsjbl.item[0];
    EXPECT_EQ(prism.x3, 160);
    EXPECT_EQ(prism.y3, 70);
    // The new elements are on the picture: the ray from (500, 190) to (540, 220).
    EXPECT_EQ(Pixel(520, 205), QColor(255, 0, 0));
}

// The outline shows the rectangle while the pointer moves, in exclusive-or, and
// the release replaces it with the glass.
TEST_F(CreateWindowTest, OutlineFollowsThePointer) {
    ClickButton("SpeedButton11");
    Press(500, 100);
    MoveTo(600, 200);
    EXPECT_NE(Pixel(550, 199), QColor(0, 0, 0));  // the bottom edge of the outline
    MoveTo(650, 250);
    EXPECT_EQ(Pixel(550, 199), QColor(0, 0, 0));  // gone with the pointer
    EXPECT_EQ(Count(kRectGlass), 0);
    Release(650, 250);
    EXPECT_EQ(Count(kRectGlass), 1);
}

TEST_F(CreateWindowTest, RayAngleInThePanel) {
    ClickButton("SpeedButton19");
    Press(100, 100);
    MoveTo(100, 50);
    EXPECT_EQ(form_->findChild<QLabel*>("StatusPanel2")->text(), "90.0000025044782");
    Release(100, 50);
}

// The annotation's dialog opens at once; OK keeps the note with the text typed,
// Cancel leaves nothing.
TEST_F(CreateWindowTest, AnnotationAsksForItsText) {
    ClickButton("SpeedButton22");
    WhenShown<TTextForm>([](TTextForm* d) {
        EXPECT_EQ(d->Edit(1)->text(), "-200");  // the press, in user coordinates
        EXPECT_EQ(d->Edit(2)->text(), "200");
        d->Edit(5)->setText("焦点");
        QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    Press(200, 100);
    Release(200, 100);
    ASSERT_EQ(Count(kAnnotation), 1);
    const text& note = state().alltext.item[0];
    EXPECT_EQ(note.label, Utf8ToLocal("焦点"));
    EXPECT_EQ(note.x1, 200);
    EXPECT_EQ(note.y1, 100);
    EXPECT_GT(note.x2, 200);
    EXPECT_GT(note.y2, 100);
    EXPECT_EQ(state().selKind, kAnnotation);

    ClickButton("SpeedButton22");
    WhenShown<TTextForm>([](TTextForm* d) { QTest::mouseClick(d->Button2, Qt::LeftButton); });
    Press(300, 400);
    Release(300, 400);
    EXPECT_EQ(Count(kAnnotation), 1);
    EXPECT_EQ(state().selKind, kNone);
    EXPECT_TRUE(Button("SpeedButton13")->isChecked());
}

TEST_F(CreateWindowTest, ChoosingAToolSwitchesLiveModeOff) {
    QToolButton* live = Button("SpeedButton30");
    QTest::mouseClick(live, Qt::LeftButton);
    ASSERT_TRUE(live->isChecked());
    ClickButton("SpeedButton19");
    EXPECT_FALSE(live->isChecked());
    auto* n20 = form_->findChild<QAction*>("N20");
    ASSERT_NE(n20, nullptr);
    EXPECT_FALSE(n20->isChecked());  // the menu's mark follows
    // The pointer tool does not touch live mode.
    QTest::mouseClick(live, Qt::LeftButton);
    ClickButton("SpeedButton13");
    EXPECT_TRUE(live->isChecked());
    EXPECT_EQ(state().armedTool, 0);
}

// A run disarms the tool, and the tool box shows it.
TEST_F(CreateWindowTest, RunUsesTheToolUp) {
    ClickButton("SpeedButton12");
    ClickButton("SpeedButton8");
    EXPECT_EQ(state().armedTool, 0);
    EXPECT_TRUE(Button("SpeedButton13")->isChecked());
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
        state().allgx.item[state().allgx.count++] =
            gx{"", 10, 10.f + i, 50, 10.f + i, 1, 255, 0, 0};
    ClickButton("SpeedButton19");
    Drag(200, 300, 300, 300);
    EXPECT_EQ(Count(kRay), kTableCapacity);
    EXPECT_EQ(Notice(), notice);
    // A paste into the full table is refused the same way; a later paste elsewhere
    // clears the notice.
    state().alljz.item[state().alljz.count++] = jz{"", 500, 500, 550, 550, 255, 128, 0};
    Press(20, 15);  // selects one of the rays
    Release(20, 15);
    ClickButton("SpeedButton4");
    ClickButton("SpeedButton3");
    EXPECT_EQ(Count(kRay), kTableCapacity);
    EXPECT_EQ(Notice(), notice);
    Press(525, 525);
    Release(525, 525);
    ClickButton("SpeedButton4");
    ClickButton("SpeedButton3");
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
    state().allgx.item[state().allgx.count++] = gx{"", 100, 100, 150, 120, 1, 0, 255, 0};
    form_->ReDraw();
    Press(120, 108);
    Release(120, 108);
    ASSERT_EQ(state().selKind, kRay);
    ClickButton("SpeedButton4");
    MoveTo(300, 200);
    ClickButton("SpeedButton3");
    ASSERT_EQ(Count(kRay), 2);
    const gx& copy = state().allgx.item[1];
    EXPECT_EQ(copy.x1, 300);
    EXPECT_EQ(copy.y1, 200);
    EXPECT_EQ(copy.x2, 350);
    EXPECT_EQ(copy.y2, 220);
    EXPECT_EQ(Pixel(325, 210), QColor(0, 255, 0));
    ClickButton("SpeedButton2");
    EXPECT_EQ(Count(kRay), 1);
    EXPECT_EQ(state().selKind, kNone);
    EXPECT_NE(Pixel(325, 210), QColor(0, 255, 0));
}

// The work area's menu pastes where the right press opened it.
TEST_F(CreateWindowTest, PopupMenuPastesAtTheRightPress) {
    state().alljz.item[state().alljz.count++] = jz{"", 100, 100, 140, 140, 255, 128, 0};
    Press(120, 120);
    Release(120, 120);
    auto* menu = form_->findChild<QMenu*>("PopupMenu1");
    ASSERT_NE(menu, nullptr);
    Press(400, 300, Qt::RightButton);
    ASSERT_TRUE(menu->isVisible());
    menu->findChild<QAction*>("C2")->trigger();
    menu->close();
    Press(600, 500, Qt::RightButton);
    menu->findChild<QAction*>("P1")->trigger();
    menu->close();
    ASSERT_EQ(Count(kPlaneMirror), 2);
    EXPECT_EQ(state().alljz.item[1].x1, 600);
    EXPECT_EQ(state().alljz.item[1].y2, 540);
    Press(650, 500, Qt::RightButton);
    menu->findChild<QAction*>("D2")->trigger();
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
    state().allfxbl.item[state().allfxbl.count++] = fxbl{"", 100, 100, 200, 150, 1.5f, 0, 0, 255};
    const std::vector<KeyCase> keys = {
        {"C2Action", Qt::Key_C, Qt::ControlModifier},
        {"P1Action", Qt::Key_V, Qt::ControlModifier},
        {"D2Action", Qt::Key_Delete, Qt::ControlModifier},
        {"D2Action", Qt::Key_Delete, Qt::NoModifier},
    };
    for (const KeyCase& k : keys) EXPECT_NE(form_->findChild<QAction*>(k.action), nullptr);

    Press(150, 120);
    Release(150, 120);
    MoveTo(400, 400);  // where the paste goes
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(state().clipKind, kRectGlass);
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Count(kRectGlass), 2);
    EXPECT_EQ(state().allfxbl.item[1].x1, 400);
    QTest::keyClick(form_.get(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Count(kRectGlass), 1);
    Press(150, 120);
    Release(150, 120);
    ASSERT_EQ(state().selKind, kRectGlass);
    QTest::keyClick(form_.get(), Qt::Key_Delete);
    EXPECT_EQ(Count(kRectGlass), 0);
    // The clipboard outlives the delete.
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Count(kRectGlass), 1);
}

// The arrow keys move the selection on the picture: one pixel, ten with Shift.
TEST_F(CreateWindowTest, ArrowKeysMoveTheSelection) {
    state().alljz.item[state().alljz.count++] = jz{"", 100, 100, 140, 100, 0, 255, 0};
    form_->ReDraw();
    QTest::keyClick(form_.get(), Qt::Key_Right);  // nothing selected yet
    EXPECT_EQ(state().alljz.item[0].x1, 100);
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
        EXPECT_EQ(state().alljz.item[0].x1, step.x1);
        EXPECT_EQ(state().alljz.item[0].y1, step.y1);
        EXPECT_EQ(state().alljz.item[0].x2, step.x1 + 40);
    }
    EXPECT_EQ(Pixel(111, 109), QColor(0, 255, 0));  // drawn where it went
    EXPECT_EQ(Pixel(120, 100), QColor(0, 0, 0));
}

// A double click on a tool keeps it armed for element after element, with its
// button down, until Esc; then the pointer tool is down again.
TEST_F(CreateWindowTest, DoubleClickedToolStaysArmedUntilEsc) {
    QTest::mouseDClick(Button("SpeedButton19"), Qt::LeftButton);
    for (int y : {100, 200, 300}) {
        Drag(100, y, 200, y + 20);
        EXPECT_TRUE(Button("SpeedButton19")->isChecked()) << y;
    }
    EXPECT_EQ(Count(kRay), 3);
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    EXPECT_TRUE(Button("SpeedButton13")->isChecked());
    Drag(100, 400, 200, 420);
    EXPECT_EQ(Count(kRay), 3);
    // A single click arms for one element, as before.
    ClickButton("SpeedButton24");
    Drag(400, 100, 500, 100);
    Drag(400, 200, 500, 200);
    EXPECT_EQ(Count(kPlaneMirror), 1);
}

}  // namespace
}  // namespace quarnex
