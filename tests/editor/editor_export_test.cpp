// SPDX-License-Identifier: GPL-3.0-or-later
// "导出图片...": the work area as the window shows it, as a PNG or SVG file chosen in
// the export dialog, with the refusals and failures said in a box.
#include <QImage>
#include <QToolButton>
#include <filesystem>

#include "editor/editor_window.h"
#include "editor_window_fixture.h"
#include "engine/line_angle_error.h"
#include "exporting/work_area_picture.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

constexpr char kPictureFormatsText[] = "图片只能导出为 PNG 或 SVG 文件";

class EditorExportTest : public EditorWindowTest {
  protected:
    // A ray towards a 45-degree mirror, repainted but not run; slow runs off.
    void PrepareScene() {
        form_->findChild<QToolButton*>("slowRunButton")->click();
        AddRay();
        state().planeMirrors.item[state().planeMirrors.count++] =
            PlaneMirror{"", 250, 150, 350, 250, 255, 255, 0};
        form_->ReDraw();
    }
    void Export(const std::string& path) {
        host_.files.push_back(path);
        form_->OnExportPicture();
    }
    // What qvrtool render writes of the window's experiment as an SVG file.
    QByteArray RenderedSvg(bool run) {
        auto copy = std::make_unique<WorkAreaState>(state());
        LineAngleError ignored;
        return SvgFile(*copy, run, {}, state().fileName, ignored);
    }
    static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
};

TEST_F(EditorExportTest, PngIsTheWorkAreaAsShownBeforeAndAfterARun) {
    PrepareScene();
    Export(Path("scene.png"));
    const QImage scene(QString::fromStdString(Path("scene.png")));
    ASSERT_FALSE(scene.isNull());
    EXPECT_EQ(Rgb(scene), Rgb(form_->bitmap()));

    form_->OnRun();
    Export(Path("lit.PNG"));
    const QImage lit(QString::fromStdString(Path("lit.PNG")));
    EXPECT_EQ(Rgb(lit), Rgb(form_->bitmap()));
    EXPECT_NE(Rgb(lit), Rgb(scene));  // the light is in it
    EXPECT_TRUE(host_.messages.empty());
    ASSERT_EQ(host_.dialogs.size(), 2u);
    EXPECT_EQ(host_.dialogs[0].name, "ExportDialog1");
}

// Twice and four times as large, smoothed: the work area as shown, light and all,
// each lit pixel of it lit in the larger picture too.
TEST_F(EditorExportTest, PngTwiceOrFourTimesAsLargeIsTheShownPictureSmoothed) {
    PrepareScene();
    form_->OnRun();
    const QImage shown = Rgb(form_->bitmap());
    for (const int size : {1, 2}) {
        const int factor = size == 1 ? 2 : 4;
        const std::string file = Path("large" + std::to_string(factor) + ".png");
        host_.choices.push_back(size);
        Export(file);
        const QImage large(QString::fromStdString(file));
        ASSERT_EQ(large.size(), QSize(800 * factor, 600 * factor));
        int lit = 0, litLarge = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if ((shown.pixel(x, y) & 0xFFFFFF) == 0) continue;
                ++lit;
                // Within a picture pixel of its place.
                bool found = false;
                for (int ly = std::max(0, (y - 1) * factor);
                     ly < std::min(600, y + 2) * factor && !found; ++ly)
                    for (int lx = std::max(0, (x - 1) * factor);
                         lx < std::min(800, x + 2) * factor && !found; ++lx)
                        found = (large.pixel(lx, ly) & 0xFFFFFF) != 0;
                if (found) ++litLarge;
            }
        }
        EXPECT_EQ(litLarge, lit) << factor;
    }
    EXPECT_EQ(host_.dialogs.back().choices.size(), 3u);
}

TEST_F(EditorExportTest, SvgHasTheLightOnlyWhenTheWorkAreaShowsIt) {
    PrepareScene();
    Export(Path("scene.svg"));
    EXPECT_EQ(QByteArray::fromStdString(Contents(Path("scene.svg"))), RenderedSvg(false));

    form_->OnRun();
    Export(Path("lit.Svg"));
    const QByteArray lit = QByteArray::fromStdString(Contents(Path("lit.Svg")));
    EXPECT_EQ(lit, RenderedSvg(true));
    EXPECT_NE(lit, RenderedSvg(false));
    EXPECT_TRUE(lit.startsWith("<?xml"));
    EXPECT_TRUE(host_.messages.empty());
}

