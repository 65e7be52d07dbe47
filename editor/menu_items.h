// SPDX-License-Identifier: GPL-3.0-or-later
// Named menu items, so that code and tests find each item by its name, with their
// captions kept as written (marked with QT_TRANSLATE_NOOP in the menu's context) and
// put in the interface's language again by Retranslate.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <utility>
#include <vector>

namespace quarnex {

class MenuCaptions {
  public:
    // `context` is the context the captions are marked in.
    explicit MenuCaptions(const char* context) : context_(context) {}

    QMenu* Menu(QMenuBar* bar, const char* name, const char* caption) {
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(name);
        Keep(menu->menuAction(), caption);
        return menu;
    }

    QMenu* Submenu(QMenu* menu, const char* name, const char* caption) {
        QMenu* submenu = menu->addMenu(QString());
        submenu->setObjectName(name);
        submenu->menuAction()->setObjectName(name);
        Keep(submenu->menuAction(), caption);
        return submenu;
    }

    QAction* Item(QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(name);
        Keep(action, caption);
        return action;
    }

    QAction* CheckItem(QMenu* menu, const char* name, const char* caption, bool checked) {
        QAction* action = Item(menu, name, caption);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    }

    static QAction* Separator(QMenu* menu, const char* name) {
        QAction* action = menu->addSeparator();
        action->setObjectName(name);
        return action;
    }

    // Every caption in the interface's language.
    void Retranslate() const {
        for (const auto& [action, caption] : captions_)
            action->setText(QCoreApplication::translate(context_, caption));
    }

  private:
    void Keep(QAction* action, const char* caption) {
        captions_.emplace_back(action, caption);
        action->setText(QCoreApplication::translate(context_, caption));
    }

    const char* context_;
    std::vector<std::pair<QAction*, const char*>> captions_;
};

}  // namespace quarnex
