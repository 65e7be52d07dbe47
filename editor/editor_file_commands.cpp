// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's file commands: New, Open, Save, Save As, closing and generating a
// stand-alone program or a web page. When the user answers Yes to the save question
// and the experiment is not saved after all, the command stops and keeps the
// experiment.
#include <QCoreApplication>
#include <QFile>
#include <QToolButton>

#include "editor/editor_window.h"
#include "exporting/file_names.h"
#include "exporting/generate_executable.h"
#include "exporting/generate_page.h"
#include "mainwindow/work_area.h"
#include "platform/interface_text.h"
#include "qt/dialog_host.h"

namespace quarnex {
namespace {

// Carries out the commands that replace, write or convert the experiment, with questions and
// errors shown through dialogs_. New, Open and closing first pass SaveQuestionAllows, which may
// itself save. Save and Save As meet in WriteFile, which records the new saved state and the
// recent file. The two generators are handed the name of the saved file, not the experiment in
// memory, so they stop with a message while there is no name.
constexpr char kSaveQuestion[] = QT_TRANSLATE_NOOP("quarnex::EditorWindow", "要保存当前实验吗?");
constexpr char kOverwriteQuestion[] =
    QT_TRANSLATE_NOOP("quarnex::EditorWindow", "此文件已存在,是否覆盖?");
constexpr char kSaveFirst[] = QT_TRANSLATE_NOOP("quarnex::EditorWindow", "请先保存实验");
constexpr char kExperimentFilter[] = "Quarnex Optics Lab|*.qvr";

const FileDialogSpec kOpenDialog{"openDialog", kExperimentFilter, "", ""};
const FileDialogSpec kSaveAsDialog{"saveAsDialog", kExperimentFilter, "", ""};
constexpr char kGenerateExecutable[] = QT_TRANSLATE_NOOP("quarnex::EditorWindow", "生成可执行文件");
constexpr char kGeneratePage[] = QT_TRANSLATE_NOOP("quarnex::EditorWindow", "生成网页");
// The notice of a program or page written.
constexpr char kWritten[] = QT_TRANSLATE_NOOP("quarnex::EditorWindow", "已写入 %1");

// Paths are kept as the file system's bytes, so they are decoded before Qt looks them up.
bool Exists(const std::string& path) {
    return QFile::exists(QFile::decodeName(path.c_str()));
}

// The folder of the editor's executable, where the files it ships with lie.
std::string ProgramDir() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace

// The question is asked only when the file exists, since || stops at the first true operand; any
// answer but OK refuses.
bool EditorWindow::MayWrite(const std::string& path) {
    return !Exists(path) || dialogs_->Ask(tr(kOverwriteQuestion).toStdString(),
                                          QuestionButtons::kOkCancel) == Answer::kOk;
}

// True means the caller may discard the experiment. Yes counts only if Save succeeds, so a
// cancelled Save As dialog or a failed write also stops the caller, as does any answer other than
// Yes or No.
bool EditorWindow::SaveQuestionAllows() {
    if (!Modified()) return true;
    switch (dialogs_->Ask(tr(kSaveQuestion).toStdString(), QuestionButtons::kYesNoCancel)) {
        case Answer::kYes: return Save();
        case Answer::kNo: return true;
        default: return false;
    }
}

void EditorWindow::OnNew() {
    if (!SaveQuestionAllows()) return;
    session_->StartNew();
    workArea->update();
    // Must follow StartNew, so that the new experiment becomes the text later changes are compared
    // with.
    KeepAsSaved();
    liveModeButton->setChecked(false);
    ShowRunModes();
}

void EditorWindow::OnOpen() {
    if (!SaveQuestionAllows()) return;
    if (const auto chosen = dialogs_->OpenFile(kOpenDialog)) OpenFile(*chosen);
}

void EditorWindow::OpenAfterSaveQuestion(const std::string& path) {
    if (!SaveQuestionAllows()) return;
    OpenFile(path);
}

void EditorWindow::OpenFile(const std::string& fileName) {
    // A file that is refused leaves the experiment as it was.
    const LoadOutcome outcome = session_->Open([&fileName](WorkAreaState& read) {
        LoadOutcome loaded = LoadExperiment(read, fileName);
        // The name is set only on an accepted load, inside the callback, so that it arrives
        // together with the experiment it belongs to.
        if (loaded.accepted()) read.fileName = fileName;
        return loaded;
    });
    // Returning here skips KeepAsSaved and RememberFile: a refused file neither resets the saved
    // text nor enters the recent files.
    if (!outcome.accepted()) {
        dialogs_->Message(outcome.message, outcome.detail);
        return;
    }
    KeepAsSaved();
    RememberFile(fileName);
}

void EditorWindow::OnSave() {
    Save();
}

// True only when the file was really written; SaveQuestionAllows relies on this before letting an
// experiment go.
bool EditorWindow::Save() {
    if (st_->fileName.empty()) return SaveAs();
    return WriteFile();
}

void EditorWindow::OnSaveAs() {
    SaveAs();
}

bool EditorWindow::SaveAs() {
    const auto chosen = dialogs_->SaveFile(kSaveAsDialog);
    if (!chosen) return false;
    // The suffix is settled before MayWrite, so that the overwrite question concerns the name that
    // will be written, which may differ from the one chosen.
    st_->fileName = WithExperimentSuffix(*chosen);
    if (!MayWrite(st_->fileName)) {
        // Declined: the experiment counts as never saved.
        st_->fileName.clear();
        ShowTitle();
        return false;
    }
    return WriteFile();
}

// A failed write leaves the saved text alone, so unsaved changes still count as such. The caption
// is refreshed even then, because SaveAs may just have changed the name.
bool EditorWindow::WriteFile() {
    const SaveOutcome outcome = SaveExperiment(*st_, st_->fileName);
    if (!outcome.ok) {
        dialogs_->Message(outcome.message);
        ShowTitle();
        return false;
    }
    KeepAsSaved();
    RememberFile(st_->fileName);
    return true;
}

void EditorWindow::OnExit() {
    close();
}

bool EditorWindow::ConfirmClose() {
    return SaveQuestionAllows();
}

void EditorWindow::OnGenerateProgram() {
    if (st_->fileName.empty()) {
        dialogs_->Message(tr(kSaveFirst).toStdString());
        return;
    }
    const std::string player = PlayerFilePath(startDir, ProgramDir());
    const auto target = dialogs_->SaveFile(
        {"programDialog", "*.exe|*.exe", "exe", tr(kGenerateExecutable).toStdString()});
    // The order matters: a cancelled dialog leaves target empty, and the first test keeps it from
    // being dereferenced.
    if (!target || !MayWrite(*target)) return;
    // The result is the error text, and an empty one means success.
    const std::string failure = GenerateExecutable(player, st_->fileName, *target);
    if (!failure.empty()) {
        dialogs_->Message(failure);
        return;
    }
    ShowNotice(FillIn(tr(kWritten).toStdString(), {*target}));
}

void EditorWindow::OnGeneratePage() {
    if (st_->fileName.empty()) {
        dialogs_->Message(tr(kSaveFirst).toStdString());
        return;
    }
    // Without a template there is nothing to write: no target is asked for.
    const std::optional<std::string> pageTemplate = PageTemplatePath(startDir, ProgramDir());
    if (!pageTemplate) {
        dialogs_->Message(InterfaceText("GeneratePage", kNoPageTemplate) + kPageTemplateFileName);
        return;
    }
    const auto target = dialogs_->SaveFile(
        {"pageDialog", "*.html|*.html", "html", tr(kGeneratePage).toStdString()});
    if (!target || !MayWrite(*target)) return;
    const PageOutcome outcome = GeneratePage(*pageTemplate, st_->fileName, *target);
    if (!outcome.ok()) {
        dialogs_->Message(outcome.message, outcome.detail);
        return;
    }
    ShowNotice(FillIn(tr(kWritten).toStdString(), {*target}));
}

}  // namespace quarnex
