// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/experiment_file.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/kind_table.h"
#include "model/stored_fields.h"
#include "model/text_lines.h"
#include "platform/files.h"
#include "platform/interface_text.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quarnex {
namespace {

constexpr char kLineEnd[] = "\r\n";

class LineWriter {
  public:
    void Float(float value, const char*) { Add(FloatToStr(value)); }
    void Int(int value) { Add(IntToStr(value)); }
    void WholeFloat(int value) { Add(FloatToStr(value)); }
    void String(const std::string& value, const char*) { Add(value); }

    void Add(const std::string& field) {
        text_ += field;
        text_ += kLineEnd;
    }
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

// The texts below are marked in context "ExperimentFile"; this gives one in the
// interface's language with its parts filled in.
std::string Said(const char* text, std::initializer_list<std::string_view> parts = {}) {
    return InterfaceText("ExperimentFile", text, parts);
}

// What a refused file's lines should have held, for the detail under the message.
constexpr char kFloatExpected[] = QUARNEX_TEXT("ExperimentFile", "浮点数");
constexpr char kIntExpected[] = QUARNEX_TEXT("ExperimentFile", "整数");

// How the detail says what a line should hold: while the file goes on, and when it
// ends before that line.
struct Expectation {
    const char* present;
    const char* missing;
};
constexpr Expectation kValueExpected{QUARNEX_TEXT("ExperimentFile", "应为%1"),
                                     QUARNEX_TEXT("ExperimentFile", "文件提前结束, 应为%1")};
// The first line's text, which the Chinese sets off by a blank.
constexpr Expectation kMagicExpected{QUARNEX_TEXT("ExperimentFile", "应为 %1"),
                                     QUARNEX_TEXT("ExperimentFile", "文件提前结束, 应为 %1")};

// "第 <line> 行: <what>", with `index` counted from 0 as the reader does.
std::string AtLine(size_t index, std::string_view what) {
    return Said(QUARNEX_TEXT("ExperimentFile", "第 %1 行: %2"), {std::to_string(index + 1), what});
}

// What line `index` should hold, saying so when the file ends before it.
std::string Expected(const std::vector<std::string>& lines, size_t index,
                     const Expectation& expectation, std::string_view expected) {
    const char* text = index < lines.size() ? expectation.present : expectation.missing;
    return AtLine(index, Said(text, {expected}));
}

// A line as a refusal quotes it: whole, or its first 80 characters and "…" when it
// is longer, so that a huge damaged line gives a short message.
std::string QuotedLine(std::string_view line) {
    constexpr std::size_t kQuotedCharacters = 80;
    const std::string_view head = LeadingLocalCharacters(line, kQuotedCharacters);
    if (head.size() == line.size()) return std::string(line);
    return std::string(head) + "\xA1\xAD";  // "…" in the file's encoding
}

// Reads consecutive lines as fields; after the first failure it reads nothing more
// and keeps that failure's message and where it happened.
class LineReader {
  public:
    LineReader(const std::vector<std::string>& lines, size_t cursor)
        : lines_(lines), cursor_(cursor) {}

    void Float(float& out, const char*) {
        if (failed()) return;
        const std::string& s = Next();
        if (Conversion<float> c = StrToSingle(s))
            out = *c;
        else
            Fail(FloatConversionMessage(QuotedLine(s)), AtLastLine(kFloatExpected));
    }
    void Int(int& out) {
        if (failed()) return;
        const std::string& s = Next();
        if (Conversion<int> c = StrToInt(s))
            out = *c;
        else
            Fail(IntConversionMessage(QuotedLine(s)), AtLastLine(kIntExpected));
    }
    // An integer read as a float and truncated toward zero.
    void WholeFloat(int& out) {
        if (failed()) return;
        const std::string& s = Next();
        const Conversion<double> c = StrToFloat(s);
        if (!c) return Fail(FloatConversionMessage(QuotedLine(s)), AtLastLine(kFloatExpected));
        const double whole = std::trunc(*c);
        // A number, but not one the whole-number field can hold.
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            return Fail(
                IntConversionMessage(QuotedLine(s)),
                AtLine(cursor_ - 1, Said(QUARNEX_TEXT("ExperimentFile", "数值超出整数范围"))));
        out = static_cast<int>(whole);
    }
    void String(std::string& out, const char*) {
        if (!failed()) out = Next();
    }
    void Skip() { ++cursor_; }

    bool failed() const { return !error_.empty(); }
    LoadOutcome Refusal() const { return {LoadStatus::kBadNumber, error_, detail_}; }
    size_t cursor() const { return cursor_; }

