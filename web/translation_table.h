// SPDX-License-Identifier: GPL-3.0-or-later
// A translation file (.ts) as the page's core looks its texts up: every finished
// message as [context, source, translation].
#pragma once

#include <QJsonArray>
#include <QString>
#include <optional>

namespace quarnex::web {

// The messages of the .ts file at `path`, or nothing when it cannot be read or is not
// a well-formed .ts file. Messages without a translation, and those lupdate found
// gone from the sources, are left out.
std::optional<QJsonArray> TranslationTableOf(const QString& path);

}  // namespace quarnex::web
