// SPDX-License-Identifier: GPL-3.0-or-later
// What the element dialogs share: the captions of their kind's fields and the look
// of a box that only shows a value.
#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>

#include "dialogs/property_form.h"

namespace quarnex::element_dialog {

inline constexpr const char* kAngle = QT_TRANSLATE_NOOP("quarnex::PropertyForm", "角度:");
inline constexpr const char* kIndexFactor =
    QT_TRANSLATE_NOOP("quarnex::PropertyForm", "折射率倍数:");
inline constexpr const char* kRefractiveIndex =
    QT_TRANSLATE_NOOP("quarnex::PropertyForm", "折射率:");
inline constexpr const char* kFocalLength = QT_TRANSLATE_NOOP("quarnex::PropertyForm", "焦距:");
inline constexpr const char* kRays = QT_TRANSLATE_NOOP("quarnex::PropertyForm", "光线数:");

// A box that shows a derived value and takes none: its text can still be selected
// and copied, and its background tells it from the boxes that take input.
inline void ShowOnly(QLineEdit* edit) {
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

}  // namespace quarnex::element_dialog
