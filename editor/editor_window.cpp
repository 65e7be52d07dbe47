// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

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
#include "editor/about_dialog.h"
#include "editor/help_window.h"
#include "editor/main_menu.h"
#include "editor/popup_menu.h"
#include "editor/product_picture.h"
#include "editor/tool_box.h"
#include "editor/window_title.h"
#include "exporting/file_names.h"
#include "mainwindow/tool_icons.h"
#include "mainwindow/work_area.h"
#include "model/experiment_file.h"
#include "platform/interface_text.h"
#include "product/product_settings.h"
#include "qt/dialog_host.h"
#include "qt/interface_language.h"
#include "qt/open_link.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// Builds the editor's main window and routes its commands. The constructor creates the tool bar,
// tool box and menus and connects them to handlers, which mostly pass the work to session_, the
// base window or the current dialog host. The experiment lives in st_; comparing its file text
// with savedText_ tells whether it was modified, and the caption follows from that. The two run
// mode buttons hold the run modes and the menu's check marks are copied from them. Tool tips,
// check marks of the language and the caption are set in RetranslateUi, which therefore needs all
// those widgets to exist.
constexpr char kShowAnglesKey[] = "view/showAngles";

// The language in force as HelpFileName and HelpPagePath name it.
std::string HelpLanguage() {
    // Any language in force other than Chinese gets the English page.
    return InterfaceLanguageInForce() == InterfaceLanguage::kChinese ? "zh_CN" : "en";
}

}  // namespace

// Members are initialised in the order of their declaration, so widgetDialogs_ has to stay
// declared before dialogs_, which only borrows the host it owns.
EditorWindow::EditorWindow(QWidget* parent)
    : MainWindow(parent),
      menu_(std::make_unique<MainMenu>(menuBar())),
      widgetDialogs_(std::make_unique<WidgetDialogHost>(this)),
      dialogs_(widgetDialogs_.get()) {
    // Gives savedText_ the starting experiment's text before a later step, such as ShowTitle in
    // RetranslateUi, asks Modified().
    KeepAsSaved();
    CreateToolBar();
    // Comes after the tool bar: the tool box adds a tool bar break, which puts it on a row below.
    CreateToolBox();
    // Slow runs are on and live mode is off when the editor starts.
    slowRunButton->setChecked(true);
    liveModeButton->setChecked(false);
    ShowRunModes();

    workAreaMenu = new WorkAreaMenu(this);
    BindClipboard();
    BindNudgeKeys();
    connect(workAreaMenu->propertiesEntry, &QAction::triggered, this,
            &EditorWindow::PropertiesCommand);
    aboutDialog_ = new EditorAboutDialog(this);
    helpWindow_ = new HelpWindow(this);
    // The lambda captures the window and reads dialogs_ at each click, so a host set later by
    // SetDialogHost is used here too.
    connect(helpWindow_, &HelpWindow::linkClicked, this,
            [this](const QUrl& address) { OpenLink(*dialogs_, address.toString().toStdString()); });
    BindMenu();
    // The view's commands of the window, before the language list.
    QMenu* view = menu_->viewMenu;
    // Every insertion goes directly before the language separator, so the entries appear in the
    // order they are inserted: this separator, the zoom commands, the next separator, then the
    // drawing options.
    view->insertSeparator(menu_->languageSeparator)->setObjectName("zoomSeparator");
    for (QAction* a : {viewActions.fullScreen, viewActions.fit, viewActions.actualSize,
                       viewActions.zoomIn, viewActions.zoomOut})
        view->insertAction(menu_->languageSeparator, a);
    view->insertSeparator(menu_->languageSeparator)->setObjectName("smoothSeparator");
    for (QAction* a : {viewActions.smooth, viewActions.bold, viewActions.grid, viewActions.snap})
        view->insertAction(menu_->languageSeparator, a);
    HistoryChanged();
    const QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    // setChecked does not emit triggered, so OnShowAngles does not run and the stored choice has
    // to be passed to SetAngleLabels by hand. Without a stored value the labels are off.
    menu_->showAnglesItem->setChecked(settings.value(kShowAnglesKey, false).toBool());
    SetAngleLabels(menu_->showAnglesItem->isChecked());
    ShowRecentFiles();
    setAcceptDrops(true);
    // Last, because it touches the buttons, both menus, the tool box and the help window. A
    // virtual call in a constructor would not reach a subclass; the qualified name makes that
    // plain.
    EditorWindow::RetranslateUi();
}

