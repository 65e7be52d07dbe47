// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the plain C++ core that the windows show, in the interface's
// language: English when it is chosen, exactly today's Chinese otherwise.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "editing/dialog_checks.h"
#include "editing/dialog_experiment.h"
#include "editing/mouse.h"
#include "engine/angle_labels.h"
#include "exporting/experiment_trailer.h"
#include "model/experiment_file.h"
#include "model/kind_table.h"
#include "platform/files.h"
#include "platform/interface_text.h"
#include "platform/text_codec.h"
#include "player/appended_experiment.h"
#include "tests/editing/editing_scene.h"
#include "tests/engine/engine_scene.h"
#include "tests/support/interface_language_scope.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

// Runs the core code in English and then in Chinese, and compares each text it produces with
// literals spelled out for both languages. Small helpers provoke one text each: by parsing a
// broken file, refusing a save, playing a mouse gesture or tracing a ray, and they return it as a
// string. The tables pair those texts with their expected wording. The language has to be set
// before a helper runs, because the texts are made during the call, so both tests open a language
// scope first and evaluate the cases inside it.
struct KindNameCase {
    int kind;
    const char* chinese;
    const char* english;
};

// The Chinese column does double duty: it is what NameOf must return in both languages, and
// NameOf's result is in turn the key from which InterfaceText finds the shown name.
constexpr KindNameCase kKindNames[] = {
    {kLightRay, "光线", "Ray"},
    {kRectangularGlass, "方形玻璃", "Glass block"},
    {kPrism, "三角形玻璃", "Prism"},
    {kConvexLens, "理想凸透镜", "Convex lens"},
    {kConcaveLens, "理想凹透镜", "Concave lens"},
    {kConvexMirror, "凸面镜", "Convex mirror"},
    {kConcaveMirror, "凹面镜", "Concave mirror"},
    {kPlaneMirror, "镜子", "Plane mirror"},
    {kPlainLine, "普通线", "Line"},
    {kNote, "注释", "Note"},
};

TEST(CoreTexts, KindNamesInEitherLanguageWhileNameOfStaysChinese) {
    for (const InterfaceLanguage language :
         {InterfaceLanguage::kEnglish, InterfaceLanguage::kChinese}) {
        // Lives for one pass of the outer loop, so both lookups below happen under the language of
        // that pass.
        const InterfaceLanguageScope guard(language);
        for (const KindNameCase& c : kKindNames) {
            const char* expected = language == InterfaceLanguage::kEnglish ? c.english : c.chinese;
            EXPECT_EQ(InterfaceText("Kind", NameOf(c.kind)), expected) << c.kind;
            // Checked in the English pass too: if NameOf followed the language, the lookup above
            // would be handed an English key. EXPECT_STREQ compares the characters, not the
            // pointers.
            EXPECT_STREQ(NameOf(c.kind), c.chinese) << c.kind;
        }
    }
}

// What the reader says of `bytes`: its message, then the line and what it should hold.
std::string Refusal(const std::string& bytes) {
    // Message and detail are joined into one string so that a single expected literal pins both,
    // including the line number in the detail.
    auto state = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome = ParseExperiment(*state, bytes);
    return outcome.message + " | " + outcome.detail;
}

// The magic line and the twelve count lines with `count` for the rays, then `rest`.
std::string Header(const std::string& count, const std::string& rest = "") {
    std::string bytes = std::string(kMagicText) + "\r\n" + count + "\r\n";
    for (int i = 0; i < 11; ++i) bytes += "0\r\n";
    return bytes + rest;
}

// What a save of `state` onto `path` says.
std::string SaveRefusal(const WorkAreaState& state, const std::string& path) {
    return SaveExperiment(state, path).message;
}

