// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/angles.h"
#include "model/experiment_file.h"
#include "tests/engine/engine_scene.h"
#include "tools/trace_command.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;
using testing_scene::Scene;

// Runs RunTrace inside the test process on experiment files in a scratch folder, and checks its
// exit code, its JSON and its error text. Trace turns a scene into file bytes, Write stores them,
// and TraceFile runs the command on the path and parses what it printed into report_. Beams,
// Pieces and End read that shared report_, so they are of use only after a run, and a second run
// in the same test replaces the results of the first.
class TraceCommandTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart; tests of one process use
        // the same name in turn, each removing the folder when it ends.
        dir_ = fs::temp_directory_path() / ("trace-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Saves the scene's experiment and traces the file.
    int Trace(Scene& scene) { return TraceFile(Write(FormatExperiment(scene.state()))); }
    int TraceFile(const std::string& path) {
        out_.str({});
        err_.str({});
        const int code = RunTrace(path, out_, err_);
        // A refused file prints nothing, and empty text parses to an empty object: report_ then
        // holds no beams, rather than those of the run before.
        report_ = QJsonDocument::fromJson(QByteArray::fromStdString(out_.str())).object();
        return code;
    }
    // The name is fixed, so a second call in a test overwrites the first file. The temporary
    // stream closes at the end of its statement, before the path is returned, so a reader finds
    // all the bytes.
    std::string Write(const std::string& bytes) {
        const fs::path p = dir_ / "scene.qvr";
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    QJsonArray Beams() const { return report_["beams"].toArray(); }
    // `beam` is the position in the report, not the number under "ray", which counts within a
    // source: after one light ray, the third ray of a point source is beam 3 with ray 2.
    QJsonArray Pieces(int beam) const { return Beams()[beam].toObject()["pieces"].toArray(); }
    std::string End(int beam) const {
        return Beams()[beam].toObject()["end"].toString().toStdString();
    }

    fs::path dir_;
    std::ostringstream out_, err_;
    QJsonObject report_;
};

TEST_F(TraceCommandTest, PiecesInDrawingOrderWithWhatTheyMet) {
    Scene scene;
    scene.Ray(100, 300, 150, 250);     // 45 degrees up
    scene.Mirror(250, 100, 250, 300);  // reflects on the left, met at (250, 150)
    ASSERT_EQ(Trace(scene), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");
    ASSERT_EQ(Beams().size(), 1);
    EXPECT_EQ(Beams()[0].toObject()["ray"].toInt(-1), 0);
    EXPECT_EQ(End(0), "left");
    const QJsonArray pieces = Pieces(0);
    ASSERT_EQ(pieces.size(), 2);

    const QJsonObject first = pieces[0].toObject();
    EXPECT_EQ(first["from"].toArray(), (QJsonArray{150, 250}));
    EXPECT_EQ(first["to"].toArray(), (QJsonArray{250, 150}));
    EXPECT_EQ(first["hit"].toObject(),
              (QJsonObject{{"kind", kPlaneMirror}, {"index", 0}, {"event", "reflect"}}));
    EXPECT_EQ(first["in"].toDouble(), 45);
    EXPECT_NEAR(first["out"].toDouble(), 135, 1e-4);

    const QJsonObject last = pieces[1].toObject();
    EXPECT_TRUE(last["hit"].isNull());
    EXPECT_TRUE(last["out"].isNull());
    EXPECT_NEAR(last["in"].toDouble(), 135, 1e-4);
    // Up-left from (250, 150) until it leaves the work area through its top.
    const QJsonArray to = last["to"].toArray();
    EXPECT_NEAR(to[0].toDouble(), 100, 1e-3);
    EXPECT_EQ(to[1].toDouble(), 0);
}

TEST_F(TraceCommandTest, EventsAndEnds) {
    Scene scene;
    scene.Ray(100, 100, 150, 100);  // 0: into a mirror's back
    // The order of the ends picks the reflecting side: the mirror of the test before, drawn
    // downwards, reflects on its left; this one is drawn upwards, so a ray from the left meets its
    // back.
    scene.Mirror(250, 150, 250, 50);
    scene.Ray(100, 250, 150, 250);  // 1: through glass and a lens
    scene.Rect(300, 200, 350, 300, 1.5f);
    scene.Lens(kConcaveLens, 450, 200, 450, 300, 80);
    scene.Ray(400, 450, 450, 450);  // 2: trapped between mirrors
    // Drawn downwards at x = 600 and upwards at x = 300, the two mirrors face each other, and a
    // level ray between them ends only at the piece limit.
    scene.Mirror(600, 400, 600, 500);
    scene.Mirror(300, 500, 300, 400);
    scene.Ray(20, 20, 20, 20);  // 3: no direction
    ASSERT_EQ(Trace(scene), 0);

    EXPECT_EQ(End(0), "absorbed");
    ASSERT_EQ(Pieces(0).size(), 1);
    EXPECT_EQ(Pieces(0)[0].toObject()["hit"].toObject()["event"], "absorbed");
    EXPECT_TRUE(Pieces(0)[0].toObject()["out"].isNull());

    EXPECT_EQ(End(1), "left");
    QStringList events;
    for (const QJsonValue& p : Pieces(1))
        events << p.toObject()["hit"].toObject()["event"].toString();
    // The last piece met nothing: its null hit reads as an empty object, hence the "" after two
    // glass faces and the lens.
    EXPECT_EQ(events, (QStringList{"refract", "refract", "lens", ""}));

    EXPECT_EQ(End(2), "limit");
    EXPECT_EQ(Pieces(2).size(), kMaxPiecesPerBeam);

    EXPECT_EQ(End(3), "untraced");
    EXPECT_TRUE(Pieces(3).empty());
    EXPECT_EQ(err_.str(), "error\n") << "once for the run";
}

// Beams of point sources and parallel beams name their source; screens list their
// hits with the point and its distance from the screen's first end; a file without
// either prints neither key.
TEST_F(TraceCommandTest, SourcesAreNamedAndScreensListTheirHits) {
    Scene scene;
    scene.Ray(100, 50, 150, 50);
    scene.PointSource(200, 300, 250, 300, 3, -10, 10);
    scene.ParallelBeam(300, 380, 300, 420, 2);
    scene.Screen(600, 100, 600, 500);
    ASSERT_EQ(Trace(scene), 0) << err_.str();
    ASSERT_EQ(Beams().size(), 6);
    EXPECT_FALSE(Beams()[0].toObject().contains("source"));
    EXPECT_EQ(Beams()[0].toObject()["ray"].toInt(-1), 0);
    const QJsonObject third = Beams()[3].toObject();
    EXPECT_EQ(third["ray"].toInt(-1), 2);
    EXPECT_EQ(third["source"].toObject(), (QJsonObject{{"index", 0}, {"kind", kPointSource}}));
    EXPECT_EQ(Beams()[5].toObject()["source"].toObject()["kind"].toInt(), kParallelBeam);
    EXPECT_EQ(End(1), "screen");
    EXPECT_EQ(Pieces(2)[0].toObject()["hit"].toObject()["event"], "screen");

    const QJsonArray screens = report_["screens"].toArray();
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens[0].toObject()["index"].toInt(-1), 0);
    const QJsonArray hits = screens[0].toObject()["hits"].toArray();
    ASSERT_EQ(hits.size(), 5);  // the light ray passes above the screen
    const QJsonObject middle = hits[1].toObject();
    EXPECT_EQ(middle["beam"].toInt(), 2);
    EXPECT_EQ(middle["at"].toArray(), (QJsonArray{600, 300}));
    // The middle ray of three, halfway between -10 and 10, runs level at y = 300, and the screen
    // starts at y = 100: 300 - 100 = 200.
    EXPECT_EQ(middle["along"].toDouble(), 200);
    EXPECT_EQ(hits[3].toObject()["along"].toDouble(), 280);  // the beam's first ray, y = 380

    Scene plain;
    plain.Ray(100, 50, 150, 50);
    ASSERT_EQ(Trace(plain), 0);
    EXPECT_FALSE(report_.contains("screens"));
}

TEST_F(TraceCommandTest, TotalReflectionIsNamed) {
    Scene scene;
    scene.Rect(100, 300, 700, 500, 1.5f);
    // At 30 degrees to the level faces the ray meets one at 60 degrees from its normal, beyond the
    // critical angle asin(1 / 1.5), about 41.8.
    scene.RayAt(300, 400, 30);
    ASSERT_EQ(Trace(scene), 0);
    EXPECT_EQ(Pieces(0)[0].toObject()["hit"].toObject()["event"], "tir");
}

// Every number reads back as the float the engine held.
TEST_F(TraceCommandTest, FloatsReadBackToTheEnginesValues) {
    Scene scene;
    scene.Ray(100, 310, 150, 300);
    scene.Mirror(400, 100, 450, 500);
    scene.Triangle(500, 100, 700, 400, 450, 450, 1.5f);
    ASSERT_EQ(Trace(scene), 0);
    scene.Run();
    const std::vector<TracedPiece>& traced = scene.Traced();
    const QJsonArray pieces = Pieces(0);
    ASSERT_EQ(static_cast<size_t>(pieces.size()), traced.size());
    const UserFrame frame = FrameOf(scene.state());
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        const QJsonObject p = pieces[k].toObject();
        // The engine keeps points in the user frame and angles in radians; the report gives pixels
        // and degrees, so both are converted before comparing.
        const PointF to = frame.ToPixel(traced[k].to);
        // The JSON number is parsed as a double; narrowed to float it must equal the engine's
        // value exactly, so too few printed digits would fail here.
        EXPECT_EQ(static_cast<float>(p["to"].toArray()[0].toDouble()), to.x) << k;
        EXPECT_EQ(static_cast<float>(p["to"].toArray()[1].toDouble()), to.y) << k;
        EXPECT_EQ(static_cast<float>(p["in"].toDouble()),
                  static_cast<float>(traced[k].in * 180 / kPi));
    }
}

