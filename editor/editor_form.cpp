// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "editing/popup_states.h"
#include "editor/about_form.h"
#include "editor/file_names.h"
#include "editor/help_form.h"
#include "editor/main_menu.h"
#include "editor/popup_menu.h"
#include "editor/product_picture.h"
#include "editor/tool_box.h"
#include "editor/window_title.h"
#include "editor/worth_saving.h"
#include "mainwindow/product_settings.h"
#include "mainwindow/tool_icons.h"
#include "mainwindow/work_area.h"
#include "model/experiment_file.h"
#include "platform/dialog_host.h"
#include "platform/interface_language.h"
#include "platform/interface_text.h"
#include "platform/open_link.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// Assembles the editor's main window and ties its buttons, menu items and shortcuts to shared
// handlers. Most handlers are thin and pass the work to session_, dialogs_ or the base window.
// Whether the experiment is modified is found by formatting it as text and comparing that with
// savedText_, which KeepAsSaved sets. The run mode buttons hold the state of live mode and slow
// runs, and ShowRunModes copies it to the menu's check marks. Texts are set in RetranslateUi, so
// that they can be replaced while the window is open.
constexpr char kShowAnglesKey[] = "view/showAngles";

// The language in force as HelpFileName and HelpPagePath name it.
std::string HelpLanguage() {
    // Any language in force other than Chinese gets the English help.
    return InterfaceLanguageInForce() == InterfaceLanguage::kChinese ? "zh_CN" : "en";
}

}  // namespace

// The order of the steps matters: CreateToolBar makes the undo and redo buttons that
// HistoryChanged enables, workAreaMenu must exist before BindClipboard connects to its entries,
// and RetranslateUi comes last because it uses the menus, the tool box and the help window.
EditorForm::EditorForm(QWidget* parent)
    : MainWindow(parent),
      menu_(std::make_unique<MainMenu>(menuBar())),
      widgetDialogs_(std::make_unique<WidgetDialogHost>(this)),
      dialogs_(widgetDialogs_.get()) {
    // Takes the starting experiment as saved, so that the window does not open marked as modified.
    KeepAsSaved();
    CreateToolBar();
    CreateToolBox();
    // Slow runs are on and live mode is off when the editor starts.
    slowRunButton->setChecked(true);
    liveModeButton->setChecked(false);
    ShowRunModes();

    workAreaMenu = new WorkAreaMenu(this);
    BindClipboard();
    BindNudgeKeys();
    connect(workAreaMenu->propertiesEntry, &QAction::triggered, this,
            &EditorForm::PropertiesCommand);
    aboutDialog_ = new EditorAboutDialog(this);
    helpWindow_ = new HelpWindow(this);
    connect(helpWindow_, &HelpWindow::linkClicked, this,
            [this](const QUrl& address) { OpenLink(*dialogs_, address.toString().toStdString()); });
    BindMenu();
    HistoryChanged();
    const QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    // A missing key reads as false, so the labels are off until the user turns them on. setChecked
    // does not emit triggered, so OnShowAngles does not run and SetAngleLabels has to be called
    // here.
    menu_->showAnglesItem->setChecked(settings.value(kShowAnglesKey, false).toBool());
    SetAngleLabels(menu_->showAnglesItem->isChecked());
    ShowRecentFiles();
    setAcceptDrops(true);
    // The qualified name calls this class's version outright, which is also what a virtual call
    // inside this constructor would reach.
    EditorForm::RetranslateUi();
}

// Defined here rather than in the header because unique_ptr needs the complete types of what it
// deletes.
EditorForm::~EditorForm() = default;

