// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/run.h"
#include "model/experiment_file.h"
#include "qt/image_canvas.h"
#include "render/redraw.h"
#include "tests/support/scratch_files.h"
#include "tools/render_command.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// One ray reflected by a plane mirror, with a note.
std::unique_ptr<WorkAreaState> MirrorScene() {
    // The ray starts at (100, 300) and runs level to the right. The mirror goes from (400, 200) to
    // (450, 400), so the ray meets it halfway, at (425, 300). The pixel and angle checks below
    // rest on these numbers.
    auto s = std::make_unique<WorkAreaState>();
    s->originX = 400, s->originY = 300, s->scale = 1;
    s->lightRays.count = 1;
    s->lightRays.item[0] = LightRay{"", 100, 300, 150, 300, 1, 255, 0, 0};
    s->planeMirrors.count = 1;
    s->planeMirrors.item[0] = PlaneMirror{"", 400, 200, 450, 400, 255, 255, 0};
    s->notes.count = 1;
    s->notes.item[0] =
        Note{"\xB7\xB4\xC9\xE4", 20, 20, 0, 0, 255, 255, 255, 12, "\xCB\xCE\xCC\xE5"};
    return s;
}

// Draws the reference picture in memory with the same drawing calls but without the file or the
// command. A change in the drawing code moves both sides of a comparison, so the tests also check
// a fixed pixel and fixed label texts.
QImage Expected(bool run, RunOptions options = {}) {
    auto s = MirrorScene();
    QImage image = NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight));
    ImageCanvas canvas(&image);
    LineAngleError error;
    // The scene comes first and the run draws over it. The other order could cover the light path.
    ReDraw(*s, canvas, error);
    if (run) {
        auto tables = std::make_unique<RunTables>();
        RunExperiment(*s, *tables, canvas, error, nullptr, options);
    }
    return image;
}

class RenderCommandTest : public testing::Test {
  protected:
    // The scene goes through the file format, so RunRender reads it back as it would a saved
    // experiment.
    void SetUp() override {
        file_ = (dir_ / "mirror.qvr").string();
        std::ofstream(file_, std::ios::binary) << FormatExperiment(*MirrorScene());
    }
    std::string Out(const char* name) const { return (dir_ / name).string(); }

    testing_files::ScratchDir dir_{"render-test"};
    std::string file_;
    // Collects the messages of every call in a test, so a test that compares the exact text has to
    // empty it first.
    std::ostringstream err_;
};

TEST_F(RenderCommandTest, PngIsTheWorkAreaBitmapAfterARun) {
    ASSERT_EQ(RunRender(file_, Out("run.png"), true, err_), 0) << err_.str();
    ASSERT_EQ(RunRender(file_, Out("still.png"), false, err_), 0) << err_.str();
    const QImage run(QString::fromStdString(Out("run.png")));
    const QImage still(QString::fromStdString(Out("still.png")));
    // ASSERT, because the pixel checks below need a picture that loaded and contains (300, 300).
    ASSERT_EQ(run.size(), QSize(800, 600));
    // A loaded PNG may have another pixel format, and QImage then compares unequal even when the
    // colours agree.
    EXPECT_EQ(run.convertToFormat(QImage::Format_RGB32), Expected(true));
    EXPECT_EQ(still.convertToFormat(QImage::Format_RGB32), Expected(false));
    EXPECT_NE(run, still) << "the run draws the light path";
    // The reflected light leaves the mirror: a red pixel on the ray's line past the head.
    EXPECT_EQ(run.pixelColor(300, 300), QColor(255, 0, 0));
    // x = 300 lies between the ray's second point at 150 and the mirror at 425, so without a run
    // there is no light on this pixel.
    EXPECT_NE(still.pixelColor(300, 300), QColor(255, 0, 0));
}