  private:
    const std::string& Next() {
        static const std::string kMissing;
        const size_t i = cursor_++;
        return i < lines_.size() ? lines_[i] : kMissing;
    }
    // Where the line just read failed: it should have held `expected`.
    std::string AtLastLine(const char* expected) const {
        return Expected(lines_, cursor_ - 1, kValueExpected, Said(expected));
    }
    void Fail(const std::string& localMessage, std::string detail) {
        error_ = LocalToUtf8(localMessage);
        detail_ = std::move(detail);
    }

    const std::vector<std::string>& lines_;
    size_t cursor_;
    std::string error_;
    std::string detail_;
};

// A count line that converted but announces more records than a table holds, or
// fewer than none. Line k of the file holds the count of kind code k.
LoadOutcome CountOutOfRange(int kindCode, int count) {
    const std::string what =
        count < 0
            ? Said(QUARNEX_TEXT("ExperimentFile", "元件数目 %1 小于 0"), {std::to_string(count)})
            : Said(QUARNEX_TEXT("ExperimentFile", "元件数目 %1 超过 %2"),
                   {std::to_string(count), std::to_string(kTableCapacity)});
    return {LoadStatus::kWrongFormat, Said(kWrongFormatMessage), AtLine(kindCode, what)};
}

// The first field of a record that the reader could not give back as it is: a
// number that is not finite (the reader refuses "INF" and "NAN"), or a line break
// or a NUL in a single-line text (the reader splits the line there, or ends the file).
class UnreadableField {
  public:
    void Float(float value, const char* name) {
        if (found() || std::isfinite(value)) return;
        text_ = QUARNEX_TEXT("ExperimentFile", "%1 %2 的 %3 不是有限数 (%4)");
        field_ = name;
        value_ = FloatToStr(value);
    }
    void Int(int) {}
    void WholeFloat(int) {}
    void String(const std::string& value, const char* name) {
        if (found()) return;
        if (value.find_first_of("\r\n") != std::string::npos)
            text_ = QUARNEX_TEXT("ExperimentFile", "%1 %2 的%3含有换行");
        else if (value.find('\0') != std::string::npos)
            text_ = QUARNEX_TEXT("ExperimentFile", "%1 %2 的%3含有空字符 (NUL)");
        // The names of the texts are marked in stored_fields.h; those of the
        // numbers are the fields' own.
        if (found()) field_ = Said(name);
    }

    bool found() const { return text_ != nullptr; }
    // The first unreadable field of element `number` (from 1) of kind `kindCode`.
    std::string Problem(int kindCode, int number) const {
        return Said(text_, {InterfaceText("Kind", NameOf(kindCode)), std::to_string(number), field_,
                            value_});
    }

