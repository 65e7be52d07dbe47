// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/open_link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "qt/dialog_host.h"

namespace quarnex {

// The desktop's opener, never a command line of our own.
bool OpenWithDesktop(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void OpenLink(DialogHost& host, const std::string& address) {
    if (host.OpenAddress(address)) return;
    host.Message(QCoreApplication::translate("quarnex::OpenLink", "无法打开网页: %1")
                     .arg(QString::fromStdString(address))
                     .toStdString());
}

}  // namespace quarnex
