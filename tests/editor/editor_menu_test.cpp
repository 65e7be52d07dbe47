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

#include "editor/about_dialog.h"
#include "editor_window_fixture.h"
#include "product/product_settings.h"
#include "tests/support/run_ends.h"

namespace quarnex {
namespace {

// Collects the addresses handed to the desktop's opener.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // setUrlHandler keeps the name "Catch" and calls it through the meta-object, so the method
    // must stay a slot of a Q_OBJECT class and be renamed in both places. The handlers hold for
    // the whole process and take both schemes over from the desktop while the catcher lives.
    UrlCatcher() {
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "Catch");
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> urls;

  public slots:
    void Catch(const QUrl& url) { urls.push_back(url); }
};

class EditorMenuTest : public EditorWindowTest {
  protected:
    QAction* Item(const char* name) { return form_->findChild<QAction*>(name); }
    QToolButton* Button(const char* name) { return form_->findChild<QToolButton*>(name); }
    // Every item of `menu` as "name caption shortcut", separators as "name -".
    std::vector<std::string> Items(const char* menu) {
        std::vector<std::string> out;
        for (QAction* a : form_->findChild<QMenu*>(menu)->actions()) {
            std::string row = a->objectName().toStdString() + " ";
            row += a->isSeparator() ? "-" : a->text().toStdString();
            // Only a key set as the action's shortcut is added. copyItem shows its key after a tab
            // in the caption and has no shortcut, so its row stays "copyItem 复制(&C)\tCtrl+C",
            // while newItem's gets " Ctrl+N" from here.
            if (!a->shortcut().isEmpty())
                row.append(" ").append(a->shortcut().toString().toStdString());
            // Checkable items end with their mark, which makes the rows depend on the state of the
            // window: "gridAction 网格 [ ]" would end in "[x]" with the grid on.
            if (a->isCheckable()) row += a->isChecked() ? " [x]" : " [ ]";
            out.push_back(row);
        }
        return out;
    }
    void ExpectMarksMirrorButtons() {
        EXPECT_EQ(Item("liveModeItem")->isChecked(), Button("liveModeButton")->isChecked());
        EXPECT_EQ(Item("slowRunItem")->isChecked(), Button("slowRunButton")->isChecked());
    }
};

// Whole lists are compared, so a new item, a moved separator or another shortcut fails here until
// the rows are brought in line. The marks are those of a freshly opened editor, with slow run on
// and live mode off.
TEST_F(EditorMenuTest, MainMenuHoldsEveryItemInOrder) {
    std::vector<std::string> titles;
    for (QAction* a : form_->menuBar()->actions()) titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"文件(&F)", "编辑(&E)", "视图(&V)", "运行(&R)",
                                                "帮助(&H)", "网络(&N)"}));
    using Rows = std::vector<std::string>;
    EXPECT_EQ(
        Items("fileMenu"),
        (Rows{"newItem 新建(&N) Ctrl+N", "openItem 打开(&O) Ctrl+O", "saveItem 保存(&S) Ctrl+S",
              "saveAsItem 另存为(&A) Ctrl+Shift+S", "recentFilesMenu 最近的文件(&R)",
              "recentFilesSeparator -", "exportPictureItem 导出图片(&I)...",
              "printItem 打印(&P)... Ctrl+P", "exportSeparator -",
              "generateProgramItem 生成可执行文件(&E)", "generatePageItem 生成网页(&W)...",
              "exitSeparator -", "exitItem 退出(&Q) Ctrl+Q"}));
    EXPECT_EQ(
        Items("viewMenu"),
        (Rows{"toolBarItem 工具栏(&G) [x]", "toolBoxItem 器件箱(&Q) [x]",
              "showAnglesItem 显示角度 [ ]", "zoomSeparator -", "fullScreenAction 全屏 F11",
              "fitAction 适合窗口", "actualSizeAction 100% Ctrl+0", "zoomInAction 放大 Ctrl++",
              "zoomOutAction 缩小 Ctrl+-", "smoothSeparator -", "smoothAction 平滑显示 [x]",
              "boldAction 粗线 [ ]", "gridAction 网格 [ ]", "snapAction 对齐网格 [ ]",
              "languageSeparator -", "languageMenu 语言 / Language"}));
    EXPECT_EQ(Items("languageMenu"), (Rows{"chineseItem 中文 [x]", "englishItem English [ ]"}));
    EXPECT_EQ(Items("runMenu"),
              (Rows{"liveModeItem 动态运行(&D) [ ]", "liveModeSeparator -", "runItem 开始(&K) F5",
                    "stopItem 停止(&T)\tEsc", "pauseItem 暂停(&P)", "slowRunItem 慢速(&Z) [x]"}));
    EXPECT_EQ(Items("helpMenu"),
              (Rows{"aboutItem 关于光学实验室(&A)", "aboutSeparator -", "helpItem 帮助(&H) F1"}));
    EXPECT_EQ(Items("networkMenu"),
              (Rows{"homePageItem 访问软件主页(&Z)", "updatesItem 软件最新更新(&N)",
                    "linksSeparator -", "mailItem 写信给作者(&E)", "mailSeparator -",
                    "englishVersionItem Get English Version"}));
    EXPECT_EQ(
        Items("editMenu"),
        (Rows{"undoItem 撤销(&U) Ctrl+Z", "redoItem 重做(&R) Ctrl+Y", "undoSeparator -",
              "copyItem 复制(&C)\tCtrl+C", "pasteItem 粘贴(&P)\tCtrl+V", "pasteSeparator -",
              "deleteItem 删除(&D)\tCtrl+Del", "deleteSeparator -", "propertiesItem 属性(&S)"}));
}

