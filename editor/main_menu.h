// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's main menu: every menu, item and separator with its caption and
// shortcut, named as the handlers refer to them. The window binds the commands.
#pragma once

#include "editor/menu_items.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace quarnex {

struct MainMenu {
    explicit MainMenu(QMenuBar* bar);

    // Every caption in the interface's language; the language items keep theirs,
    // which name each language in its own words.
    void Retranslate() const { captions.Retranslate(); }

    MenuCaptions captions{"quarnex::MainMenu"};

    QMenu* fileMenu;         // "文件(&F)"
    QAction* newItem;        // new
    QAction* openItem;       // open
    QAction* saveItem;       // save
    QAction* saveAsItem;     // save as
    QMenu* recentFilesMenu;  // "最近的文件(&R)", filled by the window
    QAction* recentFilesSeparator;
    QAction* exportPictureItem;  // the work area as a PNG or SVG file
    QAction* printItem;          // the work area and the description, printed
    QAction* exportSeparator;
    QAction* generateProgramItem;  // generate an executable
    QAction* generatePageItem;     // generate a web page
    QAction* exitSeparator;
    QAction* exitItem;  // exit

    QMenu* editMenu;    // "编辑(&E)"
    QAction* undoItem;  // undo, Ctrl+Z
    QAction* redoItem;  // redo, Ctrl+Y and Ctrl+Shift+Z
    QAction* undoSeparator;
    QAction* copyItem;   // copy
    QAction* pasteItem;  // paste
    QAction* pasteSeparator;
    QAction* deleteItem;  // delete
    QAction* deleteSeparator;
    QAction* propertiesItem;  // "属性(&S)": no action

    QMenu* viewMenu;          // "视图(&V)"
    QAction* toolBarItem;     // tool bar shown
    QAction* toolBoxItem;     // tool box shown
    QAction* showAnglesItem;  // runs label their hits with the angles, kept in the settings
    QAction* languageSeparator;
    QMenu* languageMenu;  // "语言 / Language" in every language
    QActionGroup* Languages;
    QAction* chineseItem;  // "中文"
    QAction* englishItem;  // "English"

    QMenu* runMenu;         // "运行(&R)"
    QAction* liveModeItem;  // live mode, its mark mirrors the live button
    QAction* liveModeSeparator;
    QAction* runItem;      // run, F5
    QAction* stopItem;     // stop, shows the window's Esc
    QAction* pauseItem;    // pause from the pause button's state
    QAction* slowRunItem;  // slow run, its mark mirrors the slow button

    QMenu* helpMenu;     // "帮助(&H)"
    QAction* aboutItem;  // about
    QAction* aboutSeparator;
    QAction* helpItem;  // help, F1

    QMenu* networkMenu;     // "网络(&N)"
    QAction* homePageItem;  // home page
    QAction* updatesItem;   // update page
    QAction* linksSeparator;
    QAction* mailItem;  // mail to the author
    QAction* mailSeparator;
    QAction* englishVersionItem;
};

}  // namespace quarnex
