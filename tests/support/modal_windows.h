// SPDX-License-Identifier: GPL-3.0-or-later
// Answering modal windows in window tests: the test arms an action before the
// command that opens the window.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace quarnex {

// Runs `action` on the modal window of type W as soon as it is up.
template <class W>
void WhenShown(std::function<void(W*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action(window);
    });
    timer->start();
}

}  // namespace quarnex
