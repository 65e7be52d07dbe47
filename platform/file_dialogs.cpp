/*
 * Runs a modal file dialog and hands back the chosen path, or nothing when the user cancels. The
 * open and save entry points differ only in the accept mode they pass to one shared routine, which
 * sets the dialog up from the spec and converts the chosen name.
 */
#include "platform/file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace quarnex {
namespace {

// The Qt form of a "description|pattern" filter: "description (pattern)".
QString QtFilterOf(const std::string& filter) {
    // Only the first bar splits: "Lessons|*.qvr" becomes "Lessons (*.qvr)", and a filter without a
    // bar passes unchanged.
    const size_t bar = filter.find('|');
    if (bar == std::string::npos) return QString::fromStdString(filter);
    return QString::fromStdString(filter.substr(0, bar) + " (" + filter.substr(bar + 1) + ")");
}

std::optional<std::string> Run(QWidget* parent, const FileDialogSpec& spec,
                               QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QString::fromStdString(spec.name));
    if (!spec.title.empty()) dialog.setWindowTitle(QString::fromStdString(spec.title));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // An existing file's name comes back without a question, so asking about overwriting is left
    // to the caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QtFilterOf(spec.filter));
    dialog.setDefaultSuffix(QString::fromStdString(spec.defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace

std::optional<std::string> RunOpenDialog(QWidget* parent, const FileDialogSpec& spec) {
    return Run(parent, spec, QFileDialog::AcceptOpen);
}

std::optional<std::string> RunSaveDialog(QWidget* parent, const FileDialogSpec& spec) {
    return Run(parent, spec, QFileDialog::AcceptSave);
}

}  // namespace quarnex
