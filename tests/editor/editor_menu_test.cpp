// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's menus, tool bar, run-mode marks, about window, start-up picture
// and links, on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <utility>

#include "editor/about_form.h"
#include "editor_window_fixture.h"
#include "mainwindow/product_settings.h"

namespace quarnex {
namespace {

// Collects the addresses handed to the desktop's opener.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Qt finds the receiving slot by the string "Catch" at run time, so the class needs Q_OBJECT
    // and the moc include at the end of the file. Addresses with other schemes are not caught.
    UrlCatcher() {
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "Catch");
    }
    // The handlers are registered for the whole process, so they are taken back before the object
    // they point to is gone.
    ~UrlCatcher() override {
        for (const char* scheme : {"https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    // In order of arrival, so a test can compare the whole sequence and notice a missing or an
    // extra address.
    std::vector<QUrl> urls;

  public slots:
    // Renaming this slot means changing the string in the constructor as well; the compiler does
    // not connect the two.
    void Catch(const QUrl& url) { urls.push_back(url); }
};

// The helpers look everything up by object name at the moment of the call, so they keep working
// after a test has replaced form_ with a new editor.
class EditorMenuTest : public EditorWindowTest {
  protected:
    QAction* Item(const char* name) { return form_->findChild<QAction*>(name); }
    QToolButton* Button(const char* name) { return form_->findChild<QToolButton*>(name); }
    // Every item of `menu` as "name caption shortcut", separators as "name -".
    std::vector<std::string> Items(const char* menu) {
        // Rows follow the order of the menu's actions, and submenus are not entered: "Language1"
        // is one row of its parent and is listed by a call of its own.
        std::vector<std::string> out;
        for (QAction* a : form_->findChild<QMenu*>(menu)->actions()) {
            // The parts are added in a fixed order: name, caption or "-", shortcut, check mark. A
            // checkable item without a shortcut gives "ShowAngles1 显示角度 [ ]", a separator "N26 -".
            std::string row = a->objectName().toStdString() + " ";
            row += a->isSeparator() ? "-" : a->text().toStdString();
            // Only a real shortcut is added after a space. The copy item has its key merely as
            // caption text behind a tab, so its row reads "C1 复制(&C)\tCtrl+C" and nothing follows.
            if (!a->shortcut().isEmpty())
                row.append(" ").append(a->shortcut().toString().toStdString());
            // The mark is written for checkable items alone, so a row without brackets also states
            // that the item cannot be checked.
            if (a->isCheckable()) row += a->isChecked() ? " [x]" : " [ ]";
            out.push_back(row);
        }
        return out;
    }
    // Checks agreement only: it passes with both sides off as well as both on. Tests that care
    // which mode is active must check one side themselves.
    void ExpectMarksMirrorButtons() {
        EXPECT_EQ(Item("N20")->isChecked(), Button("SpeedButton30")->isChecked());
        EXPECT_EQ(Item("Z3")->isChecked(), Button("SpeedButton16")->isChecked());
    }
};

TEST_F(EditorMenuTest, MainMenuHoldsEveryItemInOrder) {
    // The menu bar's own actions are the menus, so their captions give the titles from left to
    // right.
    std::vector<std::string> titles;
    for (QAction* a : form_->menuBar()->actions()) titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"文件(&F)", "编辑(&E)", "视图(&V)", "运行(&R)",
                                                "帮助(&H)", "网络(&N)"}));
    using Rows = std::vector<std::string>;
    // Separators are compared by name too, so moving one or replacing it by another breaks the
    // comparison.
    EXPECT_EQ(Items("F1"), (Rows{"N16 新建(&N) Ctrl+N", "O2 打开(&O) Ctrl+O", "S1 保存(&S) Ctrl+S",
                                 "A1 另存为(&A) Ctrl+Shift+S", "RecentFiles 最近的文件(&R)",
                                 "N26 -", "ExportPicture1 导出图片(&I)...",
                                 "Print1 打印(&P)... Ctrl+P", "N23 -", "N22 生成可执行文件(&E)",
                                 "N24 生成网页(&W)...", "N17 -", "N18 退出(&Q) Ctrl+Q"}));
    // Records the starting state as well as the order: both bars shown and the angles off.
    EXPECT_EQ(Items("N6"),
              (Rows{"G1 工具栏(&G) [x]", "N15 器件箱(&Q) [x]", "ShowAngles1 显示角度 [ ]", "N27 -",
                    "Language1 语言 / Language"}));
    EXPECT_EQ(Items("Language1"), (Rows{"Chinese1 中文 [x]", "English1 English [ ]"}));
    // Slow mode is on in a fresh window. Tests that need a run to end without waiting therefore
    // switch SpeedButton16 off first.
    EXPECT_EQ(Items("R1"), (Rows{"N20 动态运行(&D) [ ]", "N21 -", "S2 开始(&K) F5",
                                 "T1 停止(&T)\tEsc", "P2 暂停(&P)", "Z3 慢速(&Z) [x]"}));
    EXPECT_EQ(Items("H1"), (Rows{"N8 关于光学实验室(&A)", "N9 -", "H2 帮助(&H) F1"}));
    EXPECT_EQ(Items("N7"),
              (Rows{"Z2 访问软件主页(&Z)", "N10 软件最新更新(&N)", "N11 -", "O1 写信给作者(&E)",
                    "N19 -", "GetEnglishVersion1 Get English Version"}));
    EXPECT_EQ(Items("N1"), (Rows{"U1 撤销(&U) Ctrl+Z", "R2 重做(&R) Ctrl+Y", "N25 -",
                                 "C1 复制(&C)\tCtrl+C", "N2 粘贴(&P)\tCtrl+V", "N3 -",
                                 "D1 删除(&D)\tCtrl+Del", "N4 -", "N5 属性(&S)"}));
}

