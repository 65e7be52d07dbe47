// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/file_list_locale.h"

#include <QFileSystemModel>
#include <QLocale>

namespace quarnex {

// Writes the size and date cells of a file dialog's list with QLocale(), the default locale, from
// the values of the QFileSystemModel underneath; other roles and columns, folders' sizes and other
// source models keep the text the proxy passes through.
QVariant FileListInDefaultLocale::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files ||
        (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == kDateColumn)
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    // Folders have no size to show.
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return QLocale().formattedDataSize(files->size(source));
}

}  // namespace quarnex
