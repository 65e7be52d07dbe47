// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's main window.
#pragma once

#include <memory>
#include <string>

#include "mainwindow/main_window.h"
#include "qt/interface_language.h"

class QAction;
class QToolButton;

namespace quarnex {

class DialogHost;
class EditorAboutDialog;
class HelpWindow;
class ToolBox;
class WorkAreaMenu;
struct MainMenu;

// The caption of the print and export dialogs' check box.
inline constexpr char kWhiteBackground[] = QT_TRANSLATE_NOOP("quarnex::EditorWindow", "白色背景");

class EditorWindow : public MainWindow {
    Q_OBJECT
  public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Messages, questions and file dialogs go to `host` from now on (the caller
    // keeps it alive); the window's own boxes and dialogs are used until then.
    void SetDialogHost(DialogHost* host) { dialogs_ = host; }

    // Reads `fileName` as Open does once its dialog has chosen it: a refused file
    // is reported and changes nothing. Also used for the file named at start.
    void OpenFile(const std::string& fileName);

    // The working directory when the window was first shown.
    const std::string& StartDir() const { return startDir; }

    // File menu and tool bar.
    void OnNew();              // new
    void OnOpen();             // open
    void OnSave();             // save
    void OnSaveAs();           // save as
    void OnExportPicture();    // the work area as shown, as a PNG or SVG file
    void OnPrint();            // the work area and the description, printed
    void OnGenerateProgram();  // generate an executable
    void OnGeneratePage();     // generate a web page
    void OnExit();             // exit
    // The properties command, from the tool bar and the work area's menu.
    void OnProperties();
    // Edit commands, from the Edit menu, the work area's menu, the tool bar and the
    // keys of copyAction, pasteAction and deleteAction.
    void OnCopy();    // copy the selected element
    void OnPaste();   // paste at the last pointer position over the work area
    void OnDelete();  // delete the selected element
    // Undo and redo, from the Edit menu, their keys and the tool bar.
    void OnUndo();
    void OnRedo();
    // The Edit menu opens: copy and delete with a selection, paste with a filled
    // clipboard.
    void OnEditMenuOpening();
    // View menu: show or hide the tool bar and the tool box.
    void OnToolBarToggled();
    void OnToolBoxToggled();
    // View menu: runs label every hit with its angles; the choice is kept.
    void OnShowAngles();
    // Run menu items that switch run modes.
    void OnLiveModeItem();  // live mode
    void OnSlowRunItem();   // slow run
    // Help menu, help button and the network links.
    void OnAbout();       // about
    void OnHelp();        // the help window, also on F1
    void OnHomePage();    // home page
    void OnUpdates();     // update page
    void OnMailAuthor();  // mail to the author
    void OnEnglishVersion();
    // View menu, "语言 / Language": puts the language in force in every window at
    // once and keeps it for the next start.
    void ChooseLanguage(InterfaceLanguage language);

  protected:
    void OnFirstShow() override;
    // The window became the active one: the product picture the first time.
    void OnActivated();
    bool ConfirmClose() override;
    void RunModesChanged() override;
    void OpenPopupMenu() override;
    bool DoubleClickOpensProperties() const override { return true; }
    // The armed tool's button down, the pointer tool's once the tool is used up.
    void ShowArmedTool() override;
    void PictureRedrawn() override;
    // Also marks the language in force and turns an open help window to its page.
    void RetranslateUi() override;
    void changeEvent(QEvent* event) override;
    // Undo and redo enabled only while there is a step to undo or redo.
    void HistoryChanged() override;
    // A .qvr file dropped on the window opens as Open opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    std::unique_ptr<MainMenu> menu_;
    WorkAreaMenu* workAreaMenu;
    EditorAboutDialog* aboutDialog_;
    HelpWindow* helpWindow_;
    QToolButton* newButton;
    QToolButton* openButton;
    QToolButton* saveButton;
    QToolButton* copyButton;
    QToolButton* pasteButton;
    QToolButton* deleteButton;
    QToolButton* undoButton;  // undo
    QToolButton* redoButton;  // redo
    QToolButton* homePageButton;
    QToolButton* mailButton;
    QToolButton* helpButton;
    QToolButton* hiddenButton;
    ToolBox* toolBox;
    QAction* copyAction;    // Ctrl+C
    QAction* pasteAction;   // Ctrl+V
    QAction* deleteAction;  // Ctrl+Del and Del
    QAction* EscapeAction;  // Esc: stops a run or cancels a creation

  private:
    void CreateToolBar();
    // The tool box below the tool bar; its clicks arm a creation tool.
    void CreateToolBox();
    void OnToolChosen(int kind);
    // Copy, paste and delete bound to their buttons, menu entries and keys.
    void BindClipboard();
    // The arrow keys, with and without Shift (see NudgeSelection).
    void BindNudgeKeys();
    void BindMenu();
    // The help page of the language in force, where the help command looks for it.
    QString HelpPage() const;
    // Esc: stops the run in progress, else cancels the creation under way or the
    // armed tool.
    void OnEscape();
    // The save question when the experiment differs from the one last saved or
    // opened: true when the command may go on (nothing to save, No, or Yes and the
    // experiment was saved).
    bool SaveQuestionAllows();
    // Save and Save As; true when the file was written.
    bool Save();
    bool SaveAs();
    bool WriteFile();
    // Whether a file chosen for writing may be written: a new one, or an existing
    // one that the user agrees to overwrite.
    bool MayWrite(const std::string& path);
    // Whether the work area shows more than the repainted scene: the light of a run.
    bool LightShown();
    // The check marks of "动态运行(&D)" and "慢速(&Z)" follow the two buttons.
    void ShowRunModes();
    // The caption names the file and marks an experiment that differs from the
    // one last saved or opened (or the empty one after New).
    void ShowTitle();
    // The experiment as it is now counts as saved.
    void KeepAsSaved();
    // Whether the experiment differs from the one last saved, opened or started.
    bool Modified() const;
    // "最近的文件": the submenu from the settings, adding a file opened or saved,
    // and opening one of them as Open does, or saying that it is gone.
    void ShowRecentFiles();
    void RememberFile(const std::string& path);
    void OpenRecent(const std::string& path);
    // Open without its dialog, for a file chosen elsewhere: the save question
    // first, as Open asks it.
    void OpenAfterSaveQuestion(const std::string& path);

    std::unique_ptr<DialogHost> widgetDialogs_;
    DialogHost* dialogs_;
    std::string startDir;
    // The file text of the experiment last saved, opened or started.
    std::string savedText_;
    bool activated_ = false;
    // "白色背景" of the print and export dialogs, kept while the editor runs.
    bool printOnWhite_ = true;
    bool exportOnWhite_ = false;
    // The export's PNG size: 0 the work area's pixels, 1 twice and 2 four times as
    // large, smoothed.
    int exportPngSize_ = 0;
};

}  // namespace quarnex