// Pointer gestures on a work area of its own; the texts below are what the status
// panels or the new element show after them.
class Gestures {
  public:
    // Plays a whole drag: press at (ax, ay), move to (rx, ry) and release there. Only the outcome
    // of the release is returned; what the press and the move report is dropped.
    MouseOutcome Draw(int kind, int ax, int ay, int rx, int ry) {
        s->armedTool = kind;
        MouseDown(*s, c, latches, MouseButton::kLeft, ax, ay);
        MouseMove(*s, c, latches, rx, ry, false);
        return MouseUp(*s, c, latches, rx, ry);
    }
    // A press alone, with the last argument standing for the held Ctrl key. The outcome is that of
    // the press, before any movement.
    MouseOutcome CtrlDown(int x, int y) {
        return MouseDown(*s, c, latches, MouseButton::kLeft, x, y, true);
    }
    // The scene, canvas and latches are shared by the calls of one gesture, so a release sees what
    // the press left behind. Each helper makes its own Gestures, which keeps one case from
    // affecting the next.
    std::unique_ptr<WorkAreaState> s = editing_test::NewScene();
    RecordingCanvas c;
    WorkAreaLatches latches;
};

// Panel 3 when a ray is drawn while the rays fill their table.
std::string TableFullNotice() {
    Gestures g;
    // Puts the rays on separate heights from y = 10 downwards, well away from the drag at y = 300.
    // The drag then tries to add one ray more than the table holds.
    for (int i = 0; i < kTableCapacity; ++i)
        editing_test::Add(g.s->lightRays, editing_test::Ray(10, 10.0f + i, 50, 10.0f + i));
    // A panel that was not set gives an empty string, so a missing notice shows up as a failed
    // comparison.
    return g.Draw(kLightRay, 100, 300, 200, 300).panels[kNoticePanel].value_or("");
}

// The text of a note the annotation tool adds.
std::string NewNoteText() {
    Gestures g;
    g.Draw(kNote, 100, 400, 100, 400);
    // The label is held in the experiment's 8-bit text, hence the conversion before it is compared
    // with a UTF-8 literal. The count guards the read of item[0]: if no note was added, the result
    // is empty.
    return g.s->notes.count == 1 ? LocalToUtf8(g.s->notes.item[0].label) : "";
}

// Panel 2 at a Ctrl press on a ray, and panel 3 at one on a glass block.
std::string TurnTextAtPress() {
    // The press at (175, 50) lies on the horizontal ray but away from its middle at x = 150.
    // Nothing has moved yet, so the expected angle is 0°.
    Gestures g;
    editing_test::Add(g.s->lightRays, editing_test::Ray(100, 50, 200, 50));
    return g.CtrlDown(175, 50).panels[kAnglePanel].value_or("");
}

// The press at (150, 120) falls inside the block from (100, 100) to (200, 150), a kind that
// refuses turning.
std::string CannotTurnNoticeAtPress() {
    Gestures g;
    editing_test::Add(g.s->rectangularGlasses, editing_test::Block(100, 100, 200, 150));
    return g.CtrlDown(150, 120).panels[kNoticePanel].value_or("");
}

// The label a run with angles draws at the total reflection of a ray inside glass,
// as the canvas receives it (the experiment's 8-bit text); the angles beside it are
// the labels with a decimal point.
std::string TotalReflectionLabels() {
    testing_scene::Scene scene;
    scene.Rect(100, 300, 700, 500, 1.5f);
    // Starts 100 from both the top and the bottom of the glass, at x = 400 - 173.2 = 226.8, so it
    // meets the edge at x = 400 with 60° to the normal. That is beyond the critical angle of index
    // 1.5, about 41.8°. The reflected ray reaches the right side at 30° to its normal and can
    // leave there, so the label is expected just once.
    scene.RayAt(400 - 100 * std::tan(60 * testing_scene::kDeg), 400, 90 - 60);
    RunExperiment(scene.state(), scene.tables(), scene.canvas(), scene.lineAngleError(), nullptr,
                  {true});
    // All matching labels are strung together, so a label drawn twice or an unexpected extra text
    // fails the comparison too.
    std::string labels;
    for (const Shape& shape : scene.canvas().shapes)
        if (shape.kind == ShapeKind::kText && shape.text.find('.') == std::string::npos)
            labels += shape.text;
    return labels;
}

// The text is a function, not a string, because it has to be made anew under each language; a
// string would be fixed in whatever language held while the table was built. `what` names the case
// when it fails.
struct TextCase {
    const char* what;
    std::function<std::string()> text;
    std::string chinese, english;
};