// Creates the buttons, places them in groups between separators and connects them.
// propertiesButton is placed and connected but not created here, so it must exist beforehand.
void EditorForm::CreateToolBar() {
    newButton = NewSpeedButton(this, "newButton", ToolPicture::kNew, false);
    openButton = NewSpeedButton(this, "openButton", ToolPicture::kOpen, false);
    saveButton = NewSpeedButton(this, "saveButton", ToolPicture::kSave, false);
    copyButton = NewSpeedButton(this, "copyButton", ToolPicture::kCopy, false);
    pasteButton = NewSpeedButton(this, "pasteButton", ToolPicture::kPaste, false);
    deleteButton = NewSpeedButton(this, "deleteButton", ToolPicture::kDelete, false);
    undoButton = NewSpeedButton(this, "undoButton", ToolPicture::kUndo, false);
    redoButton = NewSpeedButton(this, "redoButton", ToolPicture::kRedo, false);
    homePageButton = NewSpeedButton(this, "homePageButton", ToolPicture::kHomePage, false);
    mailButton = NewSpeedButton(this, "mailButton", ToolPicture::kMail, false);
    helpButton = NewSpeedButton(this, "helpButton", ToolPicture::kHelp, false);
    hiddenButton = NewSpeedButton(this, "hiddenButton", ToolPicture::kHelp, false);

    for (QToolButton* b : {newButton, openButton, saveButton}) toolBar->addWidget(b);
    toolBar->addSeparator();
    for (QToolButton* b : {undoButton, redoButton}) toolBar->addWidget(b);
    toolBar->addSeparator();
    for (QToolButton* b : {copyButton, pasteButton, deleteButton, propertiesButton})
        toolBar->addWidget(b);
    toolBar->addSeparator();
    AddRunButtons(toolBar);
    toolBar->addSeparator();
    for (QToolButton* b : {homePageButton, mailButton, helpButton}) toolBar->addWidget(b);
    // addWidget returns the action that stands for the button in the tool bar. Visibility has to
    // be set on that action, as the tool bar's layout follows it and not the widget.
    toolBar->addWidget(hiddenButton)->setVisible(false);

    // The copy, paste and delete buttons are left out here because BindClipboard connects them
    // together with their menu entries and keys.
    connect(newButton, &QToolButton::clicked, this, &EditorForm::OnNew);
    connect(openButton, &QToolButton::clicked, this, &EditorForm::OnOpen);
    connect(saveButton, &QToolButton::clicked, this, &EditorForm::OnSave);
    connect(undoButton, &QToolButton::clicked, this, &EditorForm::OnUndo);
    connect(redoButton, &QToolButton::clicked, this, &EditorForm::OnRedo);
    connect(propertiesButton, &QToolButton::clicked, this, &EditorForm::OnProperties);
    connect(homePageButton, &QToolButton::clicked, this, &EditorForm::OnHomePage);
    connect(mailButton, &QToolButton::clicked, this, &EditorForm::OnMailAuthor);
    connect(helpButton, &QToolButton::clicked, this, &EditorForm::OnHelp);
}

// Handlers hang on triggered, which is emitted when the user picks an item but not by setChecked.
// ShowRunModes and RetranslateUi can therefore move check marks without setting off a command.
void EditorForm::BindMenu() {
    const MainMenu& m = *menu_;
    auto bind = [this](QAction* item, void (EditorForm::*handler)()) {
        connect(item, &QAction::triggered, this, handler);
    };
    bind(m.newItem, &EditorForm::OnNew);
    bind(m.openItem, &EditorForm::OnOpen);
    bind(m.saveItem, &EditorForm::OnSave);
    bind(m.saveAsItem, &EditorForm::OnSaveAs);
    bind(m.exportPictureItem, &EditorForm::OnExportPicture);
    bind(m.printItem, &EditorForm::OnPrint);
    bind(m.generateProgramItem, &EditorForm::OnGenerateProgram);
    bind(m.generatePageItem, &EditorForm::OnGeneratePage);
    bind(m.exitItem, &EditorForm::OnExit);
    bind(m.undoItem, &EditorForm::OnUndo);
    bind(m.redoItem, &EditorForm::OnRedo);
    connect(m.editMenu, &QMenu::aboutToShow, this, &EditorForm::OnEditMenuOpening);
    bind(m.copyItem, &EditorForm::OnCopy);
    bind(m.pasteItem, &EditorForm::OnPaste);
    bind(m.deleteItem, &EditorForm::OnDelete);
    bind(m.toolBarItem, &EditorForm::OnToolBarToggled);
    bind(m.toolBoxItem, &EditorForm::OnToolBoxToggled);
    bind(m.showAnglesItem, &EditorForm::OnShowAngles);
    bind(m.liveModeItem, &EditorForm::OnLiveModeItem);
    bind(m.runItem, &EditorForm::OnRun);
    bind(m.stopItem, &EditorForm::OnStop);
    bind(m.pauseItem, &EditorForm::OnPause);
    bind(m.slowRunItem, &EditorForm::OnSlowRunItem);
    bind(m.aboutItem, &EditorForm::OnAbout);
    bind(m.helpItem, &EditorForm::OnHelp);
    bind(m.homePageItem, &EditorForm::OnHomePage);
    bind(m.updatesItem, &EditorForm::OnUpdates);
    bind(m.mailItem, &EditorForm::OnMailAuthor);
    bind(m.englishVersionItem, &EditorForm::OnEnglishVersion);
    // The language items need an argument, which the handlers that bind accepts do not take.
    connect(m.chineseItem, &QAction::triggered, this,
            [this] { ChooseLanguage(InterfaceLanguage::kChinese); });
    connect(m.englishItem, &QAction::triggered, this,
            [this] { ChooseLanguage(InterfaceLanguage::kEnglish); });

    EscapeAction = new QAction(this);
    EscapeAction->setObjectName("EscapeAction");
    EscapeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(EscapeAction, &QAction::triggered, this, &EditorForm::OnEscape);
    // Added to the window itself, since no menu or tool bar carries this action and its shortcut
    // would otherwise not work.
    addAction(EscapeAction);
}

