// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/appended_experiment.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "exporting/experiment_trailer.h"
#include "platform/files.h"
#include "platform/interface_text.h"

namespace quarnex {
namespace {

// The experiment of `length` bytes before the trailer at the end of the program
// `path`, which is `size` bytes long.
LoadOutcome LoadBeforeTrailer(WorkAreaState& state, const std::string& path, std::uint64_t size,
                              std::uint64_t length) {
    // The caller has checked that size is at least kTrailerSize, so the subtraction cannot wrap;
    // adding to length instead could overflow with a huge recorded value.
    if (length > size - kTrailerSize) {
        state.ClearExperiment();
        return {LoadStatus::kWrongFormat, InterfaceText("ExperimentFile", kWrongFormatMessage),
                InterfaceText("AppendedExperiment", kTrailerDoesNotFit, {std::to_string(length)})};
    }
    // Checked before reading, so an oversized experiment is refused without loading its bytes.
    if (length > kReadLimit)
        return UnreadableFile(state, path, InterfaceText("Files", kFileTooLarge));
    std::string bytes;
    // With a 16-byte trailer, say, size 1000 and length 200, reading starts at 784 and covers 216
    // bytes up to the file's end; the substr below drops the trailer.
    const FileResult read =
        ReadFileFrom(path, size - kTrailerSize - length, bytes, length + kTrailerSize);
    if (!read.ok) return UnreadableFile(state, path, read.reason);
    return ParseExperiment(state, std::string_view(bytes).substr(0, length));
}

}  // namespace

LoadOutcome LoadAppendedExperiment(WorkAreaState& state, const std::string& ownPath,
                                   std::uint64_t ownSize) {
    // The error_code form does not throw. If the size or the tail cannot be read, control falls
    // through to the read from ownSize, whose failure is then reported.
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(ownPath, error);
    std::string tail;
    if (!error && size >= kTrailerSize &&
        ReadFileFrom(ownPath, size - kTrailerSize, tail, kTrailerSize).ok) {
        if (const std::optional<std::uint64_t> length = TrailerLength(tail))
            return LoadBeforeTrailer(state, ownPath, size, *length);
    }

    std::string appended;
    const FileResult read = ReadFileFrom(ownPath, ownSize, appended);
    if (!read.ok) return UnreadableFile(state, ownPath, read.reason);
    return ParseExperiment(state, appended);
}

}  // namespace quarnex
