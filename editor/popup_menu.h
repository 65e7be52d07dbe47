// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's pop-up menu of the work area, opened by a right press.
#pragma once

#include <QMenu>

#include "editor/menu_items.h"
#include "model/work_area_state.h"

class QAction;

namespace quarnex {

class WorkAreaMenu : public QMenu {
  public:
    explicit WorkAreaMenu(QWidget* parent = nullptr);

    // Enables the entries for the current selection and clipboard.
    void Prepare(const WorkAreaState& state);
    // The captions in the interface's language.
    void Retranslate() const { captions_.Retranslate(); }

    QAction* copyEntry;                  // copy
    QAction* pasteEntry;                 // paste
    QAction* copyPasteSeparator;         // separator
    QAction* deleteEntry;                // delete
    QAction* deletePropertiesSeparator;  // separator
    QAction* propertiesEntry;            // properties

  private:
    MenuCaptions captions_{"quarnex::WorkAreaMenu"};
};

}  // namespace quarnex
