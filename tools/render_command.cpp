#include "tools/render_command.h"

#include <QSvgGenerator>
#include <memory>
#include <ostream>

#include "engine/geometry.h"
#include "engine/run.h"
#include "model/experiment_file.h"
#include "platform/painter_canvas.h"
#include "render/redraw.h"
#include "tools/refusal.h"

namespace quarnex {
namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    return QString::fromStdString(s.substr(s.size() - suffix.size()))
               .compare(QString::fromStdString(suffix), Qt::CaseInsensitive) == 0;
}

void Draw(TForm1State& state, Canvas& canvas, bool run) {
    ReDraw(state, canvas);
    if (!run) return;
    auto tables = std::make_unique<RunTables>();
    NoPace noPace;
    SpeedButton8Click(state, *tables, canvas, noPace);
}

}  // namespace

int RunRender(const std::string& fileName, const std::string& outPath, bool run,
              std::ostream& err) {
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
    const QString out = QString::fromStdString(outPath);
    if (png) {
        QImage image = NewCanvasImage(size);
        {
            PainterCanvas canvas(&image);
            Draw(*state, canvas, run);
        }
        if (!image.save(out, "PNG")) {
            err << "cannot write " << outPath << '\n';
            return 1;
        }
    } else {
        QSvgGenerator generator;
        PrepareSvgGenerator(generator, size);
        generator.setFileName(out);
        generator.setTitle(QString::fromStdString(fileName));
        {
            PainterCanvas canvas(&generator);
            if (!canvas.active()) {
                err << "cannot write " << outPath << '\n';
                return 1;
            }
            Draw(*state, canvas, run);
        }
    }
    if (TakeLineAngleError()) err << "error\n";
    return 0;
}

}  // namespace quarnex