// Every case runs twice on the same files and states, so a case must leave them as it found them.
// The lambdas capture locals by reference, which is why those are set up before the table and
// outlive it.
TEST(CoreTexts, MessagesAndNoticesInEitherLanguage) {
    testing_files::ScratchDir dir("core-texts");
    const std::string readOnly = (dir / "read-only.qvr").string();
    // The unnamed stream closes at the end of this statement, so the content is on file before the
    // next line takes the write permission away.
    std::ofstream(readOnly) << "old";
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    // No file is made here. The saves to this path are to be refused for what the state holds, and
    // the path appears only in the message.
    const std::string never = (dir / "never.qvr").string();
    auto brokenNote = std::make_unique<WorkAreaState>();
    editing_test::Add(brokenNote->notes, editing_test::NoteAt(10, 10, 60, 30));
    brokenNote->notes.item[0].label = "two\nlines";
    auto infiniteRay = std::make_unique<WorkAreaState>();
    editing_test::Add(infiniteRay->lightRays, editing_test::Ray(10, 10, 60, 10));
    infiniteRay->lightRays.item[0].y2 = std::numeric_limits<float>::infinity();
    auto nulInFont = std::make_unique<WorkAreaState>();
    editing_test::Add(nulInFont->notes, editing_test::NoteAt(10, 10, 60, 30));
    // The explicit length of 3 keeps the bytes after the NUL; built from the literal alone, the
    // string would end at "a".
    nulInFont->notes.item[0].fontName = std::string("a\0b", 3);
    auto loneCr = std::make_unique<WorkAreaState>();
    loneCr->description = "a\rb";
    // A generated program whose trailer names an experiment beyond the read limit (the
    // padding takes no room on disk).
    const std::string hugeProgram = (dir / "huge-program").string();
    std::ofstream(hugeProgram, std::ios::binary) << "player";
    // Leaves kReadLimit + 4 bytes after the six of "player", enough for the kReadLimit + 1 the
    // trailer claims, so the refusal is about size and not about a file too short for its trailer.
    std::filesystem::resize_file(hugeProgram, kReadLimit + 10);
    // Append mode matters: opening for output without it would empty the file and lose the
    // padding.
    std::ofstream(hugeProgram, std::ios::binary | std::ios::app)
        << ExperimentTrailer(kReadLimit + 1);
    auto nulInDescription = std::make_unique<WorkAreaState>();
    nulInDescription->description = std::string("a\0b", 3);

    const std::vector<TextCase> cases = {
        {"foreign file", [] { return Refusal("not an experiment\r\n"); },
         "文件格式不对 | 第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin",
         "Wrong file format | Line 1: expected Quarnex Optics Lab V1.0 Velmarin"},
        {"empty file", [] { return Refusal(""); },
         "文件格式不对 | 第 1 行: 文件提前结束, 应为 Quarnex Optics Lab V1.0 Velmarin",
         "Wrong file format | Line 1: the file ends early, expected Quarnex Optics Lab V1.0 "
         "Velmarin"},
        {"not a whole number", [] { return Refusal(Header("x")); },
         "'x' is not a valid integer value | 第 2 行: 应为整数",
         "'x' is not a valid integer value | Line 2: expected a whole number"},
        {"too many", [] { return Refusal(Header("31")); },
         "文件格式不对 | 第 2 行: 元件数目 31 超过 30",
         "Wrong file format | Line 2: element count 31 is above 30"},
        {"fewer than none", [] { return Refusal(Header("-1")); },
         "文件格式不对 | 第 2 行: 元件数目 -1 小于 0",
         "Wrong file format | Line 2: element count -1 is below 0"},
        {"ends early", [] { return Refusal(Header("1", "400\r\n300\r\n1\r\n100\r\n")); },
         "'' is not a valid floating point value | 第 18 行: 文件提前结束, 应为浮点数",
         "'' is not a valid floating point value | Line 18: the file ends early, expected a "
         "number"},
        {"scale beyond int", [] { return Refusal(Header("0", "400\r\n300\r\n1E20\r\n")); },
         "'1E20' is not a valid integer value | 第 16 行: 数值超出整数范围",
         "'1E20' is not a valid integer value | Line 16: the value is beyond the "
         "whole-number range"},
        {"not a regular file",
         [] {
             auto state = std::make_unique<WorkAreaState>();
             return LoadExperiment(*state, "/dev/null").message;
         },
         "无法打开文件 \"/dev/null\": 不是普通文件",
         "Cannot open file \"/dev/null\": Not a regular file"},
        {"experiment of a program too large",
         [&] {
             auto state = std::make_unique<WorkAreaState>();
             // 6 is the length of "player", the program part written above.
             return LoadAppendedExperiment(*state, hugeProgram, 6).message;
         },
         "无法打开文件 \"" + hugeProgram + "\": 文件太大",
         "Cannot open file \"" + hugeProgram + "\": File too large"},
        {"read-only", [&] { return SaveRefusal(WorkAreaState{}, readOnly); },
         "无法保存文件 \"" + readOnly + "\": 文件是只读的",
         "Cannot save file \"" + readOnly + "\": File is read-only"},
        {"note over two lines", [&] { return SaveRefusal(*brokenNote, never); },
         "无法保存文件 \"" + never + "\": 注释 1 的文字含有换行",
         "Cannot save file \"" + never + "\": Note 1: the text holds a line break"},
        {"infinite end", [&] { return SaveRefusal(*infiniteRay, never); },
         "无法保存文件 \"" + never + "\": 光线 1 的 y2 不是有限数 (INF)",
         "Cannot save file \"" + never + "\": Ray 1: y2 is not a finite number (INF)"},
        {"NUL in a font name", [&] { return SaveRefusal(*nulInFont, never); },
         "无法保存文件 \"" + never + "\": 注释 1 的字体名含有空字符 (NUL)",
         "Cannot save file \"" + never + "\": Note 1: the font name holds a null character (NUL)"},
        {"NUL in the description", [&] { return SaveRefusal(*nulInDescription, never); },
         "无法保存文件 \"" + never + "\": 简介含有空字符 (NUL)",
         "Cannot save file \"" + never + "\": The description holds a null character (NUL)"},
        {"lone CR in the description", [&] { return SaveRefusal(*loneCr, never); },
         "无法保存文件 \"" + never + "\": 简介含有单独的回车符或换行符",
         "Cannot save file \"" + never +
             "\": The description holds a lone carriage return or line feed"},
        {"refused value",
         [] {
             // The 1 is the index of the checked text, "abc". If no check failed, the empty
             // CheckFailure stands in and the comparison fails instead of the access.
             return RunChecks({"", "abc"}, {{1, Rule::kNumber}}).value_or(CheckFailure{}).message;
         },
         "你输入的数据有误", "The data entered are wrong"},
        {"what a refused box accepts",
         [] {
             // "0" passes the number rule and fails the positive one, so the text must come from
             // the second rule.
             return RunChecks({"", "0"}, {{1, Rule::kNumber}, {1, Rule::kPositive}})
                 .value_or(CheckFailure{})
                 .accepts;
         },
         "应为大于 0 的有限数", "must be a finite number greater than 0"},
        {"the scales a refused scale box accepts",
         [] {
             return CheckExperiment({"", "0", "0", "0"}).value_or(CheckFailure{}).accepts;
         },
         "应为 1 到 1000 之间的整数", "must be a whole number from 1 to 1000"},
        {"table full", &TableFullNotice, "此类元件已满30个,不能再添加",
         "This kind already has 30 elements, no more can be added"},
        {"turn", &TurnTextAtPress, "旋转:0°", "Turn: 0°"},
        {"cannot turn", &CannotTurnNoticeAtPress, "方形玻璃不能旋转",
         "Glass block cannot be turned"},
        {"new note", &NewNoteText, "注释", "Note"},
        {"total reflection", &TotalReflectionLabels, kTotalReflectionLabel, "total reflection"},
    };
    // The second pass evaluates the same cases again, so a text kept from the English pass would
    // be caught in the Chinese one.
    for (const InterfaceLanguage language :
         {InterfaceLanguage::kEnglish, InterfaceLanguage::kChinese}) {
        const InterfaceLanguageScope guard(language);
        for (const TextCase& c : cases) {
            const std::string& expected =
                language == InterfaceLanguage::kEnglish ? c.english : c.chinese;
            EXPECT_EQ(c.text(), expected) << c.what;
        }
    }
}

}  // namespace
}  // namespace quarnex
