// SPDX-License-Identifier: GPL-3.0-or-later
// The angles written at every hit when a run labels them: which angles, where,
// in what colour, and when a slow run shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/angle_labels.h"
#include "engine_scene.h"

namespace quarnex {
namespace {

using testing_scene::kDeg;
using testing_scene::Scene;

const std::string kTotal = kTotalReflectionLabel;

std::string Degrees(const char* digits) {
    return std::string(digits) + "\xA1\xE3";
}

std::vector<Shape> Labels(const RecordingCanvas& canvas) {
    std::vector<Shape> out;
    for (const Shape& s : canvas.shapes)
        if (s.kind == ShapeKind::kText) out.push_back(s);
    return out;
}

std::vector<std::string> Texts(const RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const Shape& s : Labels(canvas)) out.push_back(s.text);
    return out;
}

void RunWithLabels(Scene& scene, bool labels = true) {
    scene.Run({labels});
}

// A ray aimed at (400, 300) from above at `degrees` from the vertical, from the left.
void RayDownTo400x300(Scene& scene, double degrees, double fromY = 200) {
    scene.RayAt(400 - (300 - fromY) * std::tan(degrees * kDeg), fromY, 270 + degrees);
}

struct LabelCase {
    const char* name;
    void (*build)(Scene&);
    std::vector<std::string> texts;  // every label of the run, in drawing order
};

class AngleLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(AngleLabelTest, LabelsEveryHitWithItsAnglesFromTheNormal) {
    const LabelCase& c = GetParam();
    Scene scene;
    c.build(scene);
    RunWithLabels(scene);
    EXPECT_EQ(Texts(scene.canvas()), c.texts);
    for (const Shape& label : Labels(scene.canvas())) {
        EXPECT_EQ(label.fontColor, PackColor(255, 0, 0)) << "the beam's colour";
        EXPECT_EQ(label.brushStyle, BrushStyle::kClear);
        EXPECT_LE(label.fontSize, 9) << "small";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hits, AngleLabelTest,
    testing::Values(
        // A mirror facing up: the incidence and the reflection.
        LabelCase{"PlaneMirror",
                  [](Scene& s) {
                      s.Mirror(500, 300, 300, 300);
                      RayDownTo400x300(s, 30);
                  },
                  {Degrees("30.0"), Degrees("30.0")}},
        // Into glass of index 1.5 and out through the far face: sin 30 / 1.5 =
        // sin 19.47.
        LabelCase{"GlassInAndOut",
                  [](Scene& s) {
                      s.Rect(100, 300, 700, 500, 1.5f);
                      RayDownTo400x300(s, 30);
                  },
                  {Degrees("30.0"), Degrees("19.5"), Degrees("19.5"), Degrees("30.0")}},
        // Inside glass at 60 degrees, beyond the critical 41.8: total reflection at
        // the top face, then out through the right one at 30 degrees, to
        // asin(1.5 sin 30) = 48.59 degrees.
        LabelCase{"TotalReflection",
                  [](Scene& s) {
                      s.Rect(100, 300, 700, 500, 1.5f);
                      s.RayAt(400 - 100 * std::tan(60 * kDeg), 400, 90 - 60);
                  },
                  {Degrees("60.0"), kTotal, Degrees("30.0"), Degrees("48.6")}},
        // Parallel to the axis, 50 pixels off it: out towards the focus 100 pixels
        // behind, atan(50 / 100) = 26.57 degrees from the axis.
        LabelCase{"ConvexLens",
                  [](Scene& s) {
                      s.Lens(kConvexLens, 400, 200, 400, 400, 100);
                      s.RayAt(300, 250, 0);
                  },
                  {Degrees("0.0"), Degrees("26.6")}},
        // Along y = 250 inside a concave mirror of radius 200: the radius at the hit
        // is asin(50 / 200) = 14.48 degrees from the beam.
        LabelCase{"ConcaveMirror",
                  [](Scene& s) {
                      s.Spherical(kConcaveMirror, 400, 300, 200, -30, 30);
                      s.RayAt(300, 250, 0);
                  },
                  {Degrees("14.5"), Degrees("14.5")}},
        // The back of a mirror absorbs: only the incidence.
        LabelCase{"MirrorBack",
                  [](Scene& s) {
                      s.Mirror(300, 300, 500, 300);
                      RayDownTo400x300(s, 20);
                  },
                  {Degrees("20.0")}},
        LabelCase{"NothingMet", [](Scene& s) { s.RayAt(300, 250, 0); }, {}}),
    [](const testing::TestParamInfo<LabelCase>& param) { return param.param.name; });

// The centre of a label's text as the recording canvas measures it.
struct Centre {
    double x, y;
};
Centre CentreOf(const Shape& label) {
    return {label.left + label.text.size() * RecordingCanvas::kCharWidth / 2.0,
            label.top + RecordingCanvas::kLineHeight / 2.0};
}

// The box of a label's text as the recording canvas measures it.
struct Box {
    double left, top, right, bottom;
};
Box BoxOf(const Shape& label) {
    return {static_cast<double>(label.left), static_cast<double>(label.top),
            label.left + label.text.size() * static_cast<double>(RecordingCanvas::kCharWidth),
            static_cast<double>(label.top + RecordingCanvas::kLineHeight)};
}
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(AngleLabelPlaceTest, IncidenceOnTheIncomingSideReflectionOnTheOutgoingSide) {
    Scene scene(100, 550);  // the axes and their numbers away from the hit
    scene.Mirror(500, 300, 300, 300);
    RayDownTo400x300(scene, 30);
    RunWithLabels(scene);
    const std::vector<Shape> labels = Labels(scene.canvas());
    ASSERT_EQ(labels.size(), 2u);
    // The light comes from the upper left and leaves to the upper right; each label
    // lies on its beam's side of the normal, above the mirror near the hit, clear of
    // both beams (60 degrees from the mirror) and of the other label.
    for (const Shape& label : labels) {
        const Centre c = CentreOf(label);
        EXPECT_LT(c.y, 300);
        EXPECT_LT(std::hypot(c.x - 400, c.y - 300), 100);
        const Box b = BoxOf(label);
        for (double t = 0; t < 200; t += 0.5)
            for (const double sign : {-1.0, 1.0}) {
                const double x = 400 + sign * t * std::cos(60 * kDeg),
                             y = 300 - t * std::sin(60 * kDeg);
                EXPECT_FALSE(x > b.left && x < b.right && y > b.top && y < b.bottom) << label.text;
            }
    }
    EXPECT_LT(CentreOf(labels[0]).x, 400);
    EXPECT_GT(CentreOf(labels[1]).x, 400);
    EXPECT_FALSE(Overlap(BoxOf(labels[0]), BoxOf(labels[1])));
}

// Labels keep clear of each other, of the axes' numbers and of the light at their
// hit: at a mirror on the x axis hit near the origin, at normal incidence (where the
// beam runs along the normal), and at a total reflection whose two texts sit side
// by side.
TEST(AngleLabelPlaceTest, LabelsKeepClearOfEachOtherTheNumbersAndTheLight) {
    Scene scene;  // the origin at (400, 300)
    scene.Mirror(500, 300, 300, 300);
    RayDownTo400x300(scene, 5);
    RunWithLabels(scene);
    const std::vector<Shape> labels = Labels(scene.canvas());
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FALSE(Overlap(BoxOf(labels[0]), BoxOf(labels[1])));
    // The numbers of the y axis at 50 and 100 above the origin.
    for (const Box number : {Box{403, 250, 403 + 2 * 8, 266}, Box{403, 200, 403 + 3 * 8, 216}})
        for (const Shape& label : labels) EXPECT_FALSE(Overlap(BoxOf(label), number)) << label.text;
    // The incoming beam, nearly along the normal, crosses neither.
    for (const Shape& label : labels) {
        const Box b = BoxOf(label);
        for (double y = 200; y < 300; y += 1) {
            const double x = 400 - (300 - y) * std::tan(5 * kDeg);
            EXPECT_FALSE(x > b.left && x < b.right && y > b.top && y < b.bottom) << label.text;
        }
    }
}

TEST(AngleLabelPlaceTest, LabelsOnlyAddTextToThePicture) {
    Scene plain, labelled;
    for (Scene* s : {&plain, &labelled}) {
        s->Rect(100, 300, 700, 500, 1.5f);
        s->Mirror(650, 100, 750, 200);
        RayDownTo400x300(*s, 30);
    }
    RunWithLabels(plain, false);
    RunWithLabels(labelled);
    EXPECT_TRUE(plain.canvas().shapes.empty());
    EXPECT_FALSE(labelled.canvas().shapes.empty());
    EXPECT_EQ(labelled.canvas().strokes, plain.canvas().strokes);
}

TEST(AngleLabelSlowRunTest, EachLabelAppearsWithItsPiece) {
    Scene scene;
    scene.Rect(100, 300, 700, 500, 1.5f);
    RayDownTo400x300(scene, 30);
    // The labels drawn when each slow-run wait shows the picture.
    std::vector<std::size_t> shown;
    scene.RunSlowly([&](int) { shown.push_back(Labels(scene.canvas()).size()); }, {true});
    // The first wait shows the piece into the glass with its incidence; the second
    // the piece inside with the refraction at the entry and the incidence at the exit.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], 1u);
    EXPECT_EQ(shown[1], 3u);
    EXPECT_EQ(Labels(scene.canvas()).size(), 4u);
}

}  // namespace
}  // namespace quarnex
