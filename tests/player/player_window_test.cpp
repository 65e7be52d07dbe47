// SPDX-License-Identifier: GPL-3.0-or-later
// The player's window: its tool bar, the credit line and the about window that
// live mode brings up.
#include "player/player_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/program_icon.h"
#include "player/about_dialog.h"
#include "product/product_settings.h"
#include "tests/support/interface_language_scope.h"
#include "tests/support/scripted_dialogs.h"

namespace quarnex {
namespace {

// Drives real PlayerWindow objects through their child widgets and compares what these show and do
// with fixed texts and orders. SetUp gives every test a new window, and children are looked up by
// object name, so those names are part of what is checked. A modal window can hold up the call
// that opened it, so tests set a timer beforehand to answer it from inside its event loop. Texts
// are expected in Chinese except while an English InterfaceLanguageScope is alive.
class PlayerWindowTest : public testing::Test {
  protected:
    void SetUp() override { form_ = std::make_unique<PlayerWindow>(); }
    // Gives null when the window has no tool button of that object name.
    QToolButton* Button(const char* name) { return form_->findChild<QToolButton*>(name); }
    // Answers the about window each time it opens; counts the openings.
    void AnswerAboutWindows() {
        // The window owns the timer, so polling ends when the fixture destroys the window.
        auto* timer = new QTimer(form_.get());
        QObject::connect(timer, &QTimer::timeout, [this] {
            // With no modal window open the cast yields null and the tick does nothing; a modal
            // window of another type is left alone.
            if (auto* about = qobject_cast<PlayerAboutDialog*>(QApplication::activeModalWidget())) {
                ++aboutShown_;
                // Rejecting closes the window, so the next tick no longer finds it and one opening
                // is counted once.
                about->reject();
            }
        });
        timer->start(10);
    }
    std::unique_ptr<PlayerWindow> form_;
    int aboutShown_ = 0;
};

TEST_F(PlayerWindowTest, ToolBarHoldsThePlayersButtonsInOrder) {
    std::vector<QString> order;
    for (QAction* action : form_->findChild<QToolBar*>("toolBar")->actions()) {
        // Separators are tested first because widgetForAction returns a widget for them too, which
        // would otherwise be recorded by its object name.
        if (action->isSeparator())
            order.push_back("|");
        else if (auto* w = form_->findChild<QToolBar*>("toolBar")->widgetForAction(action))
            order.push_back(w->objectName());
    }
    // Each "|" is one separator, so the three in a row before hiddenButton are separators with no
    // named widget between them.
    const std::vector<QString> expected{"|",
                                        "propertiesButton",
                                        "|",
                                        "liveModeButton",
                                        "|",
                                        "runButton",
                                        "stopButton",
                                        "pauseButton",
                                        "slowRunButton",
                                        "|",
                                        "homePageButton",
                                        "mailButton",
                                        "|",
                                        "viewButton",
                                        "|",
                                        "|",
                                        "|",
                                        "hiddenButton"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Button("slowRunButton")->toolTip(), "慢速运行");
    EXPECT_EQ(Button("hiddenButton")->toolTip(), "退出本实验");
    EXPECT_TRUE(Button("liveModeButton")->isChecked()) << "live mode is on at start";
    EXPECT_FALSE(Button("slowRunButton")->isChecked());
    EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form_->windowTitle(), "Zorvath光学实验室 编译程序");
}

// The view button's menu holds the window's view commands, the same actions that
// F11 and the zoom keys trigger.
TEST_F(PlayerWindowTest, ViewButtonMenuHoldsTheViewCommands) {
    QToolButton* view = Button("viewButton");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(), "视图");
    ASSERT_NE(view->menu(), nullptr);
    std::vector<QString> names;
    // Separators are skipped, so the list fixes the order of the commands but not their grouping.
    for (QAction* a : view->menu()->actions())
        if (!a->isSeparator()) names.push_back(a->objectName());
    const std::vector<QString> expected{"fullScreenAction", "fitAction",     "actualSizeAction",
                                        "zoomInAction",     "zoomOutAction", "smoothAction",
                                        "boldAction",       "gridAction",    "snapAction"};
    EXPECT_EQ(names, expected);
    // Index 0 counts separators as well, so this also requires the full screen command to be the
    // menu's very first entry.
    EXPECT_EQ(view->menu()->actions()[0]->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(view->menu()->actions()[0]->text(), "全屏");
}

// The player's window shows the programs' icon, as the editor's does.
TEST_F(PlayerWindowTest, WindowShowsTheProgramIcon) {
    // QIcon has no equality operator, so both icons are rendered at the same size and compared as
    // images.
    const QImage icon = form_->windowIcon().pixmap(QSize(64, 64)).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon, ProgramIcon().pixmap(QSize(64, 64)).toImage());
    // The dark rounded square of the picture, not an empty pixmap.
    EXPECT_EQ(icon.pixelColor(32, 60).alpha(), 255);
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
}

