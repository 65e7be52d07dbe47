// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment text file: one value per line, CR LF line ends, GB18030 bytes.
#pragma once

#include <string>
#include <string_view>

#include "model/work_area_state.h"
#include "platform/interface_text.h"

namespace quarnex {

// The first line of every experiment file of the first version, and of the second,
// which is written only for an experiment that uses a kind the first cannot hold.
inline constexpr char kMagicText[] = "Quarnex Optics Lab V1.0 Velmarin";
inline constexpr char kSecondMagicText[] = "Quarnex Optics Lab V2.0 Velmarin";
// Shown when a file is not an experiment file (UTF-8, like every message here).
inline constexpr char kWrongFormatMessage[] = QUARNEX_TEXT("ExperimentFile", "文件格式不对");

enum class LoadStatus {
    kAccepted,
    kWrongFormat,  // first line not a magic text, or a count outside 0..30
    kBadNumber,    // a number line did not convert; message names the line's text
    kFileError,    // the file could not be read; message names it and the reason
};

struct LoadOutcome {
    LoadStatus status = LoadStatus::kAccepted;
    std::string message;  // UTF-8, ready to show; empty when accepted
    // UTF-8: where a refused file is wrong, its 1-based line and what that line
    // should hold ("第 17 行: 应为浮点数"). Empty when accepted and on a file error.
    std::string detail;

    bool accepted() const { return status == LoadStatus::kAccepted; }
};

struct SaveOutcome {
    bool ok = true;
    std::string message;  // UTF-8: names the file and the reason when !ok
};

// The file version an experiment is written in: 2 when a table that only the second
// version holds has records, else 1.
int FileVersionOf(const Experiment& state);

// The whole file text for the stored part of the experiment, in its FileVersionOf.
std::string FormatExperiment(const Experiment& state);

// Empties the experiment (ClearExperiment) and reads `bytes` into it. On a bad number the
// tables read before the faulty line keep their records, the one being read and
// all later ones stay empty, and origin and scale hold what was read before it.
// The caller repaints when the outcome is accepted.
LoadOutcome ParseExperiment(WorkAreaState& state, std::string_view bytes);

// What a file of this experiment could not give back as it is, as the reason a
// save refuses it (UTF-8, naming the element and its field: "注释 3 的文字含有换行",
// "凸面镜 1 的 xs 不是有限数 (INF)"); empty when reading the file back gives the
// same experiment.
std::string UnsavableContent(const Experiment& state);

// Writes the experiment to `fileName` by the saving rules of ReplaceFile (the old
// file stays as it was when the save fails). An experiment the reader could not
// give back (UnsavableContent) is refused before anything is written.
SaveOutcome SaveExperiment(const Experiment& state, const std::string& fileName);

// Empties the experiment and reads the file `fileName` into it. A file that is not
// a regular file, or larger than the read limit, is refused before it is read.
LoadOutcome LoadExperiment(WorkAreaState& state, const std::string& fileName);

// What loading gives for a file that could not be read: the experiment emptied and
// a message that names the file and `reason`.
LoadOutcome UnreadableFile(WorkAreaState& state, const std::string& fileName,
                           const std::string& reason);

}  // namespace quarnex
