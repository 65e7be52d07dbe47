// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/interface_text.h"

#include <atomic>

namespace quarnex {

namespace {

// Looks a text up through one process-wide function pointer, falls back to the text as written,
// and fills in parts only after the lookup, so the translator sees the markers.
std::atomic<TextTranslator> installedTranslator{nullptr};

}  // namespace

void InstallTextTranslator(TextTranslator translator) {
    installedTranslator.store(translator);
}

std::string InterfaceText(const char* context, const char* text) {
    // Loaded once, so the null check and the call use the same pointer even if another thread
    // swaps it in between.
    const TextTranslator translator = installedTranslator.load();
    if (translator == nullptr) return text;
    std::string translated = translator(context, text);
    return translated.empty() ? std::string(text) : translated;
}

std::string InterfaceText(const char* context, const char* text,
                          std::initializer_list<std::string_view> parts) {
    return FillIn(InterfaceText(context, text), parts);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // With two parts, %3 gives index 2 and fails here, so '%' and then '3' are copied as
        // written.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
            // Only the pattern is scanned, so a %1 inside a part stays as it is.
            filled += *(parts.begin() + index);
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

}  // namespace quarnex