TEST_F(TraceCommandTest, ScaleZeroGivesUserFramePoints) {
    // Scale 0 puts every point at (0, 0) in the user frame, so pixels cannot be recovered from it;
    // the report then names its frame.
    Scene scene(400, 300, 0);
    scene.Ray(100, 300, 150, 300);
    ASSERT_EQ(Trace(scene), 0);
    EXPECT_EQ(report_["frame"].toString(), "user");
    const QJsonObject piece = Pieces(0)[0].toObject();
    EXPECT_EQ(piece["from"].toArray(), (QJsonArray{0, 0}));
    EXPECT_EQ(piece["to"].toArray(), (QJsonArray{0, 0}));

    Scene scaled(400, 300, 2);
    scaled.Ray(100, 300, 150, 300);
    ASSERT_EQ(Trace(scaled), 0);
    EXPECT_FALSE(report_.contains("frame"));
    EXPECT_EQ(Pieces(0)[0].toObject()["to"].toArray(), (QJsonArray{800, 300}));
}

TEST_F(TraceCommandTest, RefusedFileGivesTheReadersMessage) {
    EXPECT_EQ(TraceFile(Write("not an experiment\r\n")), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), std::string(kWrongFormatMessage) +
                              "\n第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin\n");
    EXPECT_EQ(TraceFile((dir_ / "missing.qvr").string()), 1);
    EXPECT_NE(err_.str(), "");
}

}  // namespace
}  // namespace quarnex