  private:
    const char* text_ = nullptr;
    std::string field_;
    std::string value_;
};

// The reader gives the description back with CR LF between its lines; it splits at
// a lone CR or LF as well, and stops at a NUL.
std::string UnreadableDescription(const std::string& description) {
    if (description.find('\0') != std::string::npos)
        return Said(QUARNEX_TEXT("ExperimentFile", "简介含有空字符 (NUL)"));
    for (size_t i = 0; i < description.size(); ++i) {
        const bool loneCr =
            description[i] == '\r' && (i + 1 == description.size() || description[i + 1] != '\n');
        const bool loneLf = description[i] == '\n' && (i == 0 || description[i - 1] != '\r');
        if (loneCr || loneLf)
            return Said(QUARNEX_TEXT("ExperimentFile", "简介含有单独的回车符或换行符"));
    }
    return "";
}

std::string CannotSave(const std::string& fileName, const std::string& reason) {
    return Said(QUARNEX_TEXT("ExperimentFile", "无法保存文件 \"%1\": %2"), {fileName, reason});
}

}  // namespace

std::string UnsavableContent(const Experiment& state) {
    std::string reason;
    ForEachStoredTable(state, [&](const auto& table, int kindCode) {
        for (int i = 0; i < table.count && reason.empty(); ++i) {
            UnreadableField field;
            VisitStoredFields(field, table.item[i]);
            if (field.found()) reason = field.Problem(kindCode, i + 1);
        }
    });
    return reason.empty() ? UnreadableDescription(state.description) : reason;
}

int FileVersionOf(const Experiment& state) {
    bool second = false;
    ForEachTableIn<SecondVersionKinds>(
        state, [&](const auto& table, int) { second = second || table.count > 0; });
    return second ? 2 : 1;
}

std::string FormatExperiment(const Experiment& state) {
    const bool second = FileVersionOf(state) == 2;
    LineWriter out;
    out.Add(second ? kSecondMagicText : kMagicText);
    const auto count = [&](const auto& table, int kindCode) {
        out.Int(table.count);
        if (kindCode == kPrism) out.Int(0), out.Int(0);  // the reserved kinds 4 and 5
    };
    const auto records = [&](const auto& table, int) {
        for (int i = 0; i < table.count; ++i) VisitStoredFields(out, table.item[i]);
    };
    ForEachTableIn<FirstVersionKinds>(state, count);
    if (second) ForEachTableIn<SecondVersionKinds>(state, count);
    out.Int(state.originX);
    out.Int(state.originY);
    out.WholeFloat(state.scale);
    ForEachTableIn<FirstVersionKinds>(state, records);
    if (second) ForEachTableIn<SecondVersionKinds>(state, records);
    out.Add(state.description);
    return out.Take();
}

// The line (counted from 0) on which byte `at` of the file lies.
size_t LineOfByte(std::string_view bytes, size_t at) {
    const std::string_view before = bytes.substr(0, at);
    const size_t complete = SplitLines(before).size();
    const bool startsALine = before.empty() || before.back() == '\r' || before.back() == '\n';
    return startsALine ? complete : complete - 1;
}

LoadOutcome ParseExperiment(WorkAreaState& state, std::string_view bytes) {
    state.ClearExperiment();
    // No field of a written file holds a NUL; zero bytes are the mark of damage, such
    // as a save cut short while the disk still held its length.
    if (const size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return {LoadStatus::kWrongFormat, Said(kWrongFormatMessage),
                AtLine(LineOfByte(bytes, nul), Said(QUARNEX_TEXT("ExperimentFile", "含有空字符")))};
    const std::vector<std::string> lines = SplitLines(bytes);
    const bool second = !lines.empty() && lines[0] == kSecondMagicText;
    if (lines.empty() || (lines[0] != kMagicText && !second)) {
        return {LoadStatus::kWrongFormat, Said(kWrongFormatMessage),
                Expected(lines, 0, kMagicExpected, kMagicText)};
    }

    // Count lines 1..12 by kind code, and in the second version 13..17; lines 4 and 5
    // are reserved and never parsed.
    int counts[kLastKind + 1] = {};
    const int lastCounted = second ? kLastKind : kNote;
    LineReader header(lines, 1);
    for (int kindCode = kLightRay; kindCode <= lastCounted; ++kindCode) {
        if (kindCode == kThickConvexLens || kindCode == kThickConcaveLens) {
            header.Skip();
            continue;
        }
        int& count = counts[kindCode];
        if (kindCode == kPlainLine || kindCode == kNote)
            header.WholeFloat(count);
        else
            header.Int(count);
        if (header.failed()) return header.Refusal();
        if (count < 0 || count > kTableCapacity) return CountOutOfRange(kindCode, count);
    }

    // Each of these is stored as soon as its own line has converted.
    header.Int(state.originX);
    header.Int(state.originY);
    header.WholeFloat(state.scale);
    if (header.failed()) return header.Refusal();

    // Each table's count is set only once all its records have been read.
    LineReader records(lines, header.cursor());
    const auto read = [&](auto& table, int kindCode) {
        for (int i = 0; i < counts[kindCode]; ++i) VisitStoredFields(records, table.item[i]);
        if (!records.failed()) table.count = counts[kindCode];
    };
    ForEachTableIn<FirstVersionKinds>(state, read);
    if (second) ForEachTableIn<SecondVersionKinds>(state, read);
    if (records.failed()) return records.Refusal();

    // The remaining lines, joined again by CR LF, give back the description as saved.
    for (size_t i = records.cursor(); i < lines.size(); ++i) {
        if (i > records.cursor()) state.description += kLineEnd;
        state.description += lines[i];
    }
    return {};
}

SaveOutcome SaveExperiment(const Experiment& state, const std::string& fileName) {
    // Refused before anything is written, so that the old file stays as it was.
    if (const std::string unsavable = UnsavableContent(state); !unsavable.empty())
        return {false, CannotSave(fileName, unsavable)};
    const FileResult written = ReplaceFile(fileName, FormatExperiment(state));
    if (written.ok) return {};
    return {false, CannotSave(fileName, written.reason)};
}

LoadOutcome LoadExperiment(WorkAreaState& state, const std::string& fileName) {
    std::string bytes;
    const FileResult read = ReadWholeFile(fileName, bytes);
    if (!read.ok) return UnreadableFile(state, fileName, read.reason);
    return ParseExperiment(state, bytes);
}

LoadOutcome UnreadableFile(WorkAreaState& state, const std::string& fileName,
                           const std::string& reason) {
    state.ClearExperiment();
    // There is no line to point at.
    return {LoadStatus::kFileError,
            Said(QUARNEX_TEXT("ExperimentFile", "无法打开文件 \"%1\": %2"), {fileName, reason}),
            {}};
}

}  // namespace quarnex
