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

// Assembles the editor's main window and routes its commands: menu entries, tool buttons and keys
// lead to shared handlers, which work on the experiment state, the session or the dialog host.
// Widgets are created before anything is bound to them, and the texts are filled in last. The
// caption's modified mark comes from comparing the experiment's file text with the text kept at
// the last save or opening. The buttons hold the run modes, and the menu's check marks are copied
// from them.
constexpr char kShowAnglesKey[] = "view/showAngles";

// The language in force as HelpFileName and HelpPagePath name it.
std::string HelpLanguage() {
    // Everything but Chinese maps to "en", so a further language would get the English help until
    // it has a case here.
    return InterfaceLanguageInForce() == InterfaceLanguage::kChinese ? "zh_CN" : "en";
}

}  // namespace

// Members are initialised in the order the header declares them: widgetDialogs_ has to stay
// declared before dialogs_, which takes its pointer.
EditorForm::EditorForm(QWidget* parent)
    : TForm1(parent),
      menu_(std::make_unique<MainMenu>(menuBar())),
      widgetDialogs_(std::make_unique<WidgetDialogHost>(this)),
      dialogs_(widgetDialogs_.get()) {
    // Sets savedText_ before later steps show the caption, so the untouched experiment does not
    // appear modified.
    KeepAsSaved();
    CreateToolBar1();
    CreateToolBox();
    // Slow runs are on and live mode is off when the editor starts.
    SpeedButton16->setChecked(true);
    SpeedButton30->setChecked(false);
    ShowRunModes();

    // BindClipboard connects to this menu's entries, so the menu is created first.
    PopupMenu1 = new WorkAreaMenu(this);
    BindClipboard();
    BindNudgeKeys();
    connect(PopupMenu1->N14, &QAction::triggered, this, &EditorForm::PropertiesCommand);
    AboutForm = new TAboutForm(this);
    HelpForm = new THelpForm(this);
    // The lambda reads dialogs_ at each click, so a host set later through SetDialogHost is used
    // for links too.
    connect(HelpForm, &THelpForm::linkClicked, this,
            [this](const QUrl& address) { OpenLink(*dialogs_, address.toString().toStdString()); });
    BindMenu();
    // Gives the undo and redo controls their first enabled state, before any step has been made.
    HistoryChanged();
    const QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    menu_->ShowAngles1->setChecked(settings.value(kShowAnglesKey, false).toBool());
    // setChecked does not emit triggered, so ShowAngles1Click does not run here and the stored
    // choice has to be passed on by hand.
    SetAngleLabels(menu_->ShowAngles1->isChecked());
    ShowRecentFiles();
    setAcceptDrops(true);
    // A base constructor cannot reach this override, so it is called here, once the menus, the
    // tool box and the help window it touches exist.
    EditorForm::RetranslateUi();
}

// Defined here because the header only forward-declares MainMenu and DialogHost, and their
// unique_ptr members need the complete types to delete them.
EditorForm::~EditorForm() = default;

