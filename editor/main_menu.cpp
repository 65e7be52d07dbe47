// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quarnex {

// Additions go to the end of the bar or menu, so the statement order is the display order.
// Captions that follow the interface's language go through `captions`, which keeps the bare
// pointer for Retranslate, so they must be literals or outlive this object. QT_TRANSLATE_NOOP only
// marks a text for extraction; its context must equal the one `captions` was made with, or the
// lookup finds no translation and the Chinese source text is shown.
MainMenu::MainMenu(QMenuBar* bar) {
    MenuCaptions& c = captions;
    bar->setObjectName("mainMenu");
    // The letter after & is the access key: Alt+F opens this menu. Translations carry their own &
    // and may choose another letter.
    fileMenu = c.Menu(bar, "fileMenu", QT_TRANSLATE_NOOP("quarnex::MainMenu", "文件(&F)"));
    newItem = c.Item(fileMenu, "newItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "新建(&N)"));
    // Qt maps Qt::CTRL to the Command key on macOS, here and in the shortcuts below.
    newItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    openItem = c.Item(fileMenu, "openItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "打开(&O)"));
    openItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveItem = c.Item(fileMenu, "saveItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "保存(&S)"));
    saveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsItem =
        c.Item(fileMenu, "saveAsItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "另存为(&A)"));
    saveAsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Created empty. Submenu gives the name to both the menu and its entry in the File menu, while
    // Menu names only the menu itself.
    recentFilesMenu = c.Submenu(fileMenu, "recentFilesMenu",
                                QT_TRANSLATE_NOOP("quarnex::MainMenu", "最近的文件(&R)"));
    recentFilesSeparator = c.Separator(fileMenu, "recentFilesSeparator");
    exportPictureItem = c.Item(fileMenu, "exportPictureItem",
                               QT_TRANSLATE_NOOP("quarnex::MainMenu", "导出图片(&I)..."));
    printItem =
        c.Item(fileMenu, "printItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "打印(&P)..."));
    printItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    exportSeparator = c.Separator(fileMenu, "exportSeparator");
    generateProgramItem = c.Item(fileMenu, "generateProgramItem",
                                 QT_TRANSLATE_NOOP("quarnex::MainMenu", "生成可执行文件(&E)"));
    generatePageItem = c.Item(fileMenu, "generatePageItem",
                              QT_TRANSLATE_NOOP("quarnex::MainMenu", "生成网页(&W)..."));
    exitSeparator = c.Separator(fileMenu, "exitSeparator");
    exitItem = c.Item(fileMenu, "exitItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "退出(&Q)"));
    exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    editMenu = c.Menu(bar, "editMenu", QT_TRANSLATE_NOOP("quarnex::MainMenu", "编辑(&E)"));
    // Enabled only while there is a step to undo or redo, which also keeps their
    // keys from acting when there is none.
    undoItem = c.Item(editMenu, "undoItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "撤销(&U)"));
    undoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoItem = c.Item(editMenu, "redoItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "重做(&R)"));
    // Either combination triggers redo; the menu shows the first of the list, Ctrl+Y.
    redoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    undoSeparator = c.Separator(editMenu, "undoSeparator");
    // The window's own actions hold the keys of copy, paste and delete; the items
    // only show them.
    copyItem =
        c.Item(editMenu, "copyItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "复制(&C)\tCtrl+C"));
    // Qt draws the text after the tab in the shortcut column without registering a key. It is part
    // of the source string, so a translation has to repeat the tab and the key for the hint to
    // stay visible.
    pasteItem =
        c.Item(editMenu, "pasteItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "粘贴(&P)\tCtrl+V"));
    pasteSeparator = c.Separator(editMenu, "pasteSeparator");
    deleteItem = c.Item(editMenu, "deleteItem",
                        QT_TRANSLATE_NOOP("quarnex::MainMenu", "删除(&D)\tCtrl+Del"));
    deleteSeparator = c.Separator(editMenu, "deleteSeparator");
    // Without a shortcut: Ctrl+S is Save.
    propertiesItem =
        c.Item(editMenu, "propertiesItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "属性(&S)"));

    viewMenu = c.Menu(bar, "viewMenu", QT_TRANSLATE_NOOP("quarnex::MainMenu", "视图(&V)"));
    // The starting mark is set before the item is returned, so a handler connected afterwards is
    // not called for it.
    toolBarItem = c.CheckItem(viewMenu, "toolBarItem",
                              QT_TRANSLATE_NOOP("quarnex::MainMenu", "工具栏(&G)"), true);
    toolBoxItem = c.CheckItem(viewMenu, "toolBoxItem",
                              QT_TRANSLATE_NOOP("quarnex::MainMenu", "器件箱(&Q)"), true);
    showAnglesItem = c.CheckItem(viewMenu, "showAnglesItem",
                                 QT_TRANSLATE_NOOP("quarnex::MainMenu", "显示角度"), false);
    languageSeparator = c.Separator(viewMenu, "languageSeparator");
    // The same captions in every language, so that a reader of either finds them.
    languageMenu = viewMenu->addMenu(QString::fromUtf8("语言 / Language"));
    // Named by hand on both the menu and its entry, as Submenu would do. Because this menu
    // bypasses `captions`, Retranslate leaves its text alone.
    languageMenu->setObjectName("languageMenu");
    languageMenu->menuAction()->setObjectName("languageMenu");
    // The menu owns the group, and the group owns the two actions it creates from plain texts
    // below.
    Languages = new QActionGroup(languageMenu);
    // Marking one language clears the other, and choosing the marked one again leaves it marked.
    Languages->setExclusive(true);
    chineseItem = Languages->addAction(QString::fromUtf8("中文"));
    chineseItem->setObjectName("chineseItem");
    englishItem = Languages->addAction(QString("English"));
    englishItem->setObjectName("englishItem");
    // Membership in the group does not put an action into a menu, so each is added to the menu
    // too. Neither is marked here, so the current language's item has to be checked separately.
    for (QAction* language : {chineseItem, englishItem}) {
        language->setCheckable(true);
        languageMenu->addAction(language);
    }

    runMenu = c.Menu(bar, "runMenu", QT_TRANSLATE_NOOP("quarnex::MainMenu", "运行(&R)"));
    liveModeItem = c.CheckItem(runMenu, "liveModeItem",
                               QT_TRANSLATE_NOOP("quarnex::MainMenu", "动态运行(&D)"), false);
    liveModeSeparator = c.Separator(runMenu, "liveModeSeparator");
    runItem = c.Item(runMenu, "runItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "开始(&K)"));
    runItem->setShortcut(QKeySequence(Qt::Key_F5));
    // Esc belongs to the window, which also cancels a creation with it; the item
    // only shows the key.
    stopItem = c.Item(runMenu, "stopItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "停止(&T)\tEsc"));
    pauseItem = c.Item(runMenu, "pauseItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "暂停(&P)"));
    // Slow run starts marked and live mode unmarked. Both marks mirror buttons, so these defaults
    // must agree with the state in which the buttons start.
    slowRunItem = c.CheckItem(runMenu, "slowRunItem",
                              QT_TRANSLATE_NOOP("quarnex::MainMenu", "慢速(&Z)"), true);

    helpMenu = c.Menu(bar, "helpMenu", QT_TRANSLATE_NOOP("quarnex::MainMenu", "帮助(&H)"));
    aboutItem =
        c.Item(helpMenu, "aboutItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "关于光学实验室(&A)"));
    aboutSeparator = c.Separator(helpMenu, "aboutSeparator");
    // Same caption as the menu holding it, without a clash: Alt+H on the bar opens the menu, and H
    // inside it picks this item.
    helpItem = c.Item(helpMenu, "helpItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "帮助(&H)"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));

    networkMenu = c.Menu(bar, "networkMenu", QT_TRANSLATE_NOOP("quarnex::MainMenu", "网络(&N)"));
    homePageItem = c.Item(networkMenu, "homePageItem",
                          QT_TRANSLATE_NOOP("quarnex::MainMenu", "访问软件主页(&Z)"));
    updatesItem = c.Item(networkMenu, "updatesItem",
                         QT_TRANSLATE_NOOP("quarnex::MainMenu", "软件最新更新(&N)"));
    linksSeparator = c.Separator(networkMenu, "linksSeparator");
    mailItem =
        c.Item(networkMenu, "mailItem", QT_TRANSLATE_NOOP("quarnex::MainMenu", "写信给作者(&E)"));
    mailSeparator = c.Separator(networkMenu, "mailSeparator");
    // The English page's name is English in every language.
    englishVersionItem = networkMenu->addAction(QString("Get English Version"));
    // Added without `captions`, so the object name that Item would have set is set here.
    englishVersionItem->setObjectName("englishVersionItem");
}

}  // namespace quarnex
