// Named menu items, so that code and tests find each item by its name.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

namespace quarnex {

inline QAction* NewItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

inline QAction* NewCheckItem(QMenu* menu, const char* name, const QString& caption, bool checked) {
    QAction* action = NewItem(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

inline QAction* NewSeparator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

}  // namespace quarnex
