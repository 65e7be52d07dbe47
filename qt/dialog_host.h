// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window's commands ask the user: messages, questions, file and print dialogs,
// and where they hand addresses to the desktop. The widget host shows real boxes
// and dialogs and uses the desktop's opener; tests put a scripted one in its place
// and answer without a person.
#pragma once

#include <optional>
#include <string>

#include "qt/file_dialogs.h"
#include "qt/message_box.h"
#include "qt/open_link.h"
#include "qt/print_dialog.h"

class QPrinter;
class QWidget;

namespace quarnex {

class DialogHost {
  public:
    virtual ~DialogHost() = default;

    // `detail`, when not empty, says more under the message (where a file is wrong).
    virtual void Message(const std::string& text, const std::string& detail = {}) = 0;
    virtual Answer Ask(const std::string& text, QuestionButtons buttons) = 0;
    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> OpenFile(const FileDialogSpec& spec) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogSpec& spec) = 0;
    // Sets up `printer` for a printer or a PDF file the user chooses, with a check
    // box captioned `option` started and left in `optionOn`; false when the dialog
    // was cancelled.
    virtual bool Print(QPrinter& printer, const std::string& option, bool& optionOn) = 0;
    // Opens a web or mail address (UTF-8); false when nothing took it.
    virtual bool OpenAddress(const std::string& address) = 0;
};

// The boxes and dialogs of the platform, over `parent`.
class WidgetDialogHost final : public DialogHost {
  public:
    explicit WidgetDialogHost(QWidget* parent) : parent_(parent) {}

    void Message(const std::string& text, const std::string& detail) override {
        ShowMessage(parent_, text, detail);
    }
    Answer Ask(const std::string& text, QuestionButtons buttons) override {
        return AskQuestion(parent_, text, buttons);
    }
    std::optional<std::string> OpenFile(const FileDialogSpec& spec) override {
        return RunOpenDialog(parent_, spec);
    }
    std::optional<std::string> SaveFile(const FileDialogSpec& spec) override {
        return RunSaveDialog(parent_, spec);
    }
    bool Print(QPrinter& printer, const std::string& option, bool& optionOn) override {
        return RunPrintDialog(parent_, printer, option, optionOn);
    }
    bool OpenAddress(const std::string& address) override { return OpenWithDesktop(address); }

  private:
    QWidget* parent_;
};

}  // namespace quarnex
