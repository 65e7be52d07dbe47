// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in both interface languages: the texts of its menus, bars, messages and
// windows, the "语言 / Language" switch that retranslates the open windows and is
// remembered, and the help page of the language in force.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include "dialogs/font_chooser.h"
#include "editor/about_dialog.h"
#include "editor/help_window.h"
#include "editor_window_fixture.h"
#include "product/product_settings.h"
#include "qt/file_list_locale.h"
#include "tests/support/interface_language_scope.h"

namespace quarnex {
namespace {

// A text of the editor's main window, found by its object's name.
struct TextCase {
    // Left empty where ExpectTextsIn finds the object itself and needs only the two texts;
    // otherwise it is the objectName that findChild looks up.
    const char* object;
    const char* chinese;
    const char* english;
};

// Menus by their titles, menu items by their captions.
const TextCase kMenuTexts[] = {
    {"fileMenu", "文件(&F)", "&File"},
    {"newItem", "新建(&N)", "&New"},
    {"openItem", "打开(&O)", "&Open"},
    {"saveItem", "保存(&S)", "&Save"},
    {"saveAsItem", "另存为(&A)", "Save &As"},
    {"recentFilesMenu", "最近的文件(&R)", "&Recent files"},
    {"exportPictureItem", "导出图片(&I)...", "Export p&icture..."},
    {"printItem", "打印(&P)...", "&Print..."},
    {"generateProgramItem", "生成可执行文件(&E)", "Generate &executable"},
    {"generatePageItem", "生成网页(&W)...", "Generate &web page..."},
    {"exitItem", "退出(&Q)", "E&xit"},
    {"editMenu", "编辑(&E)", "&Edit"},
    {"undoItem", "撤销(&U)", "&Undo"},
    {"redoItem", "重做(&R)", "&Redo"},
    {"copyItem", "复制(&C)\tCtrl+C", "&Copy\tCtrl+C"},
    {"pasteItem", "粘贴(&P)\tCtrl+V", "&Paste\tCtrl+V"},
    {"deleteItem", "删除(&D)\tCtrl+Del", "&Delete\tCtrl+Del"},
    {"propertiesItem", "属性(&S)", "Proper&ties"},
    {"viewMenu", "视图(&V)", "&View"},
    {"toolBarItem", "工具栏(&G)", "&Tool bar"},
    {"toolBoxItem", "器件箱(&Q)", "Tool &box"},
    {"showAnglesItem", "显示角度", "Show angles"},
    {"languageMenu", "语言 / Language", "语言 / Language"},
    {"chineseItem", "中文", "中文"},
    {"englishItem", "English", "English"},
    {"runMenu", "运行(&R)", "&Run"},
    {"liveModeItem", "动态运行(&D)", "&Live"},
    {"runItem", "开始(&K)", "&Start"},
    {"stopItem", "停止(&T)\tEsc", "S&top\tEsc"},
    {"pauseItem", "暂停(&P)", "&Pause"},
    {"slowRunItem", "慢速(&Z)", "Slo&w"},
    {"helpMenu", "帮助(&H)", "&Help"},
    {"aboutItem", "关于光学实验室(&A)", "&About Optics Lab"},
    {"helpItem", "帮助(&H)", "&Help"},
    {"networkMenu", "网络(&N)", "&Web"},
    {"homePageItem", "访问软件主页(&Z)", "&Home page"},
    {"updatesItem", "软件最新更新(&N)", "&Latest updates"},
    {"mailItem", "写信给作者(&E)", "&Write to us"},
    {"englishVersionItem", "Get English Version", "Get English Version"},
    // The work area's pop-up menu.
    {"copyEntry", "复制(&C)", "&Copy"},
    {"pasteEntry", "粘贴(&P)", "&Paste"},
    {"deleteEntry", "删除(&D)", "&Delete"},
    {"propertiesEntry", "属性", "Properties"},
};

// Buttons by their hints: the tool bar's and the tool box's own.
const TextCase kButtonHints[] = {
    {"newButton", "新建", "New"},
    {"openButton", "打开", "Open"},
    {"saveButton", "保存", "Save"},
    {"undoButton", "撤销", "Undo"},
    {"redoButton", "重做", "Redo"},
    {"copyButton", "复制", "Copy"},
    {"pasteButton", "粘贴", "Paste"},
    {"deleteButton", "删除", "Delete"},
    {"propertiesButton", "属性", "Properties"},
    {"runButton", "运行", "Run"},
    {"homePageButton", "访问软件主页", "Home page"},
    {"mailButton", "写信给作者", "Write to us"},
    {"helpButton", "帮助", "Help"},
    {"pointerTool", "选择", "Select"},
    {"rectangularGlassTool", "方形玻璃", "Glass block"},
    {"prismTool", "三角形玻璃", "Prism"},
    {"convexLensTool", "理想凸透镜", "Convex lens"},
    {"concaveLensTool", "理想凹透镜", "Concave lens"},
    {"convexMirrorTool", "凸面镜", "Convex mirror"},
    {"concaveMirrorTool", "凹面镜", "Concave mirror"},
    {"planeMirrorTool", "镜子", "Plane mirror"},
    {"lightRayTool", "光线", "Ray"},
    {"plainLineTool", "普通线", "Line"},
    {"noteTool", "注释", "Note"},
    {"thickConvexLensTool", "真实凸透镜", "Thick convex lens"},
};

// Chinese comes first and English last, so a test that walks this list ends with English in force
// and relies on TearDown to go back.
constexpr InterfaceLanguage kLanguages[] = {InterfaceLanguage::kChinese,
                                            InterfaceLanguage::kEnglish};

const char* InLanguage(const TextCase& c, InterfaceLanguage language) {
    return language == InterfaceLanguage::kChinese ? c.chinese : c.english;
}

const char* NameOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::kChinese ? "Chinese" : "English";
}

class EditorLanguageTest : public EditorWindowTest {
  protected:
    // The interface language belongs to the whole process, and a test may end in English, also
    // through a failed assertion halfway. gtest calls this in either case, so the next test finds
    // Chinese again, which the literal captions of other tests count on.
    void TearDown() override {
        SwitchInterfaceLanguage(InterfaceLanguage::kChinese);
        EditorWindowTest::TearDown();
    }
    // Menus are tried first, since a menu gives its text by title() and an item by text(). A name
    // that fits neither adds a failure and yields an empty string, so the caller's comparison
    // fails as well and the walk through the table goes on.
    static QString Caption(const QWidget& window, const char* object) {
        if (const auto* menu = window.findChild<QMenu*>(object)) return menu->title();
        if (const auto* item = window.findChild<QAction*>(object)) return item->text();
        ADD_FAILURE() << "no menu or item " << object;
        return {};
    }
    // Every text of the tables, the language's check mark, the caption and the about
    // and help windows, in `language`.
    static void ExpectTextsIn(const EditorWindow& window, InterfaceLanguage language) {
        SCOPED_TRACE(NameOf(language));
        for (const TextCase& c : kMenuTexts)
            EXPECT_EQ(Caption(window, c.object).toStdString(), InLanguage(c, language)) << c.object;
        for (const TextCase& c : kButtonHints)
            EXPECT_EQ(window.findChild<QToolButton*>(c.object)->toolTip().toStdString(),
                      InLanguage(c, language))
                << c.object;
        // The check mark shows the language in force, and only it.
        EXPECT_EQ(window.findChild<QAction*>("chineseItem")->isChecked(),
                  language == InterfaceLanguage::kChinese);
        EXPECT_EQ(window.findChild<QAction*>("englishItem")->isChecked(),
                  language == InterfaceLanguage::kEnglish);
        // windowTitle() returns the text with [*] still in it, the place where Qt shows the mark
        // of a modified window. The words before it hold only for an experiment without a file
        // name, so the window passed in must not have opened or saved one.
        const TextCase title{"", "未命名[*] - Zorvath光学实验室 1.0",
                             "Untitled[*] - Zorvath Optics Lab 1.0"};
        EXPECT_EQ(window.windowTitle().toStdString(), InLanguage(title, language));
        // The about and help windows are found by type as children of the editor though no test
        // here opens them, so they must exist once the editor is built and follow a language
        // switch even while not shown.
        const auto* about = window.findChild<EditorAboutDialog*>();
        const TextCase aboutCaption{"", "关于Zorvath光学实验室", "About Zorvath Optics Lab"};
        EXPECT_EQ(about->windowTitle().toStdString(), InLanguage(aboutCaption, language));
        const TextCase ok{"", "确定(&O)", "&OK"};
        EXPECT_EQ(about->findChild<QPushButton*>("okButton")->text().toStdString(),
                  InLanguage(ok, language));
        const TextCase licence{
            "", "自由软件，按 GNU 通用公共许可证 (GPL) 第 3 版或更高版本发布",
            "Free software under the GNU General Public License (GPL), version 3 or later"};
        EXPECT_EQ(about->findChild<QLabel*>("licenceLabel")->text().toStdString(),
                  InLanguage(licence, language));
        const auto* help = window.findChild<HelpWindow*>();
        const TextCase helpCaption{"", "Zorvath光学实验室 帮助", "Zorvath Optics Lab Help"};
        EXPECT_EQ(help->windowTitle().toStdString(), InLanguage(helpCaption, language));
        const TextCase back{"", "后退", "Back"}, forward{"", "前进", "Forward"};
        EXPECT_EQ(help->findChild<QToolButton*>("BackButton")->text().toStdString(),
                  InLanguage(back, language));
        EXPECT_EQ(help->findChild<QToolButton*>("ForwardButton")->text().toStdString(),
                  InLanguage(forward, language));
    }
    QAction* Item(const char* name) { return form_->findChild<QAction*>(name); }
};

// Each pass builds a new editor after the switch, so its texts come from the opening of the window
// and not from a later retranslation. form_ stays open beside it and is not looked at.
TEST_F(EditorLanguageTest, AWindowOpenedInALanguageShowsItsTexts) {
    for (const InterfaceLanguage language : kLanguages) {
        SwitchInterfaceLanguage(language);
        const EditorWindow window;
        ExpectTextsIn(window, language);
    }
}

// English goes first because form_ starts in Chinese: that way both triggers are real changes,
// there and back, and the second one shows that a retranslated window can return.
TEST_F(EditorLanguageTest, TheLanguageItemsRetranslateTheOpenWindowsAndAreRemembered) {
    // The window was opened in Chinese.
    for (const InterfaceLanguage language :
         {InterfaceLanguage::kEnglish, InterfaceLanguage::kChinese}) {
        Item(language == InterfaceLanguage::kChinese ? "chineseItem" : "englishItem")->trigger();
        // No event loop runs in the test body, so LanguageChange events that Qt has queued for the
        // windows would still be waiting when the texts are read. The null receiver delivers them
        // to whichever object they are meant for, and the type leaves other queued events alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(InterfaceLanguageInForce(), language);
        // Read through a new QSettings object under the product's names, so the check is on what
        // was stored and not on what the window holds in memory.
        EXPECT_EQ(ChosenInterfaceLanguage(
                      QSettings(product::kSettingsOrganization, product::kSettingsApplication)),
                  language);
        ExpectTextsIn(*form_, language);
    }
}

TEST_F(EditorLanguageTest, TheMessagesSpeakTheLanguageInForce) {
    AddRay();
    for (const InterfaceLanguage language : kLanguages) {
        SCOPED_TRACE(NameOf(language));
        SwitchInterfaceLanguage(language);
        // The host gathers texts across commands. Emptied here, its lists can be compared whole
        // below, which also proves that one message and one question came up and no more.
        host_.messages.clear();
        host_.questions.clear();
        // Generating needs a saved experiment; New asks about the unsaved ray.
        Item("generateProgramItem")->trigger();
        // The answer is queued before the item is triggered, because the question is asked and
        // answered inside trigger(). kCancel leaves the ray in place and unsaved, so the second
        // pass is asked again.
        host_.answers.push_back(Answer::kCancel);
        Item("newItem")->trigger();
        const TextCase saveFirst{"", "请先保存实验", "Save the experiment first"};
        const TextCase saveQuestion{"", "要保存当前实验吗?", "Save the current experiment?"};
        EXPECT_EQ(host_.messages, std::vector<std::string>{InLanguage(saveFirst, language)});
        EXPECT_EQ(host_.questions, std::vector<std::string>{InLanguage(saveQuestion, language)});
    }
}

// Qt's own words follow a switch both ways: the font chooser's writing systems and
// the file list's sizes; the English page is offered only where the interface is
// Chinese.
TEST_F(EditorLanguageTest, QtsOwnWordsFollowTheSwitchBothWays) {
    // Looks the box up again at each call, so it also works if a switch rebuilds the font dialog.
    // The first combo box found in QFontDialog lists the writing systems, and its entry 0 stands
    // for no particular one.
    const auto writingSystemAny = [&] {
        const auto* fonts = form_->findChild<FontChooser*>()->findChild<QFontDialog*>();
        return fonts->findChild<QComboBox*>()->itemText(0).toStdString();
    };
    QFile file(QString::fromStdString(Path("sized.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 696 bytes stay below the size at which Qt's formatting turns to kilobytes, so the word for
    // bytes itself is shown and can be compared.
    file.write(QByteArray(696, 'x'));
    file.close();
    QFileSystemModel files;
    FileListInDefaultLocale list;
    list.setSourceModel(&files);
    files.setRootPath(dir_.path());
    // The index is taken once from the source model by the file's path and kept, while size() maps
    // it to the proxy and asks for the text at each call, so the words are those of the language
    // in force at that moment.
    const QModelIndex source = files.index(file.fileName(), FileListInDefaultLocale::kSizeColumn);
    const auto size = [&] {
        return list.data(list.mapFromSource(source), Qt::DisplayRole).toString().toStdString();
    };

    for (const InterfaceLanguage language :
         {InterfaceLanguage::kEnglish, InterfaceLanguage::kChinese}) {
        SCOPED_TRACE(NameOf(language));
        SwitchInterfaceLanguage(language);
        const bool chinese = language == InterfaceLanguage::kChinese;
        EXPECT_EQ(writingSystemAny(), chinese ? "任意" : "Any");
        EXPECT_EQ(size(), chinese ? "696 字节" : "696 bytes");
        EXPECT_EQ(Item("englishVersionItem")->isVisible(), chinese);
    }
}

}  // namespace
}  // namespace quarnex
