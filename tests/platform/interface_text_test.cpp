// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/interface_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnex {
namespace {

// Checks how a marked text becomes the text shown: an installed translator is asked first, the
// text as written stands in when it has no answer, and the parts then replace the numbered
// markers. The translator stays in force between calls, so the test that installs one also takes
// it out.
struct FillInCase {
    const char* pattern;
    std::initializer_list<std::string_view> parts;
    const char* filled;
};

TEST(InterfaceText, FillInPutsEachPartWhereItsNumberStands) {
    // Inserted parts are not filled again: where %1 receives the part "%2", that "%2" stays in the
    // result. A marker without a part stays too.
    const FillInCase cases[] = {
        {"第 %1 行: %2", {"17", "应为浮点数"}, "第 17 行: 应为浮点数"},
        {"line %1: %2", {"17", "a number"}, "line 17: a number"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        {"100% sure, %3 missing", {"a"}, "100% sure, %3 missing"},
        {"ends in %", {"a"}, "ends in %"},
        {"%0 is no marker", {"a"}, "%0 is no marker"},
        {"parts holding %2 stay: %1", {"%2", "y"}, "parts holding y stay: %2"},
    };
    for (const FillInCase& c : cases) EXPECT_EQ(FillIn(c.pattern, c.parts), c.filled) << c.pattern;
}

// An empty result means that there is no translation.
std::string ToEnglish(const char* context, const char* text) {
    if (std::string(context) == "Test" && std::string(text) == "第 %1 行: %2") return "line %1: %2";
    return "";
}

TEST(InterfaceText, TranslatedWhileATranslatorIsInstalledAndAsWrittenOtherwise) {
    EXPECT_EQ(InterfaceText("Test", QUARNEX_TEXT("Test", "第 %1 行: %2"), {"3", "x"}),
              "第 3 行: x");
    InstallTextTranslator(&ToEnglish);
    EXPECT_EQ(InterfaceText("Test", "第 %1 行: %2", {"3", "x"}), "line 3: x");
    EXPECT_EQ(InterfaceText("Test", "光线"), "光线");  // no translation: as written
    EXPECT_EQ(InterfaceText("Other", "第 %1 行: %2"), "第 %1 行: %2");  // another context
    InstallTextTranslator(nullptr);
    EXPECT_EQ(InterfaceText("Test", "第 %1 行: %2"), "第 %1 行: %2");
}

}  // namespace
}  // namespace quarnex
