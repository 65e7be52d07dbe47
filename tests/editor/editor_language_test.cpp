// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in both interface languages: the texts of its menus, bars, messages and
// windows, the "语言 / Language" switch that retranslates the open windows and is
// remembered, and the help page of the language in force.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include "editor/about_form.h"
#include "editor/help_form.h"
#include "editor_window_fixture.h"
#include "mainwindow/product_settings.h"
#include "tests/support/interface_language_scope.h"

namespace quarnex {
namespace {

// A text of the editor's main window, found by its object's name.
struct TextCase {
    // Where this is empty, as in the cases ExpectTextsIn builds on the spot, nothing is looked up
    // by it: such a case only carries a pair of texts for InLanguage to choose from.
    const char* object;
    // Both texts are compared byte for byte with toStdString(), which gives UTF-8, so the "&" of
    // the access key and a tab before a key name are part of what is expected.
    const char* chinese;
    const char* english;
};

// Menus by their titles, menu items by their captions.
const TextCase kMenuTexts[] = {
    {"F1", "文件(&F)", "&File"},
    {"N16", "新建(&N)", "&New"},
    {"O2", "打开(&O)", "&Open"},
    {"S1", "保存(&S)", "&Save"},
    {"A1", "另存为(&A)", "Save &As"},
    {"RecentFiles", "最近的文件(&R)", "&Recent files"},
    {"ExportPicture1", "导出图片(&I)...", "Export p&icture..."},
    {"Print1", "打印(&P)...", "&Print..."},
    {"N22", "生成可执行文件(&E)", "Generate &executable"},
    {"N24", "生成网页(&W)...", "Generate &web page..."},
    {"N18", "退出(&Q)", "E&xit"},
    {"N1", "编辑(&E)", "&Edit"},
    {"U1", "撤销(&U)", "&Undo"},
    {"R2", "重做(&R)", "&Redo"},
    {"C1", "复制(&C)\tCtrl+C", "&Copy\tCtrl+C"},
    {"N2", "粘贴(&P)\tCtrl+V", "&Paste\tCtrl+V"},
    {"D1", "删除(&D)\tCtrl+Del", "&Delete\tCtrl+Del"},
    {"N5", "属性(&S)", "Proper&ties"},
    {"N6", "视图(&V)", "&View"},
    {"G1", "工具栏(&G)", "&Tool bar"},
    {"N15", "器件箱(&Q)", "Tool &box"},
    {"ShowAngles1", "显示角度", "Show angles"},
    {"Language1", "语言 / Language", "语言 / Language"},
    {"Chinese1", "中文", "中文"},
    {"English1", "English", "English"},
    {"R1", "运行(&R)", "&Run"},
    {"N20", "动态运行(&D)", "&Live"},
    {"S2", "开始(&K)", "&Start"},
    {"T1", "停止(&T)\tEsc", "S&top\tEsc"},
    {"P2", "暂停(&P)", "&Pause"},
    {"Z3", "慢速(&Z)", "Slo&w"},
    {"H1", "帮助(&H)", "&Help"},
    {"N8", "关于光学实验室(&A)", "&About Optics Lab"},
    {"H2", "帮助(&H)", "&Help"},
    {"N7", "网络(&N)", "&Web"},
    {"Z2", "访问软件主页(&Z)", "&Home page"},
    {"N10", "软件最新更新(&N)", "&Latest updates"},
    {"O1", "写信给作者(&E)", "&Write to us"},
    {"GetEnglishVersion1", "Get English Version", "Get English Version"},
    // The work area's pop-up menu.
    {"C2", "复制(&C)", "&Copy"},
    {"P1", "粘贴(&P)", "&Paste"},
    {"D2", "删除(&D)", "&Delete"},
    {"N14", "属性", "Properties"},
};

// Buttons by their hints: the tool bar's and the tool box's own.
const TextCase kButtonHints[] = {
    {"SpeedButton7", "新建", "New"},
    {"SpeedButton6", "打开", "Open"},
    {"SpeedButton5", "保存", "Save"},
    {"SpeedButton31", "撤销", "Undo"},
    {"SpeedButton32", "重做", "Redo"},
    {"SpeedButton4", "复制", "Copy"},
    {"SpeedButton3", "粘贴", "Paste"},
    {"SpeedButton2", "删除", "Delete"},
    {"SpeedButton1", "属性", "Properties"},
    {"SpeedButton8", "运行", "Run"},
    {"SpeedButton9", "访问软件主页", "Home page"},
    {"SpeedButton27", "写信给作者", "Write to us"},
    {"SpeedButton28", "帮助", "Help"},
    {"SpeedButton13", "选择", "Select"},
    {"SpeedButton11", "方形玻璃", "Glass block"},
    {"SpeedButton12", "三角形玻璃", "Prism"},
    {"SpeedButton17", "理想凸透镜", "Convex lens"},
    {"SpeedButton18", "理想凹透镜", "Concave lens"},
    {"SpeedButton25", "凸面镜", "Convex mirror"},
    {"SpeedButton26", "凹面镜", "Concave mirror"},
    {"SpeedButton24", "镜子", "Plane mirror"},
    {"SpeedButton19", "光线", "Ray"},
    {"SpeedButton21", "普通线", "Line"},
    {"SpeedButton22", "注释", "Note"},
    {"SpeedButton14", "真实凸透镜", "Thick convex lens"},
};

// A loop over these ends in English, which is why TearDown has to switch back to Chinese.
constexpr InterfaceLanguage kLanguages[] = {InterfaceLanguage::kChinese,
                                            InterfaceLanguage::kEnglish};

// Only kChinese gives the Chinese text; every other value falls to the English one, so a third
// language would need a new field and a new branch here.
const char* InLanguage(const TextCase& c, InterfaceLanguage language) {
    return language == InterfaceLanguage::kChinese ? c.chinese : c.english;
}

// Used only to label failures through SCOPED_TRACE, because the same checks run once for each
// language.
const char* NameOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::kChinese ? "Chinese" : "English";
}

// Adds to the window fixture the check of all texts in one language. The tests differ in how they
// reach that language: before a window is built, or by the menu of a window that is already open.
class EditorLanguageTest : public EditorWindowTest {
  protected:
    // The language is set by a free function and not by a window, so it would outlast the test
    // that chose it. Tests that read Chinese captions depend on it being put back.
    void TearDown() override {
        SwitchInterfaceLanguage(InterfaceLanguage::kChinese);
        EditorWindowTest::TearDown();
    }
    // Menus are tried first, since a menu keeps its text in title() and an item in text(). If
    // neither has the name, the failure is recorded without stopping and an empty string comes
    // back, so the rest of the table is still checked.
    static QString Caption(const QWidget& window, const char* object) {
        if (const auto* menu = window.findChild<QMenu*>(object)) return menu->title();
        if (const auto* item = window.findChild<QAction*>(object)) return item->text();
        ADD_FAILURE() << "no menu or item " << object;
        return {};
    }
    // Every text of the tables, the language's check mark, the caption and the about
    // and help windows, in `language`.
    static void ExpectTextsIn(const EditorForm& window, InterfaceLanguage language) {
        // Several tests and passes share these checks; the trace tells which language a failure
        // belongs to.
        SCOPED_TRACE(NameOf(language));
        for (const TextCase& c : kMenuTexts)
            EXPECT_EQ(Caption(window, c.object).toStdString(), InLanguage(c, language)) << c.object;
        // These are expectations and not assertions, so one run reports every wrong hint, each
        // with its button's name.
        for (const TextCase& c : kButtonHints)
            EXPECT_EQ(window.findChild<QToolButton*>(c.object)->toolTip().toStdString(),
                      InLanguage(c, language))
                << c.object;
        // The check mark shows the language in force, and only it.
        EXPECT_EQ(window.findChild<QAction*>("Chinese1")->isChecked(),
                  language == InterfaceLanguage::kChinese);
        // Both items are compared in both languages: looking at one alone would miss the case
        // where both are checked.
        EXPECT_EQ(window.findChild<QAction*>("English1")->isChecked(),
                  language == InterfaceLanguage::kEnglish);
        // "[*]" is Qt's placeholder for the mark of a modified window. windowTitle() returns it as
        // it was set, so it belongs to the expected text. The window must have no named
        // experiment, or the title would not begin with "Untitled".
        const TextCase title{"", "未命名[*] - Zorvath光学实验室 1.0",
                             "Untitled[*] - Zorvath Optics Lab 1.0"};
        EXPECT_EQ(window.windowTitle().toStdString(), InLanguage(title, language));
        // Found as a child of the window without any command having opened it, so its texts are
        // checked while it is still hidden.
        const auto* about = window.findChild<TAboutForm*>();
        const TextCase aboutCaption{"", "关于Zorvath光学实验室", "About Zorvath Optics Lab"};
        EXPECT_EQ(about->windowTitle().toStdString(), InLanguage(aboutCaption, language));
        const TextCase ok{"", "确定(&O)", "&OK"};
        EXPECT_EQ(about->findChild<QPushButton*>("Button1")->text().toStdString(),
                  InLanguage(ok, language));
        const TextCase licence{
            "", "自由软件，按 GNU 通用公共许可证 (GPL) 第 3 版或更高版本发布",
            "Free software under the GNU General Public License (GPL), version 3 or later"};
        EXPECT_EQ(about->findChild<QLabel*>("Label1")->text().toStdString(),
                  InLanguage(licence, language));
        // Only the help window's frame is compared here: its caption and its two navigation
        // buttons, not the page it shows.
        const auto* help = window.findChild<THelpForm*>();
        const TextCase helpCaption{"", "Zorvath光学实验室 帮助", "Zorvath Optics Lab Help"};
        EXPECT_EQ(help->windowTitle().toStdString(), InLanguage(helpCaption, language));
        const TextCase back{"", "后退", "Back"}, forward{"", "前进", "Forward"};
        EXPECT_EQ(help->findChild<QToolButton*>("BackButton")->text().toStdString(),
                  InLanguage(back, language));
        EXPECT_EQ(help->findChild<QToolButton*>("ForwardButton")->text().toStdString(),
                  InLanguage(forward, language));
    }
    // Looks in the fixture's window, not in one that a test builds for itself.
    QAction* Item(const char* name) { return form_->findChild<QAction*>(name); }
};

// Covers the texts given at construction. The fixture's own window stays open beside the new one
// but is not looked at.
TEST_F(EditorLanguageTest, AWindowOpenedInALanguageShowsItsTexts) {
    for (const InterfaceLanguage language : kLanguages) {
        // Must come before the window is built; afterwards it would test retranslation, which is
        // the next test's subject.
        SwitchInterfaceLanguage(language);
        const EditorForm window;
        ExpectTextsIn(window, language);
    }
}

// English goes first because the window starts in Chinese: choosing Chinese first would change
// nothing. The second pass then proves the way back.
TEST_F(EditorLanguageTest, TheLanguageItemsRetranslateTheOpenWindowsAndAreRemembered) {
    // The window was opened in Chinese.
    for (const InterfaceLanguage language :
         {InterfaceLanguage::kEnglish, InterfaceLanguage::kChinese}) {
        // Triggering the item runs the same path as a user's choice, including the storing of it,
        // which a direct call of SwitchInterfaceLanguage would not show.
        Item(language == InterfaceLanguage::kChinese ? "Chinese1" : "English1")->trigger();
        // Posted events wait for an event loop, and the test runs none here. The null receiver
        // delivers the waiting language events to all objects; without this the texts could be
        // read before the windows have taken the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(InterfaceLanguageInForce(), language);
        // A QSettings object of its own reads the stored choice, so this checks what a later start
        // would find and not just the language now in force.
        EXPECT_EQ(ChosenInterfaceLanguage(
                      QSettings(product::kSettingsOrganization, product::kSettingsApplication)),
                  language);
        ExpectTextsIn(*form_, language);
    }
}

// One ray, added once, serves both passes: New is cancelled each time, so the unsaved experiment
// is still there to be asked about in the second language.
TEST_F(EditorLanguageTest, TheMessagesSpeakTheLanguageInForce) {
    AddRay();
    for (const InterfaceLanguage language : kLanguages) {
        SCOPED_TRACE(NameOf(language));
        SwitchInterfaceLanguage(language);
        // Emptied for each pass, since the comparisons below are with whole lists of one text.
        host_.messages.clear();
        host_.questions.clear();
        // Generating needs a saved experiment; New asks about the unsaved ray.
        Item("N22")->trigger();
        // The answer is queued before the command because the question is answered while trigger()
        // is still running.
        host_.answers.push_back(Answer::kCancel);
        Item("N16")->trigger();
        const TextCase saveFirst{"", "请先保存实验", "Save the experiment first"};
        const TextCase saveQuestion{"", "要保存当前实验吗?", "Save the current experiment?"};
        // Comparing the whole list also proves that New added no message, and the next line that
        // generating asked no question.
        EXPECT_EQ(host_.messages, std::vector<std::string>{InLanguage(saveFirst, language)});
        EXPECT_EQ(host_.questions, std::vector<std::string>{InLanguage(saveQuestion, language)});
    }
}

}  // namespace
}  // namespace quarnex