// "白色背景" ticked: the black background white, the white ray black, the yellow
// mirror as it is; PNG and SVG alike. The box starts cleared and keeps its state.
TEST_F(EditorExportTest, WhiteBackgroundTurnsTheGreysRoundAndKeepsTheColours) {
    PrepareScene();
    state().lightRays.item[0].red = state().lightRays.item[0].green =
        state().lightRays.item[0].blue = 255;
    form_->ReDraw();
    host_.options.push_back(true);
    Export(Path("paper.png"));
    const QImage paper = Rgb(QImage(QString::fromStdString(Path("paper.png"))));
    const QImage shown = Rgb(form_->bitmap());
    ASSERT_EQ(paper.size(), shown.size());
    EXPECT_EQ(QColor(paper.pixel(790, 590)), QColor(Qt::white)) << "the background";
    EXPECT_EQ(QColor(shown.pixel(150, 200)), QColor(Qt::white));
    EXPECT_EQ(QColor(paper.pixel(150, 200)), QColor(Qt::black)) << "the white ray";
    EXPECT_EQ(QColor(paper.pixel(300, 200)), QColor(shown.pixel(300, 200))) << "the yellow mirror";
    EXPECT_EQ(paper, Rgb(OnPaper(shown)));

    Export(Path("paper.svg"));  // the box as it was left
    auto copy = std::make_unique<WorkAreaState>(state());
    LineAngleError ignored;
    EXPECT_EQ(QByteArray::fromStdString(Contents(Path("paper.svg"))),
              SvgFile(*copy, false, {}, state().fileName, ignored, true));
    EXPECT_NE(QByteArray::fromStdString(Contents(Path("paper.svg"))), RenderedSvg(false));
    ASSERT_EQ(host_.optionsShown.size(), 2u);
    EXPECT_EQ(host_.optionsShown[0], (std::pair<std::string, bool>{"白色背景", false}));
    EXPECT_EQ(host_.optionsShown[1], (std::pair<std::string, bool>{"白色背景", true}));
}

// Each case: the dialog's answer, the question's answer if one is asked, and
// whether a file is left at `target` with what content.
struct RefusalCase {
    const char* what;
    const char* chosen;   // in the test's folder; nullptr: the dialog is cancelled
    bool existing;        // `chosen` holds "old" before the export
    bool overwrite;       // the answer to the overwrite question
    const char* message;  // the start of the box's text, nullptr for none
    bool written;         // `chosen` holds a PNG afterwards
};

class EditorExportRefusalTest : public EditorExportTest,
                                public testing::WithParamInterface<RefusalCase> {};

TEST_P(EditorExportRefusalTest, SaysWhyAndLeavesTheOldFile) {
    const RefusalCase& c = GetParam();
    PrepareScene();
    const std::string target = c.chosen ? Path(c.chosen) : std::string();
    if (c.existing) std::ofstream(target) << "old";
    host_.files.push_back(c.chosen ? std::optional<std::string>(target) : std::nullopt);
    if (c.existing) host_.answers.push_back(c.overwrite ? Answer::kOk : Answer::kCancel);
    form_->OnExportPicture();

    EXPECT_EQ(host_.questions.size(), c.existing ? 1u : 0u);
    if (c.message) {
        ASSERT_EQ(host_.messages.size(), 1u);
        EXPECT_EQ(host_.messages[0].rfind(c.message, 0), 0u) << host_.messages[0];
    } else {
        EXPECT_TRUE(host_.messages.empty());
    }
    if (!c.chosen) return;
    if (c.written) {
        EXPECT_EQ(Rgb(QImage(QString::fromStdString(target))), Rgb(form_->bitmap()));
    } else if (c.existing) {
        EXPECT_EQ(Contents(target), "old");
    } else {
        EXPECT_FALSE(fs::exists(target));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorExportRefusalTest,
    testing::Values(
        RefusalCase{"Cancelled", nullptr, false, false, nullptr, false},
        RefusalCase{"OtherSuffix", "scene.jpg", false, false, kPictureFormatsText, false},
        RefusalCase{"NoSuffix", "scene", false, false, kPictureFormatsText, false},
        RefusalCase{"OverwriteDeclined", "old.png", true, false, nullptr, false},
        RefusalCase{"OverwriteAccepted", "old.png", true, true, nullptr, true},
        RefusalCase{"MissingFolder", "gone/scene.png", false, false, "无法保存图片 \"", false}),
    [](const testing::TestParamInfo<RefusalCase>& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace quarnex
