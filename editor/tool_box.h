// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tool box toolBox: the creation tools and the pointer tool, flat
// buttons of one radio group, so that one of them is down at a time.
#pragma once

#include <QToolBar>
#include <array>

#include "model/kinds.h"

class QButtonGroup;
class QToolButton;

namespace quarnex {

class ToolBox : public QToolBar {
    Q_OBJECT
  public:
    explicit ToolBox(QWidget* parent = nullptr);

    // Puts the button of the tool `kind` down; the pointer tool for 0.
    void ShowTool(int kind);
    // The buttons' hints in the interface's language.
    void RetranslateUi();

  signals:
    // A tool button was clicked: the kind it creates, 0 for the pointer tool.
    void toolClicked(int kind);
    // A tool button was double-clicked; its clicks are reported as well.
    void toolDoubleClicked(int kind);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QButtonGroup* group_;
    // By kind code: pointerTool (pointer), lightRayTool, 11, 12, 14, 15, 17, 18,
    // 25, 26, 24, 21, 22.
    std::array<QToolButton*, kLastKind + 1> buttons_{};
};

}  // namespace quarnex
