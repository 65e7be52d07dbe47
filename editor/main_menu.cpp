#include "editor/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "editor/menu_items.h"

namespace quarnex {
namespace {

QMenu* NewMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    return menu;
}

}  // namespace

MainMenu::MainMenu(QMenuBar* bar) {
    bar->setObjectName("MainMenu1");
    F1 = NewMenu(bar, "F1", "文件(&F)");
    N16 = NewItem(F1, "N16", "新建(&N)");
    N16->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    O2 = NewItem(F1, "O2", "打开(&O)");
    O2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    S1 = NewItem(F1, "S1", "保存(&S)");
    S1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    A1 = NewItem(F1, "A1", "另存为(&A)");
    A1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    RecentFiles = F1->addMenu(QString::fromUtf8("最近的文件(&R)"));
    RecentFiles->setObjectName("RecentFiles");
    RecentFiles->menuAction()->setObjectName("RecentFiles");
    N26 = NewSeparator(F1, "N26");
    ExportPicture1 = NewItem(F1, "ExportPicture1", "导出图片(&I)...");
    Print1 = NewItem(F1, "Print1", "打印(&P)...");
    Print1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    N23 = NewSeparator(F1, "N23");
    N22 = NewItem(F1, "N22", "生成可执行文件(&E)");
    N24 = NewItem(F1, "N24", "生成网页(&W)...");
    N17 = NewSeparator(F1, "N17");
    N18 = NewItem(F1, "N18", "退出(&Q)");
    N18->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    N1 = NewMenu(bar, "N1", "编辑(&E)");
    // Enabled only while there is a step to undo or redo, which also keeps their
    // keys from acting when there is none.
    U1 = NewItem(N1, "U1", "撤销(&U)");
    U1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    R2 = NewItem(N1, "R2", "重做(&R)");
    R2->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    N25 = NewSeparator(N1, "N25");
    // The window's own actions hold the keys of copy, paste and delete; the items
    // only show them.
    C1 = NewItem(N1, "C1", "复制(&C)\tCtrl+C");
    N2 = NewItem(N1, "N2", "粘贴(&P)\tCtrl+V");
    N3 = NewSeparator(N1, "N3");
    D1 = NewItem(N1, "D1", "删除(&D)\tCtrl+Del");
    N4 = NewSeparator(N1, "N4");
    // Without a shortcut: Ctrl+S is Save.
    N5 = NewItem(N1, "N5", "属性(&S)");

    N6 = NewMenu(bar, "N6", "视图(&V)");
    G1 = NewCheckItem(N6, "G1", "工具栏(&G)", true);
    N15 = NewCheckItem(N6, "N15", "器件箱(&Q)", true);
    ShowAngles1 = NewCheckItem(N6, "ShowAngles1", "显示角度", false);

    R1 = NewMenu(bar, "R1", "运行(&R)");
    N20 = NewCheckItem(R1, "N20", "动态运行(&D)", false);
    N21 = NewSeparator(R1, "N21");
    S2 = NewItem(R1, "S2", "开始(&K)");
    S2->setShortcut(QKeySequence(Qt::Key_F5));
    // Esc belongs to the window, which also cancels a creation with it; the item
    // only shows the key.
    T1 = NewItem(R1, "T1", "停止(&T)\tEsc");
    P2 = NewItem(R1, "P2", "暂停(&P)");
    Z3 = NewCheckItem(R1, "Z3", "慢速(&Z)", true);

    H1 = NewMenu(bar, "H1", "帮助(&H)");
    N8 = NewItem(H1, "N8", "关于光学实验室(&A)");
    N9 = NewSeparator(H1, "N9");
    H2 = NewItem(H1, "H2", "帮助(&H)");
    H2->setShortcut(QKeySequence(Qt::Key_F1));

    N7 = NewMenu(bar, "N7", "网络(&N)");
    Z2 = NewItem(N7, "Z2", "访问软件主页(&Z)");
    N10 = NewItem(N7, "N10", "软件最新更新(&N)");
    N11 = NewSeparator(N7, "N11");
    O1 = NewItem(N7, "O1", "写信给作者(&E)");
    N19 = NewSeparator(N7, "N19");
    GetEnglishVersion1 = NewItem(N7, "GetEnglishVersion1", "Get English Version");
}

}  // namespace quarnex