void EditorForm::CreateToolBar1() {
    SpeedButton7 = NewSpeedButton(this, "SpeedButton7", ToolPicture::kNew, false);
    SpeedButton6 = NewSpeedButton(this, "SpeedButton6", ToolPicture::kOpen, false);
    SpeedButton5 = NewSpeedButton(this, "SpeedButton5", ToolPicture::kSave, false);
    SpeedButton4 = NewSpeedButton(this, "SpeedButton4", ToolPicture::kCopy, false);
    SpeedButton3 = NewSpeedButton(this, "SpeedButton3", ToolPicture::kPaste, false);
    SpeedButton2 = NewSpeedButton(this, "SpeedButton2", ToolPicture::kDelete, false);
    SpeedButton31 = NewSpeedButton(this, "SpeedButton31", ToolPicture::kUndo, false);
    SpeedButton32 = NewSpeedButton(this, "SpeedButton32", ToolPicture::kRedo, false);
    SpeedButton9 = NewSpeedButton(this, "SpeedButton9", ToolPicture::kHomePage, false);
    SpeedButton27 = NewSpeedButton(this, "SpeedButton27", ToolPicture::kMail, false);
    SpeedButton28 = NewSpeedButton(this, "SpeedButton28", ToolPicture::kHelp, false);
    SpeedButton10 = NewSpeedButton(this, "SpeedButton10", ToolPicture::kHelp, false);

    for (QToolButton* b : {SpeedButton7, SpeedButton6, SpeedButton5}) ToolBar1->addWidget(b);
    ToolBar1->addSeparator();
    for (QToolButton* b : {SpeedButton31, SpeedButton32}) ToolBar1->addWidget(b);
    ToolBar1->addSeparator();
    // SpeedButton1 is inherited rather than created above; it must exist before it is placed here.
    for (QToolButton* b : {SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton1})
        ToolBar1->addWidget(b);
    ToolBar1->addSeparator();
    AddRunButtons(ToolBar1);
    ToolBar1->addSeparator();
    for (QToolButton* b : {SpeedButton9, SpeedButton27, SpeedButton28}) ToolBar1->addWidget(b);
    // A tool bar shows and hides a widget through the action that addWidget returns; hiding the
    // button itself would not last.
    ToolBar1->addWidget(SpeedButton10)->setVisible(false);

    connect(SpeedButton7, &QToolButton::clicked, this, &EditorForm::SpeedButton7Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &EditorForm::O2Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &EditorForm::S1Click);
    connect(SpeedButton31, &QToolButton::clicked, this, &EditorForm::U1Click);
    connect(SpeedButton32, &QToolButton::clicked, this, &EditorForm::R2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &EditorForm::N14Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &EditorForm::SpeedButton9Click);
    connect(SpeedButton27, &QToolButton::clicked, this, &EditorForm::SpeedButton27Click);
    connect(SpeedButton28, &QToolButton::clicked, this, &EditorForm::SpeedButton28Click);
}

void EditorForm::BindMenu() {
    const MainMenu& m = *menu_;
    // The handlers take no argument: Qt drops the checked flag that triggered carries, and
    // handlers of checkable items ask the item itself.
    auto bind = [this](QAction* item, void (EditorForm::*handler)()) {
        connect(item, &QAction::triggered, this, handler);
    };
    bind(m.N16, &EditorForm::SpeedButton7Click);
    bind(m.O2, &EditorForm::O2Click);
    bind(m.S1, &EditorForm::S1Click);
    bind(m.A1, &EditorForm::A1Click);
    bind(m.ExportPicture1, &EditorForm::ExportPicture1Click);
    bind(m.Print1, &EditorForm::Print1Click);
    bind(m.N22, &EditorForm::N22Click);
    bind(m.N24, &EditorForm::N24Click);
    bind(m.N18, &EditorForm::N18Click);
    bind(m.U1, &EditorForm::U1Click);
    bind(m.R2, &EditorForm::R2Click);
    // The Edit menu refreshes its entries just before it opens; between openings their enabled
    // state may be out of date.
    connect(m.N1, &QMenu::aboutToShow, this, &EditorForm::N1Click);
    bind(m.C1, &EditorForm::C2Click);
    bind(m.N2, &EditorForm::P1Click);
    bind(m.D1, &EditorForm::D2Click);
    bind(m.G1, &EditorForm::G1Click);
    bind(m.N15, &EditorForm::N15Click);
    bind(m.ShowAngles1, &EditorForm::ShowAngles1Click);
    bind(m.N20, &EditorForm::N20Click);
    bind(m.S2, &EditorForm::SpeedButton8Click);
    bind(m.T1, &EditorForm::SpeedButton20Click);
    bind(m.P2, &EditorForm::SpeedButton29Click);
    bind(m.Z3, &EditorForm::Z3Click);
    bind(m.N8, &EditorForm::N8Click);
    bind(m.H2, &EditorForm::SpeedButton28Click);
    bind(m.Z2, &EditorForm::SpeedButton9Click);
    bind(m.N10, &EditorForm::N10Click);
    bind(m.O1, &EditorForm::SpeedButton27Click);
    bind(m.GetEnglishVersion1, &EditorForm::GetEnglishVersion1Click);
    connect(m.Chinese1, &QAction::triggered, this,
            [this] { ChooseLanguage(InterfaceLanguage::kChinese); });
    connect(m.English1, &QAction::triggered, this,
            [this] { ChooseLanguage(InterfaceLanguage::kEnglish); });

    EscapeAction = new QAction(this);
    EscapeAction->setObjectName("EscapeAction");
    EscapeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(EscapeAction, &QAction::triggered, this, &EditorForm::EscapeClick);
    // The action stands in no menu, so it has to be added to the window for its shortcut to work.
    addAction(EscapeAction);
}

