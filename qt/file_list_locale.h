// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs' list with its sizes and dates in the interface's language: Qt's
// file model writes them in the system's locale, which a switch of the interface's
// language does not change.
#pragma once

#include <QIdentityProxyModel>

namespace quarnex {

// Put between a QFileDialog and its file model (QFileDialog::setProxyModel): the
// size and date columns are written anew in the default locale, which
// InstallInterfaceLanguage sets.
class FileListInDefaultLocale : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of QFileSystemModel.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;

    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace quarnex
