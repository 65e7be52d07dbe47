// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests of slow runs: a slow run goes on piece by piece in the event loop, so
// a test lets the loop run until the run has ended.
#pragma once

#include <QTest>

#include "mainwindow/main_window.h"

namespace quarnex {

// Lets the event loop go on until `window` has no run in progress; false when it still
// has one after ten seconds.
inline bool RunEnds(const MainWindow& window) {
    return QTest::qWaitFor([&] { return !window.RunInProgress(); }, 10000);
}

}  // namespace quarnex