// Esc stops a run or cancels the creation under way, and drops a tool kept armed.
void EditorForm::EscapeClick() {
    session_->Escape();
    session_->DropTool();
    ShowArmedTool();
}

void EditorForm::FormShow() {
    TForm1::FormShow();
    // The first showing sets the scale and the pace: no change of the user's.
    KeepAsSaved();
    // Kept once as file-system bytes: the player and the page template are looked for from here
    // even if the working directory changes later.
    startDir = QFile::encodeName(QDir::currentPath()).toStdString();
}

void EditorForm::RetranslateUi() {
    TForm1::RetranslateUi();
    menu_->Retranslate();
    PopupMenu1->Retranslate();
    ToolBar2->RetranslateUi();
    SpeedButton7->setToolTip(tr("新建"));
    SpeedButton6->setToolTip(tr("打开"));
    SpeedButton5->setToolTip(tr("保存"));
    SpeedButton4->setToolTip(tr("复制"));
    SpeedButton3->setToolTip(tr("粘贴"));
    SpeedButton2->setToolTip(tr("删除"));
    SpeedButton31->setToolTip(tr("撤销"));
    SpeedButton32->setToolTip(tr("重做"));
    SpeedButton9->setToolTip(tr("访问软件主页"));
    SpeedButton27->setToolTip(tr("写信给作者"));
    SpeedButton28->setToolTip(tr("帮助"));
    // The two items are exclusive: checking one clears the other.
    (InterfaceLanguageInForce() == InterfaceLanguage::kChinese ? menu_->Chinese1 : menu_->English1)
        ->setChecked(true);
    ShowTitle();
    // A hidden help window is left alone, since the help command looks up the page afresh. An open
    // one keeps its old page when the new language has none.
    if (HelpForm->isVisible()) {
        const QString page = HelpPage();
        if (!page.isEmpty()) HelpForm->SetPage(page);
    }
}

// Every open window is retranslated when the translators change.
void EditorForm::ChooseLanguage(InterfaceLanguage language) {
    InstallInterfaceLanguage(*QCoreApplication::instance(), language);
    QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    RememberInterfaceLanguage(settings, language);
}

