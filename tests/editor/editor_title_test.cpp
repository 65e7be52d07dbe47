// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's caption and modified mark through the file commands and
// changes of the experiment, and how the editor names itself to the desktop.
#include <QFile>
#include <QGuiApplication>
#include <filesystem>

#include "editor/application_identity.h"
#include "editor_window_fixture.h"
#include "mainwindow/program_icon.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

class EditorTitleTest : public EditorWindowTest {
  protected:
    // The caption as the window shows it, the mark in place of "[*]".
    std::string Shown() {
        QString title = form_->windowTitle();
        title.replace("[*]", form_->isWindowModified() ? "*" : "");
        return title.toStdString();
    }
};

TEST_F(EditorTitleTest, MarkFollowsTheExperimentBackToItsSavedState) {
    EXPECT_EQ(Shown(), "未命名 - Zorvath光学实验室 1.0");
    AddRay();
    form_->ReDraw();
    EXPECT_EQ(Shown(), "未命名* - Zorvath光学实验室 1.0");

    host_.files.push_back(Path("光路"));
    form_->OnSaveAs();
    EXPECT_EQ(Shown(), "光路.qvr - Zorvath光学实验室 1.0");

    // A change, then the change taken back: the mark comes and goes with it.
    state().lightRays.item[0].x1 = 150;
    form_->ReDraw();
    EXPECT_EQ(Shown(), "光路.qvr* - Zorvath光学实验室 1.0");
    state().lightRays.item[0].x1 = 100;
    form_->ReDraw();
    EXPECT_EQ(Shown(), "光路.qvr - Zorvath光学实验室 1.0");

    // Deleting by the command shows the mark at once.
    state().selKind = kLightRay;
    state().lightRays.sel = 0;
    form_->OnDelete();
    EXPECT_EQ(Shown(), "光路.qvr* - Zorvath光学实验室 1.0");
    form_->OnSave();
    EXPECT_EQ(Shown(), "光路.qvr - Zorvath光学实验室 1.0");
}

TEST_F(EditorTitleTest, OpenNamesTheFileAndNewIsUntitled) {
    SaveFileWithRays(Path("two.qvr"), 2);
    form_->OpenFile(Path("two.qvr"));
    EXPECT_EQ(Shown(), "two.qvr - Zorvath光学实验室 1.0");

    // A refused file changes nothing, the caption neither.
    std::ofstream(Path("bad.qvr")) << "not an experiment\n";
    AddRay();
    form_->ReDraw();
    form_->OpenFile(Path("bad.qvr"));
    EXPECT_EQ(Shown(), "two.qvr* - Zorvath光学实验室 1.0");

    host_.answers.push_back(Answer::kNo);
    form_->OnNew();
    EXPECT_EQ(Shown(), "未命名 - Zorvath光学实验室 1.0");
}

TEST_F(EditorTitleTest, DeclinedOverwriteLeavesTheExperimentUntitled) {
    SaveFileWithRays(Path("taken.qvr"), 1);
    AddRay();
    host_.files.push_back(Path("taken.qvr"));
    host_.answers.push_back(Answer::kCancel);
    form_->OnSaveAs();
    EXPECT_EQ(Shown(), "未命名* - Zorvath光学实验室 1.0");
}

TEST_F(EditorTitleTest, WindowShowsTheProgramIcon) {
    const QImage icon = form_->windowIcon().pixmap(QSize(64, 64)).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon, ProgramIcon().pixmap(QSize(64, 64)).toImage());
    EXPECT_EQ(icon.pixelColor(32, 60).alpha(), 255);
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
}

TEST_F(EditorTitleTest, DesktopFileNameIsTheInstalledEntry) {
    NameEditorApplication();
    const QString entry = QGuiApplication::desktopFileName();
    EXPECT_EQ(entry, "org.example.zorvath_optics.opticslab");
    EXPECT_TRUE(QFile::exists(QString(QUARNEX_SOURCE_DIR "/packaging/") + entry + ".desktop"));
    EXPECT_EQ(QGuiApplication::applicationName(), "Quarnex Optics Lab");
}

}  // namespace
}  // namespace quarnex