// Defined here, where MainMenu is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
EditorWindow::~EditorWindow() = default;

// Creates the buttons first and places them afterwards, so the order on the bar is set by the
// addWidget calls alone. Copy, paste and delete get their place here but no connection;
// BindClipboard is the step for those.
void EditorWindow::CreateToolBar() {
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
    // A tool bar shows and hides its widgets through the action addWidget returns; hiding the
    // button itself would not last.
    toolBar->addWidget(hiddenButton)->setVisible(false);

    connect(newButton, &QToolButton::clicked, this, &EditorWindow::OnNew);
    connect(openButton, &QToolButton::clicked, this, &EditorWindow::OnOpen);
    connect(saveButton, &QToolButton::clicked, this, &EditorWindow::OnSave);
    connect(undoButton, &QToolButton::clicked, this, &EditorWindow::OnUndo);
    connect(redoButton, &QToolButton::clicked, this, &EditorWindow::OnRedo);
    connect(propertiesButton, &QToolButton::clicked, this, &EditorWindow::OnProperties);
    connect(homePageButton, &QToolButton::clicked, this, &EditorWindow::OnHomePage);
    connect(mailButton, &QToolButton::clicked, this, &EditorWindow::OnMailAuthor);
    connect(helpButton, &QToolButton::clicked, this, &EditorWindow::OnHelp);
}

void EditorWindow::BindMenu() {
    const MainMenu& m = *menu_;
    // The handlers take no argument, so the checked state that triggered carries is dropped and
    // the toggling handlers ask their item instead. The language entries need an argument and are
    // connected with lambdas.
    auto bind = [this](QAction* item, void (EditorWindow::*handler)()) {
        connect(item, &QAction::triggered, this, handler);
    };
    bind(m.newItem, &EditorWindow::OnNew);
    bind(m.openItem, &EditorWindow::OnOpen);
    bind(m.saveItem, &EditorWindow::OnSave);
    bind(m.saveAsItem, &EditorWindow::OnSaveAs);
    bind(m.exportPictureItem, &EditorWindow::OnExportPicture);
    bind(m.printItem, &EditorWindow::OnPrint);
    bind(m.generateProgramItem, &EditorWindow::OnGenerateProgram);
    bind(m.generatePageItem, &EditorWindow::OnGeneratePage);
    bind(m.exitItem, &EditorWindow::OnExit);
    bind(m.undoItem, &EditorWindow::OnUndo);
    bind(m.redoItem, &EditorWindow::OnRedo);
    // The entries' states are worked out when the menu opens, so nothing has to update them at
    // each change of the selection or the clipboard.
    connect(m.editMenu, &QMenu::aboutToShow, this, &EditorWindow::OnEditMenuOpening);
    bind(m.copyItem, &EditorWindow::OnCopy);
    bind(m.pasteItem, &EditorWindow::OnPaste);
    bind(m.deleteItem, &EditorWindow::OnDelete);
    bind(m.toolBarItem, &EditorWindow::OnToolBarToggled);
    bind(m.toolBoxItem, &EditorWindow::OnToolBoxToggled);
    bind(m.showAnglesItem, &EditorWindow::OnShowAngles);
    bind(m.liveModeItem, &EditorWindow::OnLiveModeItem);
    bind(m.runItem, &EditorWindow::OnRun);
    bind(m.stopItem, &EditorWindow::OnStop);
    bind(m.pauseItem, &EditorWindow::OnPause);
    bind(m.slowRunItem, &EditorWindow::OnSlowRunItem);
    bind(m.aboutItem, &EditorWindow::OnAbout);
    bind(m.helpItem, &EditorWindow::OnHelp);
    bind(m.homePageItem, &EditorWindow::OnHomePage);
    bind(m.updatesItem, &EditorWindow::OnUpdates);
    bind(m.mailItem, &EditorWindow::OnMailAuthor);
    bind(m.englishVersionItem, &EditorWindow::OnEnglishVersion);
    connect(m.chineseItem, &QAction::triggered, this,
            [this] { ChooseLanguage(InterfaceLanguage::kChinese); });
    connect(m.englishItem, &QAction::triggered, this,
            [this] { ChooseLanguage(InterfaceLanguage::kEnglish); });

    EscapeAction = new QAction(this);
    EscapeAction->setObjectName("EscapeAction");
    EscapeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(EscapeAction, &QAction::triggered, this, &EditorWindow::OnEscape);
    // A shortcut works only once its action belongs to a widget; this one is in no menu, so the
    // window takes it.
    addAction(EscapeAction);
}