void EditorForm::changeEvent(QEvent* event) {
    TForm1::changeEvent(event);
    // The event comes on losing activation as well as on gaining it, so the window's state
    // decides.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// The window is activated again after every dialog and message box; the picture
// greets the user once instead of covering the experiment each time, and never
// covers an experiment opened before the window first became active.
void EditorForm::FormActivate() {
    if (activated_) return;
    // Set before the check below: an experiment already present at the first activation uses up
    // the greeting, and the picture does not turn up later.
    activated_ = true;
    if (WorthSavingBeforeReplacing(*st_)) return;
    // The left edge lies 240 left of the middle: an area 800 wide would give x = 160.
    canvas_->DrawPicture(kWorkAreaWidth / 2 - 240, 100, ProductPicture());
    Image1->update();
}

void EditorForm::KeepAsSaved() {
    // The text is stored before ShowTitle compares against it, so the modified mark goes out at
    // once.
    savedText_ = FormatExperiment(*st_);
    ShowTitle();
}

void EditorForm::ShowTitle() {
    setWindowTitle(QFile::decodeName(EditorWindowTitle(st_->fileName).c_str()));
    // The contents are compared, not a change flag: moving an element and bringing it back exactly
    // clears the mark again.
    setWindowModified(FormatExperiment(*st_) != savedText_);
}

// A run draws many times without changing the experiment, and a drag repaints on
// every pointer move in live mode: the caption, which formats the whole experiment
// (over half a millisecond for full tables), follows at the release.
void EditorForm::PictureRedrawn() {
    if (!RunInProgress() && st_->dragMode == kDragNone) ShowTitle();
}

void EditorForm::N14Click() {
    PropertiesCommand();
}

void EditorForm::OpenPopupMenu() {
    PopupMenu1->Prepare(*st_);
    // The pointer is kept in the image's coordinates, but popup wants screen ones: with the image
    // at (100, 200), a pointer at (30, 40) opens the menu at (130, 240).
    PopupMenu1->popup(Image1->mapToGlobal(QPoint(st_->mouseX, st_->mouseY)));
}

void EditorForm::N1Click() {
    // These states affect the menu entries only; the copy, paste and delete keys have actions of
    // their own and stay enabled.
    const PopupStates states = EditMenuStatesOf(*st_);
    menu_->C1->setEnabled(states.copy);
    menu_->N2->setEnabled(states.paste);
    menu_->D1->setEnabled(states.remove);
}

void EditorForm::U1Click() {
    session_->Undo();
}

void EditorForm::R2Click() {
    session_->Redo();
}

void EditorForm::HistoryChanged() {
    const bool undo = session_->CanUndo(), redo = session_->CanRedo();
    menu_->U1->setEnabled(undo);
    menu_->R2->setEnabled(redo);
    SpeedButton31->setEnabled(undo);
    SpeedButton32->setEnabled(redo);
}

void EditorForm::G1Click() {
    // A checkable item has already flipped when triggered arrives, so the mark tells whether the
    // bar should now be visible.
    ToolBar1->setVisible(menu_->G1->isChecked());
}

void EditorForm::N15Click() {
    ToolBar2->setVisible(menu_->N15->isChecked());
}

// The choice holds from the next run on; in live mode the light is traced again
// at once.
void EditorForm::ShowAngles1Click() {
    const bool on = menu_->ShowAngles1->isChecked();
    SetAngleLabels(on);
    QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    settings.setValue(kShowAnglesKey, on);
    // With live mode off or a run under way the picture stays as it is; the choice has been stored
    // either way.
    if (LiveModeOn() && !RunInProgress()) {
        ReDraw();
        RunIfLive();
    }
}

// The menu has already moved the check mark when these run: it tells the new state.
void EditorForm::N20Click() {
    const bool on = menu_->N20->isChecked();
    // Live mode and slow runs exclude each other. From the starting state, slow on and live off,
    // checking N20 releases SpeedButton16 and presses SpeedButton30, and ShowRunModes then clears
    // Z3. Unchecking N20 leaves both off.
    if (on) SpeedButton16->setChecked(false);
    SpeedButton30->setChecked(on);
    ShowRunModes();
}

void EditorForm::Z3Click() {
    const bool on = menu_->Z3->isChecked();
    SpeedButton16->setChecked(on);
    // The mirror of N20Click: only switching slow runs on clears live mode.
    if (on) SpeedButton30->setChecked(false);
    ShowRunModes();
}

void EditorForm::RunModesChanged() {
    ShowRunModes();
}

void EditorForm::ShowRunModes() {
    // setChecked emits no triggered signal, so copying the states does not call N20Click or
    // Z3Click again.
    menu_->N20->setChecked(SpeedButton30->isChecked());
    menu_->Z3->setChecked(SpeedButton16->isChecked());
}

void EditorForm::N8Click() {
    // exec blocks until the dialog is closed; the same dialog object serves every call.
    AboutForm->exec();
}

// The page is looked for at every command, so that a page installed meanwhile is
// found: the build tree's copy beside the program, else the data folders' one. Empty
// when there is none.
QString EditorForm::HelpPage() const {
    std::vector<std::string> dataFolders;
    // The folders keep the order Qt lists them in, the user's own before the system-wide ones.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dataFolders.push_back(QFile::encodeName(folder).toStdString());
    const std::optional<std::string> page =
        HelpPagePath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                     dataFolders, HelpLanguage());
    return page ? QFile::decodeName(page->c_str()) : QString();
}

void EditorForm::SpeedButton28Click() {
    const QString page = HelpPage();
    if (page.isEmpty()) {
        // The message names the file for the language in force, so the user can see which
        // translation of the help is absent.
        dialogs_->Message(
            FillIn(tr("找不到帮助文件 %1").toStdString(), {HelpFileName(HelpLanguage())}));
        return;
    }
    HelpForm->ShowPage(page);
}

void EditorForm::SpeedButton9Click() {
    OpenLink(*dialogs_, product::kHomePage);
}

void EditorForm::N10Click() {
    OpenLink(*dialogs_, product::kUpdatePage);
}

void EditorForm::SpeedButton27Click() {
    // The mailto scheme makes the address a link, so it takes the same route as the web pages.
    OpenLink(*dialogs_, std::string("mailto:") + product::kDevelopersMail);
}

void EditorForm::GetEnglishVersion1Click() {
    OpenLink(*dialogs_, product::kEnglishPage);
}

}  // namespace quarnex
