// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/licence_notice.h"

#include <QCoreApplication>

namespace quarnex {

// The Chinese text is also the lookup key, returned unchanged when no translation is found.
QString LicenceNotice() {
    return QCoreApplication::translate(
        "quarnex::Licence", "自由软件，按 GNU 通用公共许可证 (GPL) 第 3 版或更高版本发布");
}

}  // namespace quarnex