TEST_F(RenderCommandTest, SvgHoldsTheStrokesAndTheText) {
    ASSERT_EQ(RunRender(file_, Out("run.svg"), true, err_), 0) << err_.str();
    QFile file(QString::fromStdString(Out("run.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(&file));
    EXPECT_EQ(svg.documentElement().tagName(), "svg");
    // A lower bound over both element names, because how strokes are split into elements is up to
    // Qt's SVG writer.
    EXPECT_GT(svg.elementsByTagName("path").size() + svg.elementsByTagName("polyline").size(), 10);
    bool noteFound = false;
    const QDomNodeList texts = svg.elementsByTagName("text");
    // Any text element may match, since the scene can draw texts besides the note. The scene holds
    // the note in bytes that are not UTF-8, so this checks the conversion too.
    for (int i = 0; i < texts.size(); ++i) noteFound |= texts.at(i).toElement().text() == "反射";
    EXPECT_TRUE(noteFound);
}

// The texts of an SVG picture, in document order.
std::vector<QString> SvgTexts(const std::string& path) {
    QFile file(QString::fromStdString(path));
    QDomDocument svg;
    // An unreadable picture gives an empty list. The angle test still fails then, because its
    // expected list holds at least the two labels.
    if (!file.open(QIODevice::ReadOnly) || !svg.setContent(&file)) return {};
    std::vector<QString> out;
    const QDomNodeList texts = svg.elementsByTagName("text");
    for (int i = 0; i < texts.size(); ++i) out.push_back(texts.at(i).toElement().text());
    return out;
}

TEST_F(RenderCommandTest, AnglesLabelTheHitsOfTheRun) {
    const RunOptions angles{true};
    ASSERT_EQ(RunRender(file_, Out("angles.png"), true, err_, angles), 0) << err_.str();
    const QImage labelled(QString::fromStdString(Out("angles.png")));
    EXPECT_EQ(labelled.convertToFormat(QImage::Format_RGB32), Expected(true, angles));
    // Without this check, labels that drew nothing would pass, as both pictures would lack them.
    EXPECT_NE(labelled.convertToFormat(QImage::Format_RGB32), Expected(true));

    // The mirror turns 75.96 degrees from the axis, so its normal 14.04 degrees from
    // the ray: the incidence and the reflection, drawn after the scene's texts.
    ASSERT_EQ(RunRender(file_, Out("angles.svg"), true, err_, angles), 0) << err_.str();
    ASSERT_EQ(RunRender(file_, Out("plain.svg"), true, err_), 0) << err_.str();
    // The texts of the unlabelled picture serve as the base, so the test need not list what the
    // scene itself writes.
    std::vector<QString> expected = SvgTexts(Out("plain.svg"));
    expected.insert(expected.end(), {"14.0°", "14.0°"});
    EXPECT_EQ(SvgTexts(Out("angles.svg")), expected);
}

TEST_F(RenderCommandTest, RefusesOtherFormatsAndBadFiles) {
    EXPECT_EQ(RunRender(file_, Out("x.jpg"), true, err_), 1);
    EXPECT_NE(err_.str().find(".png or .svg"), std::string::npos);
    // Drops the message about the format, which would otherwise precede the text compared exactly
    // below.
    err_.str({});
    std::ofstream(Out("bad.qvr")) << "nothing\r\n";
    EXPECT_EQ(RunRender(Out("bad.qvr"), Out("bad.png"), true, err_), 1);
    EXPECT_EQ(err_.str(), "文件格式不对\n第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin\n");
    // The refusal comes before the output is created, so no empty picture is left.
    EXPECT_FALSE(fs::exists(Out("bad.png")));
    err_.str({});
    // The experiment is valid and the extension is accepted, so the missing folder is what makes
    // this fail.
    EXPECT_EQ(RunRender(file_, Out("no such folder/x.png"), true, err_), 1);
    EXPECT_NE(err_.str().find("cannot write"), std::string::npos);
}

// An experiment may have any name: a picture written onto it, by its name, another
// spelling or a link, would replace it.
TEST_F(RenderCommandTest, RefusesToWriteOntoTheExperiment) {
    // The experiment gets a picture's extension so that the check of the output format lets it
    // through and the check for the same file is reached.
    const std::string scene = Out("scene.png");
    fs::copy_file(file_, scene);
    fs::create_symlink(scene, Out("link.png"));
    // The folder has to exist for "sub/../scene.png" to resolve to the experiment.
    fs::create_directory(Out("sub"));
    const std::string experiment = FormatExperiment(*MirrorScene());
    for (const std::string& target :
         {scene, Out("link.png"), Out("sub/../scene.png"), (dir_ / "." / "scene.png").string()}) {
        err_.str({});
        EXPECT_EQ(RunRender(scene, target, true, err_), 1) << target;
        EXPECT_NE(err_.str().find("the output is the experiment itself"), std::string::npos)
            << target;
        // Read again after each attempt, because a file opened for writing before the refusal
        // would already be cut to nothing.
        std::ifstream in(scene, std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, experiment) << target;
    }
}

}  // namespace
}  // namespace quarnex
