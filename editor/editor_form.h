// The editor's main window.
#pragma once

#include <string>

#include "mainwindow/tform1.h"

namespace quarnex {

class WorkAreaMenu;

class EditorForm : public TForm1 {
    Q_OBJECT
public:
    explicit EditorForm(QWidget* parent = nullptr);

    // Opens the experiment `fileName` into the window; failures are shown.
    void OpenAtStart(const std::string& fileName);

    // The properties command, from the tool bar and the work area's menu.
    void N14Click();

protected:
    void PreparePopupMenu() override;
    bool DoubleClickOpensProperties() const override { return true; }

    WorkAreaMenu* PopupMenu1;
};

}  // namespace quarnex
