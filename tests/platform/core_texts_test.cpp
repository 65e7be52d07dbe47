// The texts of the plain C++ core that the windows show, in the interface's
// language: English when it is chosen, exactly today's Chinese otherwise.
#include <gtest/gtest.h>

#include <string>

#include "model/kind_table.h"
#include "platform/interface_text.h"
#include "tests/support/interface_language_guard.h"

namespace quarnex {
namespace {

using testing_language::InterfaceLanguageGuard;

struct KindNameCase {
    int kind;
    const char* chinese;
    const char* english;
};

constexpr KindNameCase kKindNames[] = {
    {kRay, "光线", "Ray"},
    {kRectGlass, "方形玻璃", "Glass block"},
    {kTriGlass, "三角形玻璃", "Prism"},
    {kConvexLens, "理想凸透镜", "Convex lens"},
    {kConcaveLens, "理想凹透镜", "Concave lens"},
    {kConvexMirror, "凸面镜", "Convex mirror"},
    {kConcaveMirror, "凹面镜", "Concave mirror"},
    {kPlaneMirror, "镜子", "Plane mirror"},
    {kPlainLine, "普通线", "Line"},
    {kAnnotation, "注释", "Note"},
};

TEST(CoreTexts, KindNamesInEitherLanguageWhileNameOfStaysChinese) {
    for (const InterfaceLanguage language :
         {InterfaceLanguage::kEnglish, InterfaceLanguage::kChinese}) {
        const InterfaceLanguageGuard guard(language);
        for (const KindNameCase& c : kKindNames) {
            const char* expected = language == InterfaceLanguage::kEnglish ? c.english : c.chinese;
            EXPECT_EQ(InterfaceText("Kind", NameOf(c.kind)), expected) << c.kind;
            EXPECT_STREQ(NameOf(c.kind), c.chinese) << c.kind;
        }
    }
}

}  // namespace
}  // namespace quarnex
