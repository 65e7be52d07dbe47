// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/render_command.h"

#include <memory>
#include <optional>
#include <ostream>

#include "engine/run.h"
#include "exporting/refusal.h"
#include "exporting/work_area_picture.h"
#include "model/experiment_file.h"
#include "platform/files.h"

namespace quarnex {

int RunRender(const std::string& fileName, const std::string& outPath, bool run, std::ostream& err,
              RunOptions options) {
    const std::optional<PictureFormat> format = PictureFormatOf(outPath);
    if (!format) {
        err << "the output must end in .png or .svg: " << outPath << '\n';
        return 1;
    }
    // A picture saved onto the experiment (an experiment may have any name) would
    // replace it.
    if (SameFile(outPath, fileName)) {
        err << "the output is the experiment itself: " << outPath << '\n';
        return 1;
    }
    auto state = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome = LoadExperiment(*state, fileName);
    if (!outcome.accepted()) {
        PrintRefusal(outcome, err);
        return 1;
    }
    // Drawn into memory, then saved as every file is saved: a picture that cannot be
    // written whole leaves the old file, or none.
    LineAngleError error;
    const QByteArray picture = *format == PictureFormat::kPng
                                   ? PngFile(WorkAreaImage(*state, run, options, error))
                                   : SvgFile(*state, run, options, fileName, error);
    const FileResult written =
        ReplaceFile(outPath, std::string_view(picture.constData(), picture.size()));
    if (!written.ok) {
        err << "cannot write " << outPath << ": " << written.reason << '\n';
        return 1;
    }
    if (error.Take()) err << "error\n";
    return 0;
}

}  // namespace quarnex
