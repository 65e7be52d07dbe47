// SPDX-License-Identifier: GPL-3.0-or-later
// The licence line the about windows of both programs show.
#pragma once

#include <QString>

namespace quarnex {

// In the interface's language.
QString LicenceNotice();

}  // namespace quarnex
