// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_texts.h"

#include <QCoreApplication>

namespace quarnex::web {
namespace {

// Keeps the page's texts untranslated in a constant table and looks them up only when PageTexts is
// called, so the result follows the translators installed at that moment. LanguageSwitch bypasses
// that lookup with fixed strings.
struct PageText {
    const char* name;
    const char* text;
};

// Must equal the literal context in each QT_TRANSLATE_NOOP below: lupdate files the texts under
// that literal, and a mismatch would leave them untranslated.
constexpr char kContext[] = "quarnex::WebPage";

const PageText kPageTexts[] = {
    {"close", QT_TRANSLATE_NOOP("quarnex::WebPage", "关闭")},
    {"ok", QT_TRANSLATE_NOOP("quarnex::WebPage", "确定")},
    // The pupils' page's button that turns on the editor for its copy.
    {"edit", QT_TRANSLATE_NOOP("quarnex::WebPage", "编辑")},
    // The size box of the note's font chooser.
    {"fontSize", QT_TRANSLATE_NOOP("quarnex::WebPage", "字号:")},
};

}  // namespace

QJsonObject PageTexts() {
    QJsonObject texts;
    for (const PageText& text : kPageTexts)
        texts.insert(text.name, QCoreApplication::translate(kContext, text.text));
    return texts;
}

QJsonObject LanguageSwitch() {
    return QJsonObject{
        {"label", QString::fromUtf8("语言 / Language")},
        {"choices",
         QJsonArray{
             QJsonObject{{"code", "zh"}, {"name", QString::fromUtf8("中文")}, {"tag", "zh-CN"}},
             QJsonObject{{"code", "en"}, {"name", "English"}, {"tag", "en"}}}}};
}

}  // namespace quarnex::web