// Esc leaves full screen; else it stops a run or cancels the creation under way, and
// drops a tool kept armed.
void EditorWindow::OnEscape() {
    // Leaving full screen uses up the key press: a run goes on, and a second Esc is needed to stop
    // it.
    if (InFullScreen()) {
        ToggleFullScreen();
        return;
    }
    session_->Escape();
    session_->DropTool();
    // Comes after DropTool, since it shows whatever st_->armedTool holds by then.
    ShowArmedTool();
}

void EditorWindow::OnFirstShow() {
    MainWindow::OnFirstShow();
    // The first showing sets the scale and the pace: no change of the user's.
    KeepAsSaved();
    startDir = QFile::encodeName(QDir::currentPath()).toStdString();
}

void EditorWindow::RetranslateUi() {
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
    const bool chinese = InterfaceLanguageInForce() == InterfaceLanguage::kChinese;
    (chinese ? menu_->chineseItem : menu_->englishItem)->setChecked(true);
    // The English page is offered where the interface is not English already.
    menu_->mailSeparator->setVisible(chinese);
    menu_->englishVersionItem->setVisible(chinese);
    ShowTitle();
    // A closed help window is left alone, as OnHelp looks up the page anew. An open one keeps its
    // old page when the new language has none.
    if (helpWindow_->isVisible()) {
        const QString page = HelpPage();
        if (!page.isEmpty()) helpWindow_->SetPage(page);
    }
}

// Every open window is retranslated when the translators change.
void EditorWindow::ChooseLanguage(InterfaceLanguage language) {
    InstallInterfaceLanguage(*QCoreApplication::instance(), language);
    QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    RememberInterfaceLanguage(settings, language);
}

void EditorWindow::changeEvent(QEvent* event) {
    MainWindow::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation; only the
    // gain counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivated();
}

// The window is activated again after every dialog and message box; the picture
// greets the user once instead of covering the experiment each time, and never
// covers an experiment opened before the window first became active.
void EditorWindow::OnActivated() {
    if (activated_) return;
    // Set before the next test, so the first activation uses up the greeting even when no picture
    // is drawn. A window first activated with an opened file does not show it later, after New for
    // instance.
    activated_ = true;
    if (!st_->fileName.empty() || Modified()) return;
    // The left edge lies 240 to the left of the work area's middle: a width of 1000 would give 500
    // - 240 = 260. The update call then schedules the repaint that brings it to the screen.
    canvas_->DrawPicture(kWorkAreaWidth / 2 - 240, 100, ProductPicture());
    workArea->update();
}

// Takes the snapshot before ShowTitle, which compares against it and so clears the modified mark.
void EditorWindow::KeepAsSaved() {
    savedText_ = FormatExperiment(*st_);
    ShowTitle();
}

// Compares whole file texts instead of keeping a flag, so undoing back to the saved state counts
// as unmodified again. Each call formats the entire experiment, which makes it too costly for
// every repaint.
bool EditorWindow::Modified() const {
    return FormatExperiment(*st_) != savedText_;
}

void EditorWindow::ShowTitle() {
    // Qt shows the modified state where the title holds "[*]", so the title is set first.
    setWindowTitle(QFile::decodeName(EditorWindowTitle(st_->fileName).c_str()));
    setWindowModified(Modified());
}

// A run draws many times without changing the experiment, and a drag repaints on
// every pointer move in live mode: the caption, which formats the whole experiment
// (over half a millisecond for full tables), follows at the release.
void EditorWindow::PictureRedrawn() {
    if (!RunInProgress() && st_->dragMode == kDragNone) ShowTitle();
}

void EditorWindow::OnProperties() {
    PropertiesCommand();
}

void EditorWindow::OpenPopupMenu() {
    // Prepared before it is shown, so that the entries match the present state.
    workAreaMenu->Prepare(*st_);
    // mouseX and mouseY count from the work area's corner, while popup wants screen positions:
    // with the corner at (100, 80), a pointer at (30, 20) opens the menu at (130, 100).
    workAreaMenu->popup(workArea->mapToGlobal(QPoint(st_->mouseX, st_->mouseY)));
}

void EditorWindow::OnEditMenuOpening() {
    const PopupStates states = EditMenuStatesOf(*st_);
    menu_->copyItem->setEnabled(states.copy);
    menu_->pasteItem->setEnabled(states.paste);
    menu_->deleteItem->setEnabled(states.remove);
}

