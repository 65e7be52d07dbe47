// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's pop-up menu of the work area, opened by a right press.
#pragma once

#include <QMenu>

#include "editor/menu_items.h"
#include "model/form_state.h"

class QAction;

namespace quarnex {

class WorkAreaMenu : public QMenu {
  public:
    explicit WorkAreaMenu(QWidget* parent = nullptr);

    // Enables the entries for the current selection and clipboard.
    void Prepare(const TForm1State& state);
    // The captions in the interface's language.
    void Retranslate() const { captions_.Retranslate(); }

    QAction* C2;   // copy
    QAction* P1;   // paste
    QAction* N12;  // separator
    QAction* D2;   // delete
    QAction* N13;  // separator
    QAction* N14;  // properties

  private:
    MenuCaptions captions_{"quarnex::WorkAreaMenu"};
};

}  // namespace quarnex
