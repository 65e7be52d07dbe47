// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quarnex {

// Builds the whole menu bar in one pass, so the order of the statements is the order of the menus
// and items on screen. The actions are left in members and nothing is connected to a command here.
// Most entries are made through `captions` from Chinese source text; the macro around it only
// marks the text for translation in the context quarnex::MainMenu and yields the Chinese literal
// itself. The language entries and the last item are added directly to their menus, with fixed
// captions.
MainMenu::MainMenu(QMenuBar* bar) {
    MenuCaptions& c = captions;
    bar->setObjectName("MainMenu1");
    // The letter after & is the mnemonic. Keep it unique within one menu, since Qt only steps
    // between entries that share a letter instead of triggering one. The bar itself uses F, E, V,
    // R, H and N.
    F1 = c.Menu(bar, "F1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "文件(&F)"));
    N16 = c.Item(F1, "N16", QT_TRANSLATE_NOOP("quarnex::MainMenu", "新建(&N)"));
    // The keys are spelled out instead of taken from QKeySequence::StandardKey, so they do not
    // vary with the desktop's conventions.
    N16->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    O2 = c.Item(F1, "O2", QT_TRANSLATE_NOOP("quarnex::MainMenu", "打开(&O)"));
    O2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    S1 = c.Item(F1, "S1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "保存(&S)"));
    S1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    A1 = c.Item(F1, "A1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "另存为(&A)"));
    A1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Starts without entries; EditorForm::ShowRecentFiles fills it and disables it while the list
    // is empty.
    RecentFiles =
        c.Submenu(F1, "RecentFiles", QT_TRANSLATE_NOOP("quarnex::MainMenu", "最近的文件(&R)"));
    N26 = c.Separator(F1, "N26");
    ExportPicture1 =
        c.Item(F1, "ExportPicture1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "导出图片(&I)..."));
    Print1 = c.Item(F1, "Print1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "打印(&P)..."));
    Print1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    N23 = c.Separator(F1, "N23");
    N22 = c.Item(F1, "N22", QT_TRANSLATE_NOOP("quarnex::MainMenu", "生成可执行文件(&E)"));
    N24 = c.Item(F1, "N24", QT_TRANSLATE_NOOP("quarnex::MainMenu", "生成网页(&W)..."));
    N17 = c.Separator(F1, "N17");
    N18 = c.Item(F1, "N18", QT_TRANSLATE_NOOP("quarnex::MainMenu", "退出(&Q)"));
    N18->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    N1 = c.Menu(bar, "N1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "编辑(&E)"));
    // Enabled only while there is a step to undo or redo, which also keeps their
    // keys from acting when there is none.
    U1 = c.Item(N1, "U1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "撤销(&U)"));
    U1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    R2 = c.Item(N1, "R2", QT_TRANSLATE_NOOP("quarnex::MainMenu", "重做(&R)"));
    // Both keys trigger redo. The menu shows the first of them, so Ctrl+Y has to stay in front.
    R2->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    N25 = c.Separator(N1, "N25");
    // The window's own actions hold the keys of copy, paste and delete; the items
    // only show them.
    C1 = c.Item(N1, "C1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "复制(&C)\tCtrl+C"));
    // QMenu draws the text after the tab in the shortcut column without registering a key. A
    // translation has to keep the tab and the key name, or the hint disappears.
    N2 = c.Item(N1, "N2", QT_TRANSLATE_NOOP("quarnex::MainMenu", "粘贴(&P)\tCtrl+V"));
    N3 = c.Separator(N1, "N3");
    D1 = c.Item(N1, "D1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "删除(&D)\tCtrl+Del"));
    N4 = c.Separator(N1, "N4");
    // Without a shortcut: Ctrl+S is Save.
    N5 = c.Item(N1, "N5", QT_TRANSLATE_NOOP("quarnex::MainMenu", "属性(&S)"));

    N6 = c.Menu(bar, "N6", QT_TRANSLATE_NOOP("quarnex::MainMenu", "视图(&V)"));
    G1 = c.CheckItem(N6, "G1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "工具栏(&G)"), true);
    N15 = c.CheckItem(N6, "N15", QT_TRANSLATE_NOOP("quarnex::MainMenu", "器件箱(&Q)"), true);
    ShowAngles1 =
        c.CheckItem(N6, "ShowAngles1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "显示角度"), false);
    N27 = c.Separator(N6, "N27");
    // The same captions in every language, so that a reader of either finds them.
    Language1 = N6->addMenu(QString::fromUtf8("语言 / Language"));
    Language1->setObjectName("Language1");
    // The menu and the action that opens it are separate objects, so the name is set on both for
    // lookups by name.
    Language1->menuAction()->setObjectName("Language1");
    Languages = new QActionGroup(Language1);
    // Checking one language unchecks the other. Neither is checked here, so the current one has to
    // be marked after construction.
    Languages->setExclusive(true);
    // The group creates and owns the action but does not show it; it reaches the menu in the loop
    // below.
    Chinese1 = Languages->addAction(QString::fromUtf8("中文"));
    Chinese1->setObjectName("Chinese1");
    English1 = Languages->addAction(QString("English"));
    English1->setObjectName("English1");
    for (QAction* language : {Chinese1, English1}) {
        // Exclusiveness works only on checkable actions, and a new action is not checkable.
        language->setCheckable(true);
        Language1->addAction(language);
    }

    R1 = c.Menu(bar, "R1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "运行(&R)"));
    N20 = c.CheckItem(R1, "N20", QT_TRANSLATE_NOOP("quarnex::MainMenu", "动态运行(&D)"), false);
    N21 = c.Separator(R1, "N21");
    S2 = c.Item(R1, "S2", QT_TRANSLATE_NOOP("quarnex::MainMenu", "开始(&K)"));
    // A single key without a modifier, so it works as a shortcut and not as typed text.
    S2->setShortcut(QKeySequence(Qt::Key_F5));
    // Esc belongs to the window, which also cancels a creation with it; the item
    // only shows the key.
    T1 = c.Item(R1, "T1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "停止(&T)\tEsc"));
    P2 = c.Item(R1, "P2", QT_TRANSLATE_NOOP("quarnex::MainMenu", "暂停(&P)"));
    Z3 = c.CheckItem(R1, "Z3", QT_TRANSLATE_NOOP("quarnex::MainMenu", "慢速(&Z)"), true);

    H1 = c.Menu(bar, "H1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "帮助(&H)"));
    N8 = c.Item(H1, "N8", QT_TRANSLATE_NOOP("quarnex::MainMenu", "关于光学实验室(&A)"));
    N9 = c.Separator(H1, "N9");
    // Sharing the letter H with its menu is no clash: the bar and an opened menu look up their
    // mnemonics separately.
    H2 = c.Item(H1, "H2", QT_TRANSLATE_NOOP("quarnex::MainMenu", "帮助(&H)"));
    H2->setShortcut(QKeySequence(Qt::Key_F1));

    N7 = c.Menu(bar, "N7", QT_TRANSLATE_NOOP("quarnex::MainMenu", "网络(&N)"));
    Z2 = c.Item(N7, "Z2", QT_TRANSLATE_NOOP("quarnex::MainMenu", "访问软件主页(&Z)"));
    N10 = c.Item(N7, "N10", QT_TRANSLATE_NOOP("quarnex::MainMenu", "软件最新更新(&N)"));
    N11 = c.Separator(N7, "N11");
    O1 = c.Item(N7, "O1", QT_TRANSLATE_NOOP("quarnex::MainMenu", "写信给作者(&E)"));
    N19 = c.Separator(N7, "N19");
    // The English page's name is English in every language.
    GetEnglishVersion1 = N7->addAction(QString("Get English Version"));
    // This item does not pass through `captions`, so its object name is set by hand.
    GetEnglishVersion1->setObjectName("GetEnglishVersion1");
}

}  // namespace quarnex
