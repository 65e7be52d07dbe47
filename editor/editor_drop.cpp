// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files dropped on the editor's window.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "editor/editor_window.h"
#include "exporting/file_names.h"

namespace quarnex {
namespace {

// The one local experiment file that `data` carries, if that is all it carries.
std::optional<std::string> DroppedExperiment(const QMimeData* data) {
    if (!data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return std::nullopt;
    const std::string path = QFile::encodeName(url.toLocalFile()).toStdString();
    if (!IsExperimentFileName(path)) return std::nullopt;
    return path;
}

}  // namespace

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedExperiment(event->mimeData())) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::string> path = DroppedExperiment(event->mimeData());
    if (!path) return;
    event->acceptProposedAction();
    OpenAfterSaveQuestion(*path);
}

}  // namespace quarnex