TEST_F(PlayerWindowTest, StatusBarCarriesTheCredit) {
    const QList<QLabel*> panels = form_->statusBar()->findChildren<QLabel*>();
    bool credit = false;
    // One matching label is enough, so other labels in the status bar do no harm. Only the start
    // is compared here; kChineseTexts holds the whole line.
    for (QLabel* l : panels) credit |= l->text().startsWith("本实验用《Zorvath光学实验室》制作 ");
    EXPECT_TRUE(credit);
}

TEST_F(PlayerWindowTest, SwitchingLiveModeOnShowsTheAboutWindowThenReleasesSlowRun) {
    AnswerAboutWindows();
    QToolButton* live = Button("liveModeButton");
    QToolButton* slow = Button("slowRunButton");
    // Live mode is on at start, and pressing slow run turns it off. Without this step the next
    // click on the live button would switch it off instead of on.
    QTest::mouseClick(slow, Qt::LeftButton);
    ASSERT_TRUE(slow->isChecked());
    ASSERT_FALSE(live->isChecked());
    QTest::mouseClick(live, Qt::LeftButton);
    // Read straight after the click, so the about window must have opened and been answered before
    // mouseClick returned.
    EXPECT_EQ(aboutShown_, 1);
    EXPECT_TRUE(live->isChecked());
    EXPECT_FALSE(slow->isChecked());
    // Switching it off shows nothing.
    QTest::mouseClick(live, Qt::LeftButton);
    EXPECT_EQ(aboutShown_, 1);
    EXPECT_FALSE(live->isChecked());
}

// The tool bar's links and the about window's download button, with the address
// each opens; when the opener fails, the message names the address.
TEST_F(PlayerWindowTest, LinksOpenTheProductAddressesOrSayTheyCannot) {
    ScriptedDialogs host;
    form_->SetDialogHost(&host);
    // The about window is a child of the player window before it is ever shown, so its button can
    // be clicked without opening it.
    auto* download =
        form_->findChild<PlayerAboutDialog*>()->findChild<QPushButton*>("downloadButton");
    // Same order as the three clicks below, since the recorded addresses are compared as a
    // sequence.
    const std::vector<std::string> addresses{product::kHomePage,
                                             std::string("mailto:") + product::kDevelopersMail,
                                             product::kDownloadPage};
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the opener fails" : "the opener works");
        host.openerFails = fails;
        // Only the addresses are cleared for each pass. The messages pile up over both, so finding
        // exactly three at the end also proves that the pass with a working opener showed none.
        host.addresses.clear();
        Button("homePageButton")->click();
        Button("mailButton")->click();
        download->click();
        EXPECT_EQ(host.addresses, addresses);
    }
    std::vector<std::string> messages;
    for (const std::string& address : addresses) messages.push_back("无法打开网页: " + address);
    EXPECT_EQ(host.messages, messages);
}

// The player's own texts, then the about window's, in either language.
struct PlayerTexts {
    std::vector<std::string> hints;  // slowRunButton, 9, 27, 10
    std::string caption, credit;
    // Its buttons, the product's name its text starts with, the licence its text ends with.
    std::vector<std::string> about;
};

// Fills the fields in the order the expected tables use: four tool tips, caption, credit, then two
// button texts and two pieces of the about text.
PlayerTexts TextsOf(PlayerWindow& form) {
    PlayerTexts texts;
    for (const char* name : {"slowRunButton", "homePageButton", "mailButton", "hiddenButton"})
        texts.hints.push_back(form.findChild<QToolButton*>(name)->toolTip().toStdString());
    texts.caption = form.windowTitle().toStdString();
    texts.credit = form.findChild<QLabel*>("noticePanel")->text().toStdString();
    const auto* about = form.findChild<PlayerAboutDialog*>();
    for (const char* name : {"okButton", "downloadButton"})
        texts.about.push_back(about->findChild<QPushButton*>(name)->text().toStdString());
    // Both product names fill 14 QString characters: 《Zorvath光学实验室》 is 1 + 7 + 5 + 1, and "Zorvath
    // Optics" is 7 + 1 + 6.
    texts.about.push_back(
        about->findChild<QTextEdit*>("aboutText")->toPlainText().left(14).toStdString());
    // Section -1 is the text after the last line break, so the licence has to be the final line
    // with no empty line following it.
    texts.about.push_back(
        about->findChild<QTextEdit*>("aboutText")->toPlainText().section('\n', -1).toStdString());
    return texts;
}

