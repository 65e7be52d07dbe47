// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the core (plain C++) that the windows show, written in Chinese like every
// source string of the interface.
//
// QUARNEX_TEXT(context, text) marks a text for the translation tools (lupdate reads it
// as QT_TRANSLATE_NOOP) and stands for the text itself. InterfaceText gives a marked
// text in the interface's language: through the translator a program installed, and
// as written when none is installed, as in qvrtool, whose messages never change.
//
// A text with parts filled in is marked whole, with %1, %2, ... where the parts go
// ("第 %1 行: %2"), so that a translation can put them in its own order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#define QUARNEX_TEXT(context, text) text

namespace quarnex {

// Gives the translation of `text` (UTF-8) in `context`, or an empty string when it has
// none.
using TextTranslator = std::string (*)(const char* context, const char* text);

// Puts `translator` in force for every later InterfaceText; nullptr removes it.
void InstallTextTranslator(TextTranslator translator);

// `text` in the interface's language.
std::string InterfaceText(const char* context, const char* text);

// `text` in the interface's language with %1, %2, ... replaced by `parts` in order.
std::string InterfaceText(const char* context, const char* text,
                          std::initializer_list<std::string_view> parts);

// Replaces %1 ... %9 in `pattern` by `parts` (a marker without a part stays as written).
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace quarnex