TEST_F(EditorMenuTest, EditMenuEnablesByTheSelectionAndTheClipboardAsItOpens) {
    auto* edit = form_->findChild<QMenu*>("editMenu");
    struct Case {
        int selKind, clipKind;
        bool copyAndDelete, paste;
    };
    // Copying and deleting depend on the selection alone and pasting on the clipboard alone: in
    // the third case nothing is selected and a mirror is on the clipboard, so of these three just
    // paste is enabled.
    for (const Case c :
         {Case{kNone, kNone, false, false}, Case{kLightRay, kNone, true, false},
          Case{kNone, kPlaneMirror, false, true}, Case{kLightRay, kLightRay, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.selKind << "/" << c.clipKind);
        state().selKind = c.selKind;
        state().clipKind = c.clipKind;
        // Emitting the signal stands in for opening the menu: the enabling is worked out at that
        // moment, and without it the items would keep the state from the previous case.
        emit edit->aboutToShow();
        EXPECT_EQ(Item("copyItem")->isEnabled(), c.copyAndDelete);
        EXPECT_EQ(Item("deleteItem")->isEnabled(), c.copyAndDelete);
        EXPECT_EQ(Item("pasteItem")->isEnabled(), c.paste);
        EXPECT_TRUE(Item("propertiesItem")->isEnabled());
    }
}

TEST_F(EditorMenuTest, EditItemsRunTheClipboardCommands) {
    AddRay();
    state().selKind = kLightRay;
    state().lightRays.sel = 0;
    // trigger() does nothing on a disabled action, and the menu is not opened here to refresh the
    // items, so they must be enabled beforehand. The number of rays goes from 1 to 0 by deleting
    // and back to 1 by pasting the copy.
    Item("copyItem")->trigger();
    EXPECT_EQ(state().clipKind, kLightRay);
    Item("deleteItem")->trigger();
    EXPECT_EQ(state().lightRays.count, 0);
    Item("pasteItem")->trigger();
    EXPECT_EQ(state().lightRays.count, 1);
}

TEST_F(EditorMenuTest, ToolBarButtonsAndSeparatorsInOrder) {
    std::vector<std::string> row;
    for (QAction* a : form_->findChild<QToolBar*>("toolBar")->actions()) {
        if (a->isSeparator()) {
            row.push_back("|");
            continue;
        }
        auto* w =
            qobject_cast<QToolButton*>(form_->findChild<QToolBar*>("toolBar")->widgetForAction(a));
        ASSERT_NE(w, nullptr);
        // A button that is in the bar but not shown is marked, as in "hiddenButton(hidden):",
        // whose hint is empty.
        row.push_back(w->objectName().toStdString() + (a->isVisible() ? "" : "(hidden)") + ":" +
                      w->toolTip().toStdString());
    }
    EXPECT_EQ(row, (std::vector<std::string>{"newButton:新建",
                                             "openButton:打开",
                                             "saveButton:保存",
                                             "|",
                                             "undoButton:撤销",
                                             "redoButton:重做",
                                             "|",
                                             "copyButton:复制",
                                             "pasteButton:粘贴",
                                             "deleteButton:删除",
                                             "propertiesButton:属性",
                                             "|",
                                             "liveModeButton:动态运行",
                                             "|",
                                             "runButton:运行",
                                             "stopButton:停止",
                                             "pauseButton:暂停",
                                             "slowRunButton:慢速",
                                             "|",
                                             "homePageButton:访问软件主页",
                                             "mailButton:写信给作者",
                                             "helpButton:帮助",
                                             "hiddenButton(hidden):"}));
}

// Live mode and slow run exclude each other, but both may be off. The steps change them now from
// the button, now from the menu item, and compare the two sides afterwards, so a link missing in
// one direction shows.
TEST_F(EditorMenuTest, RunMarksFollowTheButtonsWhicheverSideChangesThem) {
    ExpectMarksMirrorButtons();
    Button("liveModeButton")->click();  // live on: slow off
    EXPECT_TRUE(Item("liveModeItem")->isChecked());
    EXPECT_FALSE(Item("slowRunItem")->isChecked());
    ExpectMarksMirrorButtons();
    Item("slowRunItem")->trigger();  // slow on: live off
    EXPECT_TRUE(Button("slowRunButton")->isChecked());
    EXPECT_FALSE(Button("liveModeButton")->isChecked());
    ExpectMarksMirrorButtons();
    Item("liveModeItem")->trigger();  // live on from the menu
    EXPECT_TRUE(Button("liveModeButton")->isChecked());
    EXPECT_FALSE(Button("slowRunButton")->isChecked());
    ExpectMarksMirrorButtons();
    Item("liveModeItem")->trigger();  // and off again: slow stays off
    EXPECT_FALSE(Button("liveModeButton")->isChecked());
    EXPECT_FALSE(Button("slowRunButton")->isChecked());
    ExpectMarksMirrorButtons();
    Button("slowRunButton")->click();
    ExpectMarksMirrorButtons();
    // Live mode has to be on first, or the checks after New would hold without New doing anything.
    Item("liveModeItem")->trigger();
    form_->OnNew();  // New switches live mode off
    EXPECT_FALSE(Item("liveModeItem")->isChecked());
    EXPECT_FALSE(Button("liveModeButton")->isChecked());
}

TEST_F(EditorMenuTest, StopItemEndsASlowRunLikeTheStopButton) {
    // The ray meets a 45-degree mirror at (300, 200) and would turn downwards.
    WorkAreaState& s = state();
    // Moves the origin away, so that no axis runs along the ray's row y = 200 or the column x =
    // 300 and paints over the pixels read below.
    s.originX = 700, s.originY = 500;
    s.slowSteps = 3;
    AddRay(100);
    s.planeMirrors.count = 1;
    s.planeMirrors.item[0] = PlaneMirror{"", 250, 150, 350, 250, 255, 255, 0};
    form_->ReDraw();
    ASSERT_TRUE(Button("slowRunButton")->isChecked());
    // Queued before the run, because triggering runItem starts it at once. The timer can fire only
    // when events are handled during one of the run's waits, which puts the stop in the middle of
    // the run.
    QTimer::singleShot(0, form_.get(), [&] { Item("stopItem")->trigger(); });
    Item("runItem")->trigger();
    ASSERT_TRUE(RunEnds(*form_));
    // (250, 200) lies between the ray's start at x = 100 and the mirror at x = 300 and shows that
    // the run had begun. (300, 400) lies 200 pixels below the mirror, where a complete run would
    // have left red.
    EXPECT_EQ(form_->bitmap().pixelColor(250, 200), QColor(255, 0, 0));
    EXPECT_NE(form_->bitmap().pixelColor(300, 400), QColor(255, 0, 0));
}

TEST_F(EditorMenuTest, ViewItemsHideAndShowTheToolBars) {
    auto* toolBar = form_->findChild<QToolBar*>("toolBar");
    Item("toolBarItem")->trigger();
    EXPECT_FALSE(Item("toolBarItem")->isChecked());
    EXPECT_FALSE(toolBar->isVisible());
    Item("toolBarItem")->trigger();
    EXPECT_TRUE(Item("toolBarItem")->isChecked());
    EXPECT_TRUE(toolBar->isVisible());
    auto* toolBox = form_->findChild<QToolBar*>("toolBox");
    ASSERT_NE(toolBox, nullptr);
    ASSERT_TRUE(toolBox->isVisible());
    Item("toolBoxItem")->trigger();
    EXPECT_FALSE(Item("toolBoxItem")->isChecked());
    EXPECT_FALSE(toolBox->isVisible());
    EXPECT_TRUE(toolBar->isVisible());
    Item("toolBoxItem")->trigger();
    EXPECT_TRUE(toolBox->isVisible());
}

// A ray meeting a mirror at 45 degrees, repainted and run; the picture.
QImage RunMirrorScene(EditorWindow& form) {
    // Writes slot 0 of both lists and sets the counts to 1, so repeated calls trace the same scene
    // and their pictures can be compared. Slow run must be off, since the picture is taken right
    // after OnRun.
    WorkAreaState& s = form.state();
    s.originX = 400, s.originY = 300, s.scale = 1;
    s.lightRays.count = 1;
    s.lightRays.item[0] = LightRay{"", 100, 200, 150, 200, 1, 0, 255, 0};
    s.planeMirrors.count = 1;
    // The line crosses y = 200 at x = 300 and leans the other way from the mirror of the stop
    // test, so the ray is turned upwards there.
    s.planeMirrors.item[0] = PlaneMirror{"", 350, 150, 250, 250, 255, 255, 0};
    form.ReDraw();
    form.OnRun();
    return form.bitmap().copy();
}

// Pixels of the picture in the ray's green.
int GreenPixels(const QImage& picture) {
    // Counts exact matches only, so pixels that smoothing has blended with the background are left
    // out.
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == QColor(0, 255, 0);
    return count;
}

TEST_F(EditorMenuTest, ShowAnglesLabelsTheRunsAndIsKept) {
    Button("slowRunButton")->setChecked(false);  // no slow-run waits
    const QImage plain = RunMirrorScene(*form_);
    Item("showAnglesItem")->trigger();
    ASSERT_TRUE(Item("showAnglesItem")->isChecked());
    const QImage labelled = RunMirrorScene(*form_);
    // The two "45.0°" beside the mirror's normal, in the beam's green.
    EXPECT_GT(GreenPixels(labelled), GreenPixels(plain) + 20);

    // The next editor starts with the choice; switched off, the picture is the
    // plain one again.
    form_.reset();
    // The old editor is already destroyed by reset(). Assigning alone would build the new editor
    // before destroying the old one, and a choice stored at closing would then come too late to be
    // read.
    form_ = std::make_unique<EditorWindow>();
    form_->SetDialogHost(&host_);
    ASSERT_TRUE(Item("showAnglesItem")->isChecked());
    Button("slowRunButton")->setChecked(false);
    EXPECT_EQ(RunMirrorScene(*form_), labelled);
    Item("showAnglesItem")->trigger();
    EXPECT_EQ(RunMirrorScene(*form_), plain);
    form_.reset();
    form_ = std::make_unique<EditorWindow>();
    EXPECT_FALSE(Item("showAnglesItem")->isChecked());
}

TEST_F(EditorMenuTest, ShowAnglesInLiveModeTracesAgainAtOnce) {
    // The click also switches slow run off, which RunMirrorScene needs.
    Button("liveModeButton")->click();  // live mode
    ASSERT_TRUE(form_->LiveModeOn());
    const QImage plain = RunMirrorScene(*form_);
    Item("showAnglesItem")->trigger();
    // No run is started here: the bitmap is read straight after the item is triggered, so the
    // labels must come from a trace that the item itself sets off.
    EXPECT_GT(GreenPixels(form_->bitmap()), GreenPixels(plain) + 20);
}

TEST_F(EditorMenuTest, AboutWindowShowsThePictureAndClosesWithItsButton) {
    bool seen = false;
    // The about window is modal and trigger() returns only after it closes, so the checks sit in a
    // callback that runs inside the window's event loop. A failed ASSERT leaves only the callback,
    // and seen tells the test that it got past that point.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<EditorAboutDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_EQ(about->windowTitle(), "关于Zorvath光学实验室");
        EXPECT_EQ(about->size(), QSize(488, 334));
        auto* picture = about->findChild<QLabel*>("workArea");
        EXPECT_EQ(picture->pixmap().size(), QSize(481, 289));
        auto* ok = about->findChild<QPushButton*>("okButton");
        EXPECT_EQ(ok->text(), "确定(&O)");
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    Item("aboutItem")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EditorMenuTest, StartUpPictureOnlyAtTheFirstActivation) {
    // Activated once by the fixture: the picture's top-left corner lies at
    // (160, 100); its frame is not black.
    EXPECT_NE(form_->bitmap().pixelColor(160, 100), QColor(0, 0, 0));
    form_->ReDraw();
    // The pixel must be black before the focus changes; otherwise the last check could not tell a
    // picture painted again from one that was never removed.
    ASSERT_EQ(form_->bitmap().pixelColor(160, 100), QColor(0, 0, 0));
    // Another window takes the focus and gives it back, as a dialog does.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation arrives as an event, so the test waits until the other window really has the
    // focus before giving it back. Without the wait form_ might never lose it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    EXPECT_EQ(form_->bitmap().pixelColor(160, 100), QColor(0, 0, 0));
}

TEST_F(EditorMenuTest, StartUpPictureNeverCoversAnExperimentOpenedFirst) {
    SaveFileWithRays(Path("start.qvr"), 1);
    EditorWindow second;
    second.SetDialogHost(&host_);
    second.show();
    // The file is opened before the window's activation is waited for, and the copy is taken in
    // between, so a start-up picture painted at activation would show as a difference.
    second.OpenFile(Path("start.qvr"));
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
    // Commands are kept as callables next to their addresses because the list is walked twice. An
    // item and a button for the same page stand in separate rows, so both ways are tried.
    const std::vector<std::pair<std::function<void()>, std::string>> links{
        {[&] { Item("homePageItem")->trigger(); }, home},
        {[&] { Button("homePageButton")->click(); }, home},
        {[&] { Item("updatesItem")->trigger(); }, product::kUpdatePage},
        {[&] { Item("mailItem")->trigger(); }, mail},
        {[&] { Button("mailButton")->click(); }, mail},
        {[&] { Item("englishVersionItem")->trigger(); }, product::kEnglishPage}};
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the opener fails" : "the opener works");
        host_.openerFails = fails;
        host_.addresses.clear();
        host_.messages.clear();
        std::vector<std::string> addresses, messages;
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
    // Has to exist before the first OpenAddress, or the addresses would go to the desktop's own
    // programs. The host tested here is the platform's, not the recording host_ of the other
    // tests.
    UrlCatcher catcher;
    WidgetDialogHost platformDialogs(form_.get());
    EXPECT_TRUE(platformDialogs.OpenAddress("https://example.org/页"));
    EXPECT_TRUE(platformDialogs.OpenAddress("mailto:someone@example.org"));
    EXPECT_EQ(catcher.urls, (std::vector<QUrl>{QUrl("https://example.org/页"),
                                               QUrl("mailto:someone@example.org")}));
}

TEST_F(EditorMenuTest, CaptionNamesTheProductAndItsVersion) {
    EXPECT_TRUE(form_->windowTitle().endsWith(" - Zorvath光学实验室 1.0"));
}

}  // namespace
}  // namespace quarnex

#include "editor_menu_test.moc"
