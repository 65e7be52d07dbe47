// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog host for window tests: answers from queues the test fills, and records
// the messages, questions, file dialogs and addresses of the window's commands.
#pragma once

#include <gtest/gtest.h>

#include <QPrinter>
#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "qt/dialog_host.h"

namespace quarnex {

// Answers from queues filled by the test; records what was shown and asked.
class ScriptedDialogs final : public DialogHost {
  public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> files;  // nothing: the dialog is cancelled
    // The PDF files the print dialog prints to; nothing: the dialog is cancelled.
    std::deque<std::optional<std::string>> printFiles;
    std::vector<std::string> messages, questions;
    std::vector<std::string> details;  // one for each message, empty when it had none
    std::vector<FileDialogSpec> dialogs;
    std::vector<std::string> addresses;  // handed to the opener
    // The check box of the next file or print dialog that has one: what the user
    // leaves it at; nothing: as it started. Every box seen, as it started.
    std::deque<std::optional<bool>> options;
    std::vector<std::pair<std::string, bool>> optionsShown;
    // The list of choices of the next file dialog that has one: the one the user
    // picks; nothing: as it started.
    std::deque<std::optional<int>> choices;
    bool openerFails = false;  // the opener takes no address

    void Message(const std::string& text, const std::string& detail) override {
        messages.push_back(text);
        details.push_back(detail);
    }
    Answer Ask(const std::string& text, QuestionButtons) override {
        questions.push_back(text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question " << text;
            return Answer::kCancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> OpenFile(const FileDialogSpec& spec) override { return Next(spec); }
    std::optional<std::string> SaveFile(const FileDialogSpec& spec) override { return Next(spec); }
    bool Print(QPrinter& printer, const std::string& option, bool& optionOn) override {
        dialogs.push_back({"PrintDialog1", "", "", ""});
        Choose(option, optionOn);
        if (printFiles.empty()) {
            ADD_FAILURE() << "unexpected print dialog";
            return false;
        }
        const std::optional<std::string> file = printFiles.front();
        printFiles.pop_front();
        if (!file) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(*file));
        return true;
    }
    bool OpenAddress(const std::string& address) override {
        addresses.push_back(address);
        return !openerFails;
    }

  private:
    void Choose(const std::string& option, bool& on) {
        optionsShown.emplace_back(option, on);
        if (options.empty()) return;
        if (options.front()) on = *options.front();
        options.pop_front();
    }
    std::optional<std::string> Next(const FileDialogSpec& spec) {
        dialogs.push_back(spec);
        if (spec.optionOn) Choose(spec.option, *spec.optionOn);
        if (spec.choice && !choices.empty()) {
            if (choices.front()) *spec.choice = *choices.front();
            choices.pop_front();
        }
        if (files.empty()) {
            ADD_FAILURE() << "unexpected dialog " << spec.name;
            return std::nullopt;
        }
        auto f = files.front();
        files.pop_front();
        return f;
    }
};

}  // namespace quarnex
