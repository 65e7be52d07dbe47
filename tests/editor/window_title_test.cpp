// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's caption for an experiment's file name.
#include "editor/window_title.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnex {
namespace {

// The "[*]" is Qt's placeholder in a window title, shown as an asterisk while the window is marked
// modified, so it must stay in the text.
TEST(WindowTitleTest, NamesTheFileWithoutItsFolderOrUntitled) {
    struct Case {
        std::string fileName, title;
    };
    // Only the part after the last slash remains, with its spaces and extension: "work/prism"
    // gives "prism".
    for (const Case& c : {Case{"", "未命名[*] - Zorvath光学实验室 1.0"},
                          Case{"/home/teacher/光路 1.qvr", "光路 1.qvr[*] - Zorvath光学实验室 1.0"},
                          Case{"lens.qvr", "lens.qvr[*] - Zorvath光学实验室 1.0"},
                          Case{"work/prism", "prism[*] - Zorvath光学实验室 1.0"}})
        EXPECT_EQ(EditorWindowTitle(c.fileName), c.title) << c.fileName;
}

}  // namespace
}  // namespace quarnex