// Esc stops a run or cancels the creation under way, and drops a tool kept armed.
void EditorForm::OnEscape() {
    session_->Escape();
    session_->DropTool();
    ShowArmedTool();
}

void EditorForm::OnFirstShow() {
    MainWindow::OnFirstShow();
    // The first showing sets the scale and the pace: no change of the user's.
    KeepAsSaved();
    // Kept from the first showing, so that a later change of the current folder does not alter
    // where the generate commands look for the player and the page template.
    startDir = QFile::encodeName(QDir::currentPath()).toStdString();
}

void EditorForm::RetranslateUi() {
    MainWindow::RetranslateUi();
    menu_->Retranslate();
    workAreaMenu->Retranslate();
    toolBox->RetranslateUi();
    newButton->setToolTip(tr("新建"));
    openButton->setToolTip(tr("打开"));
    saveButton->setToolTip(tr("保存"));
    copyButton->setToolTip(tr("复制"));
    pasteButton->setToolTip(tr("粘贴"));
    deleteButton->setToolTip(tr("删除"));
    undoButton->setToolTip(tr("撤销"));
    redoButton->setToolTip(tr("重做"));
    homePageButton->setToolTip(tr("访问软件主页"));
    mailButton->setToolTip(tr("写信给作者"));
    helpButton->setToolTip(tr("帮助"));
    // The two items are exclusive: checking one clears the other.
    (InterfaceLanguageInForce() == InterfaceLanguage::kChinese ? menu_->chineseItem
                                                               : menu_->englishItem)
        ->setChecked(true);
    ShowTitle();
    // An open help page is swapped for the one in the new language; when none is found, the old
    // page stays.
    if (helpWindow_->isVisible()) {
        const QString page = HelpPage();
        if (!page.isEmpty()) helpWindow_->SetPage(page);
    }
}

// Every open window is retranslated when the translators change.
void EditorForm::ChooseLanguage(InterfaceLanguage language) {
    InstallInterfaceLanguage(*QCoreApplication::instance(), language);
    QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    RememberInterfaceLanguage(settings, language);
}

void EditorForm::changeEvent(QEvent* event) {
    MainWindow::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation; the second
    // test keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivated();
}

// The window is activated again after every dialog and message box; the picture
// greets the user once instead of covering the experiment each time, and never
// covers an experiment opened before the window first became active.
void EditorForm::OnActivated() {
    if (activated_) return;
    // Set before the experiment is looked at, so an experiment present at the first activation
    // uses up the greeting for good.
    activated_ = true;
    if (WorthSavingBeforeReplacing(*st_)) return;
    // With the work area 800 wide, the picture's left edge lies at 800 / 2 - 240 = 160.
    canvas_->DrawPicture(kWorkAreaWidth / 2 - 240, 100, ProductPicture());
    workArea->update();
}

// Call it once the experiment matches its file or a fresh start. The text stored here is the one
// ShowTitle compares with next, so the modified mark goes out.
void EditorForm::KeepAsSaved() {
    savedText_ = FormatExperiment(*st_);
    ShowTitle();
}

// The mark follows the content, not a flag set by edits: a change that is taken back, so that the
// experiment formats to the same text again, clears it.
void EditorForm::ShowTitle() {
    setWindowTitle(QFile::decodeName(EditorWindowTitle(st_->fileName).c_str()));
    setWindowModified(FormatExperiment(*st_) != savedText_);
}

// A run draws many times without changing the experiment, and a drag repaints on
// every pointer move in live mode: the caption, which formats the whole experiment
// (over half a millisecond for full tables), follows at the release.
void EditorForm::PictureRedrawn() {
    if (!RunInProgress() && st_->dragMode == kDragNone) ShowTitle();
}

void EditorForm::OnProperties() {
    PropertiesCommand();
}

// The menu is prepared from the current state before it appears. The stored mouse position is
// relative to the work area, while popup expects screen coordinates.
void EditorForm::OpenPopupMenu() {
    workAreaMenu->Prepare(*st_);
    workAreaMenu->popup(workArea->mapToGlobal(QPoint(st_->mouseX, st_->mouseY)));
}