// Only changes the experiment; enabling the buttons and entries is left to HistoryChanged.
void EditorWindow::OnUndo() {
    session_->Undo();
}

void EditorWindow::OnRedo() {
    session_->Redo();
}

void EditorWindow::HistoryChanged() {
    // Asked once for each direction, so that the menu entry and the tool button cannot disagree.
    const bool undo = session_->CanUndo(), redo = session_->CanRedo();
    menu_->undoItem->setEnabled(undo);
    menu_->redoItem->setEnabled(redo);
    undoButton->setEnabled(undo);
    redoButton->setEnabled(redo);
}

void EditorWindow::OnToolBarToggled() {
    // A checkable action flips its mark before it emits triggered, so the mark already tells the
    // wanted visibility.
    toolBar->setVisible(menu_->toolBarItem->isChecked());
}

void EditorWindow::OnToolBoxToggled() {
    toolBox->setVisible(menu_->toolBoxItem->isChecked());
}

// The choice holds from the next run on; in live mode the light is traced again
// at once.
void EditorWindow::OnShowAngles() {
    const bool on = menu_->showAnglesItem->isChecked();
    SetAngleLabels(on);
    QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    settings.setValue(kShowAnglesKey, on);
    // A run in progress is not disturbed. Otherwise the scene is repainted first, which clears the
    // last run's light and its labels, and then RunIfLive traces with the new choice.
    if (LiveModeOn() && !RunInProgress()) {
        ReDraw();
        RunIfLive();
    }
}

// The menu has already moved the check mark when these run: it tells the new state.
void EditorWindow::OnLiveModeItem() {
    const bool on = menu_->liveModeItem->isChecked();
    // Live mode and slow runs exclude each other, but only switching on clears the other. From
    // slow on and live off, checking live gives slow off and live on; unchecking it leaves both
    // off, and slow does not come back.
    if (on) slowRunButton->setChecked(false);
    liveModeButton->setChecked(on);
    ShowRunModes();
}

void EditorWindow::OnSlowRunItem() {
    const bool on = menu_->slowRunItem->isChecked();
    slowRunButton->setChecked(on);
    // The mirror of OnLiveModeItem: switching slow runs off does not bring live mode back.
    if (on) liveModeButton->setChecked(false);
    ShowRunModes();
}

// Called after the buttons changed outside the menu handlers, as OnToolChosen does when it clears
// live mode.
void EditorWindow::RunModesChanged() {
    ShowRunModes();
}

void EditorWindow::ShowRunModes() {
    // setChecked emits toggled but not triggered, and the items are bound by triggered, so copying
    // the marks does not call OnLiveModeItem or OnSlowRunItem again.
    menu_->liveModeItem->setChecked(liveModeButton->isChecked());
    menu_->slowRunItem->setChecked(slowRunButton->isChecked());
}

void EditorWindow::OnAbout() {
    // Blocks until the dialog is closed; the one dialog made in the constructor is used each time.
    aboutDialog_->exec();
}

// The page is looked for at every command, so that a page installed meanwhile is
// found: the build tree's copy beside the program, else the data folders' one. Empty
// when there is none.
QString EditorWindow::HelpPage() const {
    // Qt lists the user's own writable folder first, and HelpPagePath gets the folders in that
    // order.
    std::vector<std::string> dataFolders;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dataFolders.push_back(QFile::encodeName(folder).toStdString());
    const std::optional<std::string> page =
        HelpPagePath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                     dataFolders, HelpLanguage());
    return page ? QFile::decodeName(page->c_str()) : QString();
}

void EditorWindow::OnHelp() {
    const QString page = HelpPage();
    if (page.isEmpty()) {
        // Names the file expected for the language in force, so the user can see which page is
        // missing.
        dialogs_->Message(
            FillIn(tr("找不到帮助文件 %1").toStdString(), {HelpFileName(HelpLanguage())}));
        return;
    }
    helpWindow_->ShowPage(page);
}

void EditorWindow::OnHomePage() {
    OpenLink(*dialogs_, product::kHomePage);
}

void EditorWindow::OnUpdates() {
    OpenLink(*dialogs_, product::kUpdatePage);
}

void EditorWindow::OnMailAuthor() {
    // Starting from a std::string makes + join the texts; two C strings could not be added.
    OpenLink(*dialogs_, std::string("mailto:") + product::kDevelopersMail);
}

void EditorWindow::OnEnglishVersion() {
    OpenLink(*dialogs_, product::kEnglishPage);
}

}  // namespace quarnex
