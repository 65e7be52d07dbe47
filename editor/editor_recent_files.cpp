// SPDX-License-Identifier: GPL-3.0-or-later
// "最近的文件": the experiments last opened or saved, kept in the user's settings.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStringList>

#include "editor/editor_window.h"
#include "editor/main_menu.h"
#include "editor/recent_files.h"
#include "platform/interface_text.h"
#include "product/product_settings.h"
#include "qt/dialog_host.h"

namespace quarnex {
namespace {

// Keeps the recent paths in QSettings and mirrors them in a submenu. Each change reads the stored
// list, edits it through WithRecentFile or WithoutRecentFile, writes it back and then rebuilds the
// submenu with ShowRecentFiles. The window holds no list of its own, so the order matters: a
// rebuild before the write would show the old entries.
constexpr char kRecentFilesKey[] = "recentFiles";
constexpr char kFileGone[] = QT_TRANSLATE_NOOP("quarnex::EditorWindow", "找不到文件 %1");
constexpr char kFileGoneDetail[] =
    QT_TRANSLATE_NOOP("quarnex::EditorWindow", "已从最近的文件中删除。");

// Earlier versions kept the list in the application's default settings, which have no
// organisation; the first reading takes it over from there into the editor's own.
void TakeOverMisplacedList(QSettings& settings) {
    // A list already under the editor's own settings wins, so the misplaced one cannot overwrite
    // it.
    if (settings.contains(kRecentFilesKey)) return;
    QSettings misplaced;
    if (!misplaced.contains(kRecentFilesKey)) return;
    settings.setValue(kRecentFilesKey, misplaced.value(kRecentFilesKey));
    misplaced.remove(kRecentFilesKey);
}

std::vector<std::string> StoredRecentFiles() {
    QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
    TakeOverMisplacedList(settings);
    std::vector<std::string> list;
    for (const QString& name : settings.value(kRecentFilesKey).toStringList())
        list.push_back(QFile::encodeName(name).toStdString());
    return list;
}

void StoreRecentFiles(const std::vector<std::string>& list) {
    QStringList names;
    for (const std::string& path : list) names.append(QFile::decodeName(path.c_str()));
    QSettings(product::kSettingsOrganization, product::kSettingsApplication)
        .setValue(kRecentFilesKey, names);
}

}  // namespace

void EditorWindow::ShowRecentFiles() {
    QMenu* menu = menu_->recentFilesMenu;
    menu->clear();
    const std::vector<std::string> list = StoredRecentFiles();
    // The first path, say /a/b.qvr, becomes "&1 /a/b.qvr": numbers start at 1 and the digit after
    // & is the entry's mnemonic.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QString name = QFile::decodeName(list[i].c_str());
        QAction* item = menu->addAction(QString("&%1 %2").arg(i + 1).arg(name));
        // The path is captured by value, since `list` is gone by the time the entry is chosen.
        connect(item, &QAction::triggered, this, [this, path = list[i]] { OpenRecent(path); });
    }
    menu->setEnabled(!list.empty());
}

void EditorWindow::RememberFile(const std::string& path) {
    StoreRecentFiles(WithRecentFile(StoredRecentFiles(), path));
    ShowRecentFiles();
}

void EditorWindow::OpenRecent(const std::string& path) {
    // Checked before the save question, so the user is not asked to save for a file that is gone.
    if (!QFile::exists(QFile::decodeName(path.c_str()))) {
        StoreRecentFiles(WithoutRecentFile(StoredRecentFiles(), path));
        ShowRecentFiles();
        dialogs_->Message(FillIn(tr(kFileGone).toStdString(), {path}),
                          tr(kFileGoneDetail).toStdString());
        return;
    }
    OpenAfterSaveQuestion(path);
}

}  // namespace quarnex
