// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/application_identity.h"

#include <QGuiApplication>

#include "product/product_settings.h"

namespace quarnex {

// Sets the title and the desktop entry's name through QGuiApplication's static setters, decoding
// both constants as UTF-8.
void NameEditorApplication() {
    QGuiApplication::setApplicationName(QString::fromUtf8(product::kApplicationTitle));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kEditorDesktopEntry));
}

}  // namespace quarnex
