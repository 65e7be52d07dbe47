// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the web page of a saved experiment: the page template with the
// experiment file's bytes embedded. The editor and qvrtool write it alike.
#pragma once

#include <string>

#include "exporting/generate_executable.h"
#include "platform/interface_text.h"

namespace quarnex {

// Shown when no page template is found, before the template's file name (context
// "GeneratePage", as the details).
inline constexpr char kNoPageTemplate[] = QUARNEX_TEXT("GeneratePage", "找不到网页模板 ");
// Shown when the template has not exactly one empty experiment element.
inline constexpr char kBadPageTemplate[] = QUARNEX_TEXT("GeneratePage", "网页模板格式不对");

struct PageOutcome {
    std::string message;  // empty on success, else what to show (UTF-8)
    std::string detail;   // which file failed and why, to show under the message, in the
                          // interface's language

    bool ok() const { return message.empty(); }
};

// Writes `targetPath` as the page of the template `templatePath` with every byte of
// `experimentPath` embedded (page_writer.h), by the rules every saved file follows
// (platform/files.h). The failures give generation's messages for its steps:
// kCopyFailed when the target is the template or the experiment file itself, the
// template cannot be read or the target cannot be opened; kReadFailed when the
// experiment file cannot be read; kAppendFailed when the page cannot be written
// whole; and kBadPageTemplate, in the interface's language. The page appears at the target only
// when it is complete: after a failure the target is the old file, or there is none.
PageOutcome GeneratePage(const std::string& templatePath, const std::string& experimentPath,
                         const std::string& targetPath);

}  // namespace quarnex