// The selection and the clipboard are written straight into the state, which tells the menu
// nothing; the items have to catch up when the menu is about to open.
TEST_F(EditorMenuTest, EditMenuEnablesByTheSelectionAndTheClipboardAsItOpens) {
    auto* edit = form_->findChild<QMenu*>("N1");
    struct Case {
        int selKind, clipKind;
        bool copyAndDelete, paste;
    };
    // All four combinations of empty and filled, so that each condition is seen to work alone.
    // With a ray selected and an empty clipboard, copy and delete are on and paste is off.
    for (const Case c : {Case{kNone, kNone, false, false}, Case{kRay, kNone, true, false},
                         Case{kNone, kPlaneMirror, false, true}, Case{kRay, kRay, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.selKind << "/" << c.clipKind);
        state().selKind = c.selKind;
        state().clipKind = c.clipKind;
        // Qt's signals are public, so the menu's opening can be announced without a pop-up that
        // would have to be closed again.
        emit edit->aboutToShow();
        EXPECT_EQ(Item("C1")->isEnabled(), c.copyAndDelete);
        EXPECT_EQ(Item("D1")->isEnabled(), c.copyAndDelete);
        EXPECT_EQ(Item("N2")->isEnabled(), c.paste);
        // The properties item stays enabled in all four cases, with or without a selection.
        EXPECT_TRUE(Item("N5")->isEnabled());
    }
}

// The order matters: copying fills the clipboard, deleting takes the count of rays from 1 to 0,
// and pasting brings it back to 1 from the clipboard alone.
TEST_F(EditorMenuTest, EditItemsRunTheClipboardCommands) {
    AddRay();
    // A selection is a kind plus an index in that kind's list; both are set, index 0 being the
    // only ray there is.
    state().selKind = kRay;
    state().allgx.sel = 0;
    Item("C1")->trigger();
    EXPECT_EQ(state().clipKind, kRay);
    Item("D1")->trigger();
    EXPECT_EQ(state().allgx.count, 0);
    Item("N2")->trigger();
    EXPECT_EQ(state().allgx.count, 1);
}

TEST_F(EditorMenuTest, ToolBarButtonsAndSeparatorsInOrder) {
    std::vector<std::string> row;
    for (QAction* a : form_->findChild<QToolBar*>("ToolBar1")->actions()) {
        // Must be tested first: the widget behind a separator is no QToolButton, so the cast below
        // would give null and end the test.
        if (a->isSeparator()) {
            row.push_back("|");
            continue;
        }
        auto* w =
            qobject_cast<QToolButton*>(form_->findChild<QToolBar*>("ToolBar1")->widgetForAction(a));
        ASSERT_NE(w, nullptr);
        // Visibility is asked of the action and not of the button, so "(hidden)" means hidden
        // within the bar. The last entry, "SpeedButton10(hidden):", also shows that its hint is
        // empty.
        row.push_back(w->objectName().toStdString() + (a->isVisible() ? "" : "(hidden)") + ":" +
                      w->toolTip().toStdString());
    }
    EXPECT_EQ(row, (std::vector<std::string>{"SpeedButton7:新建",
                                             "SpeedButton6:打开",
                                             "SpeedButton5:保存",
                                             "|",
                                             "SpeedButton31:撤销",
                                             "SpeedButton32:重做",
                                             "|",
                                             "SpeedButton4:复制",
                                             "SpeedButton3:粘贴",
                                             "SpeedButton2:删除",
                                             "SpeedButton1:属性",
                                             "|",
                                             "SpeedButton30:动态运行",
                                             "|",
                                             "SpeedButton8:运行",
                                             "SpeedButton20:停止",
                                             "SpeedButton29:暂停",
                                             "SpeedButton16:慢速",
                                             "|",
                                             "SpeedButton9:访问软件主页",
                                             "SpeedButton27:写信给作者",
                                             "SpeedButton28:帮助",
                                             "SpeedButton10(hidden):"}));
}

// Walks through the modes from both sides. The two exclude each other, yet both may be off. Each
// step starts from the state the step before left, so the order cannot be changed freely.
TEST_F(EditorMenuTest, RunMarksFollowTheButtonsWhicheverSideChangesThem) {
    ExpectMarksMirrorButtons();
    Button("SpeedButton30")->click();  // live on: slow off
    EXPECT_TRUE(Item("N20")->isChecked());
    EXPECT_FALSE(Item("Z3")->isChecked());
    ExpectMarksMirrorButtons();
    Item("Z3")->trigger();  // slow on: live off
    EXPECT_TRUE(Button("SpeedButton16")->isChecked());
    EXPECT_FALSE(Button("SpeedButton30")->isChecked());
    ExpectMarksMirrorButtons();
    Item("N20")->trigger();  // live on from the menu
    EXPECT_TRUE(Button("SpeedButton30")->isChecked());
    EXPECT_FALSE(Button("SpeedButton16")->isChecked());
    ExpectMarksMirrorButtons();
    // Switching live off does not bring slow back, although slow was on before live replaced it.
    Item("N20")->trigger();  // and off again: slow stays off
    EXPECT_FALSE(Button("SpeedButton30")->isChecked());
    EXPECT_FALSE(Button("SpeedButton16")->isChecked());
    ExpectMarksMirrorButtons();
    // Slow is switched on again so that the following trigger of the live item starts from slow
    // mode.
    Button("SpeedButton16")->click();
    ExpectMarksMirrorButtons();
    // Live has to be on before New is run, or the two final checks would hold without New doing
    // anything.
    Item("N20")->trigger();
    form_->SpeedButton7Click();  // New switches live mode off
    EXPECT_FALSE(Item("N20")->isChecked());
    EXPECT_FALSE(Button("SpeedButton30")->isChecked());
}

TEST_F(EditorMenuTest, StopItemEndsASlowRunLikeTheStopButton) {
    // The ray meets a 45-degree mirror at (300, 200) and would turn downwards.
    TForm1State& s = state();
    // Moves the axes away from the pixels read below: (250, 200) and (300, 400) lie on neither x =
    // 700 nor y = 500.
    s.originX = 700, s.originY = 500;
    s.slowSteps = 3;
    AddRay(100);
    s.alljz.count = 1;
    // From (250, 150) to (350, 250), so its middle is (300, 200), on the ray's height. With y
    // growing downwards, a ray coming from the left is turned down the line x = 300.
    s.alljz.item[0] = jz{"", 250, 150, 350, 250, 255, 255, 0};
    form_->ReDraw();
    // Without slow mode the run would leave no wait in which the stop could arrive.
    ASSERT_TRUE(Button("SpeedButton16")->isChecked());
    // Queued before the start because the start item returns only when the run is over. The timer
    // fires when the waiting run lets events through; a stop triggered on the line after the start
    // would come too late.
    QTimer::singleShot(0, form_.get(), [&] { Item("T1")->trigger(); });
    Item("S2")->trigger();
    EXPECT_FALSE(form_->RunInProgress());
    // On the first leg, 50 pixels before the mirror, so it must be red. The pixel below, 200 under
    // the point of reflection, would be red only if the run had gone on.
    EXPECT_EQ(form_->bitmap().pixelColor(250, 200), QColor(255, 0, 0));
    EXPECT_NE(form_->bitmap().pixelColor(300, 400), QColor(255, 0, 0));
}

// Each item is triggered twice, since hiding alone would not show that the same item brings the
// bar back.
TEST_F(EditorMenuTest, ViewItemsHideAndShowTheToolBars) {
    auto* toolBar = form_->findChild<QToolBar*>("ToolBar1");
    Item("G1")->trigger();
    EXPECT_FALSE(Item("G1")->isChecked());
    EXPECT_FALSE(toolBar->isVisible());
    Item("G1")->trigger();
    EXPECT_TRUE(Item("G1")->isChecked());
    EXPECT_TRUE(toolBar->isVisible());
    auto* toolBox = form_->findChild<QToolBar*>("ToolBar2");
    // The two bars are separate objects; this stops the test before a missing tool box would be
    // dereferenced.
    ASSERT_NE(toolBox, nullptr);
    ASSERT_TRUE(toolBox->isVisible());
    Item("N15")->trigger();
    EXPECT_FALSE(Item("N15")->isChecked());
    EXPECT_FALSE(toolBox->isVisible());
    // Hiding the tool box must leave the tool bar alone.
    EXPECT_TRUE(toolBar->isVisible());
    Item("N15")->trigger();
    EXPECT_TRUE(toolBox->isVisible());
}

// A ray meeting a mirror at 45 degrees, repainted and run; the picture.
QImage RunMirrorScene(EditorForm& form) {
    // Elements are written to index 0 and the counts set to 1, so repeated calls give the same
    // scene and not a growing one. The caller has to switch slow mode off first, or each run would
    // wait between its steps.
    TForm1State& s = form.state();
    s.originX = 400, s.originY = 300, s.scale = 1;
    s.allgx.count = 1;
    // Starts at (100, 200) and heads right through (150, 200), in pure green. That is the colour
    // GreenPixels counts.
    s.allgx.item[0] = gx{"", 100, 200, 150, 200, 1, 0, 255, 0};
    s.alljz.count = 1;
    // The middle is (300, 200) again, but this mirror leans the other way, so the ray is turned
    // upwards.
    s.alljz.item[0] = jz{"", 350, 150, 250, 250, 255, 255, 0};
    // Repainting first clears what an earlier run has drawn; otherwise old labels could remain in
    // a picture meant to be plain.
    form.ReDraw();
    form.SpeedButton8Click();
    // A deep copy, so pictures kept for comparison do not change with later drawing.
    return form.bitmap().copy();
}

// Pixels of the picture in the ray's green.
int GreenPixels(const QImage& picture) {
    // Counts exact matches only: a pixel blended with the background at the edge of a line or
    // letter is left out.
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == QColor(0, 255, 0);
    return count;
}

TEST_F(EditorMenuTest, ShowAnglesLabelsTheRunsAndIsKept) {
    // The setting belongs to the window and not to the scene, so it is repeated below for the
    // second editor.
    Button("SpeedButton16")->setChecked(false);  // no slow-run waits
    const QImage plain = RunMirrorScene(*form_);
    Item("ShowAngles1")->trigger();
    ASSERT_TRUE(Item("ShowAngles1")->isChecked());
    const QImage labelled = RunMirrorScene(*form_);
    // The two "45.0°" beside the mirror's normal, in the beam's green.
    EXPECT_GT(GreenPixels(labelled), GreenPixels(plain) + 20);

    // The next editor starts with the choice; switched off, the picture is the
    // plain one again.
    form_.reset();
    // The old editor is destroyed before this one is built, so the choice can reach it only
    // through what was stored, not through a window still alive.
    form_ = std::make_unique<EditorForm>();
    // A new editor does not know the fixture's dialog host, so it is handed over again.
    form_->SetDialogHost(&host_);
    ASSERT_TRUE(Item("ShowAngles1")->isChecked());
    Button("SpeedButton16")->setChecked(false);
    // Equal pixel for pixel: the restored choice must affect the drawing and not just the check
    // mark.
    EXPECT_EQ(RunMirrorScene(*form_), labelled);
    Item("ShowAngles1")->trigger();
    EXPECT_EQ(RunMirrorScene(*form_), plain);
    form_.reset();
    // The third editor proves that "off" is stored too, and not only "on".
    form_ = std::make_unique<EditorForm>();
    EXPECT_FALSE(Item("ShowAngles1")->isChecked());
}

TEST_F(EditorMenuTest, ShowAnglesInLiveModeTracesAgainAtOnce) {
    // Turning live on also turns slow off, so no separate step against waiting is needed here.
    Button("SpeedButton30")->click();  // live mode
    ASSERT_TRUE(form_->LiveModeOn());
    const QImage plain = RunMirrorScene(*form_);
    Item("ShowAngles1")->trigger();
    // The picture is read straight after the trigger, with no repaint or run in between, so the
    // labels can come only from the item itself. The margin of 20 pixels keeps a stray pixel from
    // passing as a label.
    EXPECT_GT(GreenPixels(form_->bitmap()), GreenPixels(plain) + 20);
}

TEST_F(EditorMenuTest, AboutWindowShowsThePictureAndClosesWithItsButton) {
    // Set inside the callback: if no about window comes up, the assertion there leaves only the
    // callback, and this flag is what then fails the test.
    bool seen = false;
    // The about window is modal, so trigger() below does not return until it closes. The checks
    // are queued beforehand and run inside the window's own event loop.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_EQ(about->windowTitle(), "关于Zorvath光学实验室");
        EXPECT_EQ(about->size(), QSize(488, 334));
        auto* picture = about->findChild<QLabel*>("Image1");
        EXPECT_EQ(picture->pixmap().size(), QSize(481, 289));
        auto* ok = about->findChild<QPushButton*>("Button1");
        EXPECT_EQ(ok->text(), "确定(&O)");
        // This click also lets the test go on: it closes the window and so ends the modal loop.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    Item("N8")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EditorMenuTest, StartUpPictureOnlyAtTheFirstActivation) {
    // Activated once by the fixture: the picture's top-left corner lies at
    // (160, 100); its frame is not black.
    EXPECT_NE(form_->bitmap().pixelColor(160, 100), QColor(0, 0, 0));
    // Repainting removes the picture and leaves (160, 100) black. Only from that state can a
    // picture coming back be noticed.
    form_->ReDraw();
    ASSERT_EQ(form_->bitmap().pixelColor(160, 100), QColor(0, 0, 0));
    // Another window takes the focus and gives it back, as a dialog does.
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really have become active, or giving the focus back would be no second
    // activation and the test would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    EXPECT_EQ(form_->bitmap().pixelColor(160, 100), QColor(0, 0, 0));
}

TEST_F(EditorMenuTest, StartUpPictureNeverCoversAnExperimentOpenedFirst) {
    SaveFileWithRays(Path("start.qvr"), 1);
    // A window of its own is needed, because the fixture's has already had its first activation.
    EditorForm second;
    second.SetDialogHost(&host_);
    second.show();
    // The file is opened right after show(), before the test waits for the activation, so the
    // first activation meets an experiment already loaded.
    second.OpenFile(Path("start.qvr"));
    // Taken before the wait: any picture drawn on activation would make the comparison below fail.
    const QImage opened = second.bitmap().copy();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_EQ(second.bitmap(), opened);
}

// Each link command with the address it opens; when the opener fails, the message
// names the address.
TEST_F(EditorMenuTest, LinksOpenTheProductAddressesOrSayTheyCannot) {
    const std::string home = product::kHomePage;
    const std::string mail = std::string("mailto:") + product::kDevelopersMail;
    // Menu items and buttons for the same address are listed separately, because each has its own
    // connection that could be wrong.
    const std::vector<std::pair<std::function<void()>, std::string>> links{
        {[&] { Item("Z2")->trigger(); }, home},
        {[&] { Button("SpeedButton9")->click(); }, home},
        {[&] { Item("N10")->trigger(); }, product::kUpdatePage},
        {[&] { Item("O1")->trigger(); }, mail},
        {[&] { Button("SpeedButton27")->click(); }, mail},
        {[&] { Item("GetEnglishVersion1")->trigger(); }, product::kEnglishPage}};
    // The working pass also proves that no message appears when an address could be opened.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the opener fails" : "the opener works");
        host_.openerFails = fails;
        host_.addresses.clear();
        host_.messages.clear();
        std::vector<std::string> addresses, messages;
        // The expected lists grow with each command and are compared once at the end, so order,
        // repeats and extras all count. The address is expected in both passes: a failing opener
        // has still been asked.
        for (const auto& [command, address] : links) {
            command();
            addresses.push_back(address);
            if (fails) messages.push_back("无法打开网页: " + address);
        }
        EXPECT_EQ(host_.addresses, addresses);
        EXPECT_EQ(host_.messages, messages);
    }
}

TEST_F(EditorMenuTest, PlatformHostHandsAddressesToTheDesktopsOpener) {
    // Has to exist before the first address is opened; otherwise the desktop's real browser or
    // mail program would be asked.
    UrlCatcher catcher;
    // The real dialog host and not the fixture's scripted one, as its way to QDesktopServices is
    // what is being tested.
    WidgetDialogHost platformDialogs(form_.get());
    EXPECT_TRUE(platformDialogs.OpenAddress("https://example.org/页"));
    EXPECT_TRUE(platformDialogs.OpenAddress("mailto:someone@example.org"));
    // The Chinese character in the path shows that the UTF-8 text becomes the same QUrl as the one
    // built here.
    EXPECT_EQ(catcher.urls, (std::vector<QUrl>{QUrl("https://example.org/页"),
                                               QUrl("mailto:someone@example.org")}));
}

TEST_F(EditorMenuTest, CaptionNamesTheProductAndItsVersion) {
    // Only the end is compared, since the front part names the experiment and changes with it.
    EXPECT_TRUE(form_->windowTitle().endsWith(" - Zorvath光学实验室 1.0"));
}

}  // namespace
}  // namespace quarnex

#include "editor_menu_test.moc"
