// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/dialog_experiment.h"

#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quarnex {

// Carries the experiment's settings from the work-area state into edit texts and back.
// CheckExperiment must pass before Store runs, because Store dereferences each parsed integer
// without testing it. The description takes its own route through MemoTextOf and DescriptionOf,
// which change both the character encoding and the line breaks.
ExperimentFields Fill(const WorkAreaState& s) {
    ExperimentFields f;
    f.edits[box::kOriginX] = IntToStr(s.originX);
    f.edits[box::kOriginY] = IntToStr(s.originY);
    f.edits[box::kScale] = IntToStr(s.scale);
    f.slowSteps = s.slowSteps;
    f.memo = MemoTextOf(s.description);
    return f;
}

CheckResult CheckExperiment(const EditTexts& e) {
    if (CheckResult failure = RunChecks(e, {{box::kOriginX, Rule::kNumber},
                                            {box::kOriginY, Rule::kNumber},
                                            {box::kScale, Rule::kNumber},
                                            {box::kOriginX, Rule::kWholeNumber},
                                            {box::kOriginY, Rule::kWholeNumber},
                                            {box::kScale, Rule::kWholeNumber}}))
        return failure;
    const int scale = *StrToInt(e[box::kScale]);
    // Both limits are accepted: 1 and 1000 pass, 0 and 1001 are refused, and so is any negative
    // scale.
    if (scale < kMinScale || scale > kMaxScale)
        return BadInput(
            box::kScale,
            InterfaceText("Editing", QUARNEX_TEXT("Editing", "应为 %1 到 %2 之间的整数"),
                          {IntToStr(kMinScale), IntToStr(kMaxScale)}));
    return std::nullopt;
}

void Store(const ExperimentFields& f, WorkAreaState& s) {
    s.slowSteps = f.slowSteps;
    s.originX = *StrToInt(f.edits[box::kOriginX]);
    s.originY = *StrToInt(f.edits[box::kOriginY]);
    s.scale = *StrToInt(f.edits[box::kScale]);
    s.description = DescriptionOf(f.memo);
}

std::string MemoTextOf(const std::string& description) {
    // Converting first lets the loop work byte by byte: in UTF-8 a CR or LF byte is never part of
    // a longer character.
    const std::string utf8 = LocalToUtf8(description);
    std::string memo;
    memo.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r') {
            memo += utf8[i];
            continue;
        }
        // CR LF, and a lone CR, break the line.
        memo += '\n';
        // Skipping the LF of a pair keeps CR LF from giving two breaks. A lone LF is copied by the
        // branch above.
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    }
    return memo;
}

std::string DescriptionOf(const std::string& memo) {
    std::string utf8;
    // Only a starting size: each lone LF grows to two bytes, so the string may still grow.
    utf8.reserve(memo.size());
    for (size_t i = 0; i < memo.size(); ++i) {
        const char c = memo[i];
        if (c == '\0') continue;
        if (c != '\r' && c != '\n') {
            utf8 += c;
            continue;
        }
        // LF, CR LF and a lone CR each end one line.
        if (c == '\r' && i + 1 < memo.size() && memo[i + 1] == '\n') ++i;
        utf8 += "\r\n";
    }
    return Utf8ToLocal(utf8);
}

}  // namespace quarnex
