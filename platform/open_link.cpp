#include "platform/open_link.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/dialog_host.h"

namespace quarnex {

// The desktop's opener, never a command line of our own.
bool OpenWithDesktop(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void OpenLink(DialogHost& host, const std::string& address) {
    if (!host.OpenAddress(address)) host.Message(kCannotOpenPage + address);
}

}  // namespace quarnex
