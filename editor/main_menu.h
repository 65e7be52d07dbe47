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

    QMenu* F1;           // "文件(&F)"
    QAction* N16;        // new
    QAction* O2;         // open
    QAction* S1;         // save
    QAction* A1;         // save as
    QMenu* RecentFiles;  // "最近的文件(&R)", filled by the window
    QAction* N26;
    QAction* ExportPicture1;  // the work area as a PNG or SVG file
    QAction* Print1;          // the work area and the description, printed
    QAction* N23;
    QAction* N22;  // generate an executable
    QAction* N24;  // generate a web page
    QAction* N17;
    QAction* N18;  // exit

    QMenu* N1;    // "编辑(&E)"
    QAction* U1;  // undo, Ctrl+Z
    QAction* R2;  // redo, Ctrl+Y and Ctrl+Shift+Z
    QAction* N25;
    QAction* C1;  // copy
    QAction* N2;  // paste
    QAction* N3;
    QAction* D1;  // delete
    QAction* N4;
    QAction* N5;  // "属性(&S)": no action

    QMenu* N6;             // "视图(&V)"
    QAction* G1;           // tool bar shown
    QAction* N15;          // tool box shown
    QAction* ShowAngles1;  // runs label their hits with the angles, kept in the settings
    QAction* N27;
    QMenu* Language1;  // "语言 / Language" in every language
    QActionGroup* Languages;
    QAction* Chinese1;  // "中文"
    QAction* English1;  // "English"

    QMenu* R1;     // "运行(&R)"
    QAction* N20;  // live mode, its mark mirrors the live button
    QAction* N21;
    QAction* S2;  // run, F5
    QAction* T1;  // stop, shows the window's Esc
    QAction* P2;  // pause from the pause button's state
    QAction* Z3;  // slow run, its mark mirrors the slow button

    QMenu* H1;    // "帮助(&H)"
    QAction* N8;  // about
    QAction* N9;
    QAction* H2;  // help, F1

    QMenu* N7;     // "网络(&N)"
    QAction* Z2;   // home page
    QAction* N10;  // update page
    QAction* N11;
    QAction* O1;  // mail to the author
    QAction* N19;
    QAction* GetEnglishVersion1;
};

}  // namespace quarnex