// Compares field by field with non-fatal checks, so one run reports every part that differs.
void ExpectTexts(PlayerWindow& form, const PlayerTexts& expected) {
    const PlayerTexts shown = TextsOf(form);
    EXPECT_EQ(shown.hints, expected.hints);
    EXPECT_EQ(shown.caption, expected.caption);
    EXPECT_EQ(shown.credit, expected.credit);
    EXPECT_EQ(shown.about, expected.about);
}

// Initialised by position, so the entries must keep the member order of PlayerTexts. Button texts
// include the "&" that marks the shortcut letter.
const PlayerTexts kChineseTexts = {
    {"慢速运行", "访问《Zorvath光学实验室》主页", "写信给《Zorvath光学实验室》开发人员",
     "退出本实验"},
    "Zorvath光学实验室 编译程序",
    "本实验用《Zorvath光学实验室》制作 Zorvath 光学实验室开发组",
    {"确定(&O)", "下载《Zorvath光学实验室》", "《Zorvath光学实验室》",
     "自由软件，按 GNU 通用公共许可证 (GPL) 第 3 版或更高版本发布"}};
const PlayerTexts kEnglishTexts = {
    {"Slow run", "Visit the Zorvath Optics Lab home page",
     "Write to the Zorvath Optics Lab developers", "Exit this experiment"},
    "Zorvath Optics Lab Player",
    "Made with Zorvath Optics Lab by the Zorvath Optics Lab team",
    {"&OK", "Download Zorvath Optics Lab", "Zorvath Optics",
     "Free software under the GNU General Public License (GPL), version 3 or later"}};

TEST_F(PlayerWindowTest, WindowAndAboutWindowInTheLanguageTheyOpenIn) {
    {
        const InterfaceLanguageScope english(InterfaceLanguage::kEnglish);
        // Built while English is already set, so its texts come from construction and not from a
        // later switch. It is destroyed before the scope ends.
        PlayerWindow form;
        ExpectTexts(form, kEnglishTexts);
        // The run buttons the player shares with the editor follow as well.
        EXPECT_EQ(form.findChild<QToolButton*>("runButton")->toolTip(), "Run");
    }
    PlayerWindow form;
    ExpectTexts(form, kChineseTexts);
}

TEST_F(PlayerWindowTest, AnOpenWindowFollowsALanguageChangeBothWays) {
    {
        const InterfaceLanguageScope english(InterfaceLanguage::kEnglish);
        // This window was built in SetUp, before the scope, so it has to change its texts in
        // place; leaving the scope is the change back.
        ExpectTexts(*form_, kEnglishTexts);
    }
    ExpectTexts(*form_, kChineseTexts);
}

TEST_F(PlayerWindowTest, TheMessageOfALinkThatCannotOpenSpeaksTheInterfaceLanguage) {
    ScriptedDialogs host;
    host.openerFails = true;
    form_->SetDialogHost(&host);
    {
        const InterfaceLanguageScope english(InterfaceLanguage::kEnglish);
        Button("homePageButton")->click();
    }
    // The same window and button again after the scope has ended: the message must follow the
    // language at the time of the click.
    Button("homePageButton")->click();
    EXPECT_EQ(host.messages, (std::vector<std::string>{
                                 std::string("Cannot open the web page: ") + product::kHomePage,
                                 std::string("无法打开网页: ") + product::kHomePage}));
}

TEST_F(PlayerWindowTest, DoubleClickDoesNothing) {
    // Shown, the bare test program finds no experiment appended and says so.
    bool startedUp = false;
    // Connected before show(), so the signal cannot be missed however early it comes.
    QObject::connect(form_.get(), &PlayerWindow::startUpFinished, [&] { startedUp = true; });
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->close();
    });
    answer.start(10);
    form_->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return startedUp; }, 5000));
    // Stopped before the double click; otherwise it could close a message box that the click
    // brought up before that box was counted.
    answer.stop();

    form_->state().lightRays.count = 1;
    // The ray's two points are (100, 100) and (200, 100), so the double click at (150, 100) lands
    // halfway between them.
    form_->state().lightRays.item[0] = LightRay{"", 100, 100, 200, 100, 1, 255, 0, 0};
    QWidget* area = form_->findChild<QWidget*>("workArea");
    int modals = 0;
    // Set before the double click because a modal window could block inside it. The shot would
    // then count and close that window, so the test fails instead of hanging; the 100 ms wait
    // below leaves time for the 50 ms shot.
    QTimer::singleShot(50, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) ++modals, m->close();
    });
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(150, 100));
    QTest::qWait(100);
    EXPECT_EQ(modals, 0);
    EXPECT_EQ(form_->state().selKind, kLightRay) << "the presses still select";
}

}  // namespace
}  // namespace quarnex

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, which picks the platform plugin; with
    // "offscreen" the tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets cannot exist without it, so it is created before the tests run and outlives them
    // all.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
