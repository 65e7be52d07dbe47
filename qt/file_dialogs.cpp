// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/file_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

#include "qt/file_list_locale.h"

namespace quarnex {
namespace {

// The Qt form of "description|pattern|...": one "description (pattern)" a pair.
QStringList QtFiltersOf(const std::string& filter) {
    // "PNG|*.png|SVG|*.svg" splits into four parts and becomes "PNG (*.png)" and "SVG (*.svg)".
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    if (parts.size() < 2) return parts;
    QStringList filters;
    // Testing i + 1 drops a last description that has no pattern.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + parts[i + 1] + ")";
    return filters;
}

// The suffix of the filter "description (*.suffix)", or "" for another pattern.
QString SuffixOf(const QString& qtFilter) {
    const qsizetype dot = qtFilter.lastIndexOf(u"(*.");
    if (dot < 0 || !qtFilter.endsWith(u')')) return {};
    // For "PNG (*.png)" dot is 4 and the size 11, so three characters are taken from position 7:
    // "png".
    const QString suffix = qtFilter.mid(dot + 3, qtFilter.size() - dot - 4);
    // A star left over means there is no single suffix: "(*.*)" gives "*" and "(*.jpg *.jpeg)"
    // gives "jpg *.jpeg", and both return "".
    return suffix.contains(u'*') ? QString() : suffix;
}

// Shared by the open and save dialogs. The state behind spec.optionOn and spec.choice is read
// before the dialog runs and written back only when a file was accepted.
std::optional<std::string> Run(QWidget* parent, const FileDialogSpec& spec,
                               QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QString::fromStdString(spec.name));
    dialog.setProxyModel(new FileListInDefaultLocale(&dialog));
    if (!spec.title.empty()) dialog.setWindowTitle(QString::fromStdString(spec.title));
    dialog.setAcceptMode(mode);
    // Saving must allow a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtFiltersOf(spec.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(spec.defaultSuffix));
    // With a single filter spec.defaultSuffix stays in force; with several, choosing "SVG (*.svg)"
    // makes it "svg", and a pattern without a single suffix clears it.
    if (filters.size() > 1)
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SuffixOf(chosen)); });
    QCheckBox* option = nullptr;
    QComboBox* choice = nullptr;
    if (spec.optionOn || spec.choice) {
        // Qt's own dialog, which takes boxes below its list.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    }
    // Null when the dialog's layout is not a grid, hence the checks before each placement below.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (spec.choice) {
        auto* caption = new QLabel(QString::fromStdString(spec.choiceCaption), &dialog);
        choice = new QComboBox(&dialog);
        choice->setObjectName("choiceBox");
        for (const std::string& c : spec.choices) choice->addItem(QString::fromStdString(c));
        choice->setCurrentIndex(*spec.choice);
        if (grid) {
            // Read once, since adding the caption makes rowCount() grow and the list must land in
            // the same row.
            const int row = grid->rowCount();
            grid->addWidget(caption, row, 0);
            grid->addWidget(choice, row, 1, 1, grid->columnCount() - 1);
        }
    }
    if (spec.optionOn) {
        option = new QCheckBox(QString::fromStdString(spec.option), &dialog);
        option->setObjectName("optionBox");
        option->setChecked(*spec.optionOn);
        if (grid) grid->addWidget(option, grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Leaves before the write-back, so a cancelled dialog does not change the caller's option or
    // choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    if (option) *spec.optionOn = option->isChecked();
    if (choice) *spec.choice = choice->currentIndex();
    // Both file modes select a single file, so the first entry is the whole choice.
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
