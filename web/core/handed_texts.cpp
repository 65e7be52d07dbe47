// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/handed_texts.h"

#include <map>
#include <utility>

#include "platform/interface_text.h"

namespace quarnex::web {
namespace {

using TextKey = std::pair<std::string, std::string>;  // context, source

// Built on the first call and shared by the functions below, which lets the translator be a plain
// function with no state handed to it.
std::map<TextKey, std::string>& Table() {
    static std::map<TextKey, std::string> table;
    return table;
}

// An empty translation: InterfaceText keeps the text as written.
std::string TranslatedByTable(const char* context, const char* text) {
    const auto found = Table().find(TextKey(context, text));
    return found == Table().end() ? std::string() : found->second;
}

}  // namespace

void ClearHandedTexts() {
    InstallTextTranslator(nullptr);
    Table().clear();
}

void AddHandedText(std::string context, std::string source, std::string translation) {
    // A second translation for the same context and source replaces the first, where insert would
    // keep the old one.
    Table().insert_or_assign(TextKey(std::move(context), std::move(source)),
                             std::move(translation));
    // Repeated for each text, since ClearHandedTexts may have taken the translator out.
    InstallTextTranslator(&TranslatedByTable);
}

}  // namespace quarnex::web
