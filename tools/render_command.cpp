#include "tools/render_command.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <memory>
#include <ostream>

#include "engine/run.h"
#include "model/experiment_file.h"
#include "platform/files.h"
#include "platform/image_canvas.h"
#include "platform/svg_canvas.h"
#include "render/redraw.h"
#include "tools/refusal.h"

namespace quarnex {
namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    return QString::fromStdString(s.substr(s.size() - suffix.size()))
               .compare(QString::fromStdString(suffix), Qt::CaseInsensitive) == 0;
}

void Draw(TForm1State& state, Canvas& canvas, bool run, RunOptions options, LineAngleError& error) {
    ReDraw(state, canvas, error);
    if (!run) return;
    auto tables = std::make_unique<RunTables>();
    NoPace noPace;
    SpeedButton8Click(state, *tables, canvas, noPace, error, nullptr, options);
}

}  // namespace

int RunRender(const std::string& fileName, const std::string& outPath, bool run, std::ostream& err,
              RunOptions options) {
    const bool png = EndsWith(outPath, ".png");
    if (!png && !EndsWith(outPath, ".svg")) {
        err << "the output must end in .png or .svg: " << outPath << '\n';
        return 1;
    }
    auto state = std::make_unique<TForm1State>();
    const LoadOutcome outcome = LoadExperiment(*state, fileName);
    if (!outcome.accepted()) {
        PrintRefusal(outcome, err);
        return 1;
    }
    const QSize size(kWorkAreaWidth, kWorkAreaHeight);
    // Drawn into memory, then saved as every file is saved: a picture that cannot be
    // written whole leaves the old file, or none.
    QByteArray picture;
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    LineAngleError error;
    if (png) {
        QImage image = NewCanvasImage(size);
        {
            ImageCanvas canvas(&image);
            Draw(*state, canvas, run, options, error);
        }
        image.save(&buffer, "PNG");
    } else {
        QSvgGenerator generator;
        PrepareSvgGenerator(generator, size);
        generator.setOutputDevice(&buffer);
        generator.setTitle(QString::fromStdString(fileName));
        SvgCanvas canvas(&generator);
        Draw(*state, canvas, run, options, error);
    }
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