// Runs each time the Edit menu is about to open, so its items need not follow every change of the
// selection or the clipboard.
void EditorForm::OnEditMenuOpening() {
    const PopupStates states = EditMenuStatesOf(*st_);
    menu_->copyItem->setEnabled(states.copy);
    menu_->pasteItem->setEnabled(states.paste);
    menu_->deleteItem->setEnabled(states.remove);
}

void EditorForm::OnUndo() {
    session_->Undo();
}

void EditorForm::OnRedo() {
    session_->Redo();
}

// Menu items and buttons are set from the same two answers, so they cannot disagree.
void EditorForm::HistoryChanged() {
    const bool undo = session_->CanUndo(), redo = session_->CanRedo();
    menu_->undoItem->setEnabled(undo);
    menu_->redoItem->setEnabled(redo);
    undoButton->setEnabled(undo);
    redoButton->setEnabled(redo);
}

// The item has already changed its check mark when triggered arrives, so the mark is the
// visibility wanted.
void EditorForm::OnToolBarToggled() {
    toolBar->setVisible(menu_->toolBarItem->isChecked());
}

void EditorForm::OnToolBoxToggled() {
    toolBox->setVisible(menu_->toolBoxItem->isChecked());
}

// The choice holds from the next run on; in live mode the light is traced again
// at once.
void EditorForm::OnShowAngles() {
    const bool on = menu_->showAnglesItem->isChecked();
    SetAngleLabels(on);
    QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    settings.setValue(kShowAnglesKey, on);
    // Outside live mode, or while a run is under way, only the setting changes and the picture is
    // left alone here.
    if (LiveModeOn() && !RunInProgress()) {
        ReDraw();
        RunIfLive();
    }
}

// The menu has already moved the check mark when these run: it tells the new state.
void EditorForm::OnLiveModeItem() {
    const bool on = menu_->liveModeItem->isChecked();
    if (on) slowRunButton->setChecked(false);
    liveModeButton->setChecked(on);
    ShowRunModes();
}

void EditorForm::OnSlowRunItem() {
    const bool on = menu_->slowRunItem->isChecked();
    slowRunButton->setChecked(on);
    // Only switching slow runs on touches live mode; switching them off leaves it as it is.
    if (on) liveModeButton->setChecked(false);
    ShowRunModes();
}

void EditorForm::RunModesChanged() {
    ShowRunModes();
}

// Copies in one direction, from the buttons to the menu, so change a button first and call this
// afterwards.
void EditorForm::ShowRunModes() {
    menu_->liveModeItem->setChecked(liveModeButton->isChecked());
    menu_->slowRunItem->setChecked(slowRunButton->isChecked());
}

// One dialog, made in the constructor, is reused; exec returns when the user closes it.
void EditorForm::OnAbout() {
    aboutDialog_->exec();
}

// The page is looked for at every command, so that a page installed meanwhile is
// found: the build tree's copy beside the program, else the data folders' one. Empty
// when there is none.
QString EditorForm::HelpPage() const {
    // The folders keep Qt's order, from the highest priority to the lowest, and are turned into
    // the file system's bytes that HelpPagePath takes.
    std::vector<std::string> dataFolders;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dataFolders.push_back(QFile::encodeName(folder).toStdString());
    const std::optional<std::string> page =
        HelpPagePath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                     dataFolders, HelpLanguage());
    return page ? QFile::decodeName(page->c_str()) : QString();
}

// A missing page is reported under the file name that belongs to the language in force, and the
// help window is not opened.
void EditorForm::OnHelp() {
    const QString page = HelpPage();
    if (page.isEmpty()) {
        dialogs_->Message(
            FillIn(tr("找不到帮助文件 %1").toStdString(), {HelpFileName(HelpLanguage())}));
        return;
    }
    helpWindow_->ShowPage(page);
}

void EditorForm::OnHomePage() {
    OpenLink(*dialogs_, product::kHomePage);
}

void EditorForm::OnUpdates() {
    OpenLink(*dialogs_, product::kUpdatePage);
}

// The mailto: prefix makes the address a link, so mail takes the same way through OpenLink as the
// web pages.
void EditorForm::OnMailAuthor() {
    OpenLink(*dialogs_, std::string("mailto:") + product::kDevelopersMail);
}

void EditorForm::OnEnglishVersion() {
    OpenLink(*dialogs_, product::kEnglishPage);
}

}  // namespace quarnex
