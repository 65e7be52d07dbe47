// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialogs' rules without widgets: what they show for a record, which
// entries their OK refuses, and what a confirmed edit stores.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "editing/dialog_elements.h"
#include "editing/dialog_experiment.h"
#include "editing/dialog_values.h"
#include "engine/geometry.h"
#include "platform/recording_canvas.h"
#include "platform/text_codec.h"

namespace quarnex {
namespace {

// Exercises the three steps of a property dialog as plain functions: Fill turns a record into box
// texts, a check returns nothing or the box it refuses, and Store writes the texts back into the
// record. Box texts are either built by hand with Edits and With, or taken from Fill, changed in a
// box or two and stored, which also shows what an untouched box does. Most tests share this frame,
// with its origin at pixel (400, 300), y counted upwards and scale 1, so pixel (100, 200) reads as
// (-300, 100).
constexpr UserFrame kFrame{400, 300, 1};

// Builds box texts from pairs of box number and text. Boxes not listed stay empty, which some
// cases rely on, and a number listed twice keeps its last text.
EditTexts Edits(std::vector<std::pair<int, std::string>> texts) {
    EditTexts edits;
    for (auto& [n, text] : texts) edits[n] = std::move(text);
    return edits;
}

// Boxes 1 to 4 hold the two ends, 5 the angle and 6 the factor. x shows as 100 - 400 = -300 and y
// as 300 - 200 = 100; the ends share a y and run rightwards, hence angle 0. Red sits in the
// colour's lowest byte.
TEST(DialogFillTest, RayShowsUserCoordinatesAndItsAngle) {
    const LightRay ray{"", 100, 200, 200, 200, 1, 255, 0, 0};
    LineAngleError error;
    const ElementFields f = Fill(ray, kFrame, error);
    EXPECT_EQ(f.edits[1], "-300");
    EXPECT_EQ(f.edits[2], "100");
    EXPECT_EQ(f.edits[3], "-200");
    EXPECT_EQ(f.edits[4], "100");
    EXPECT_EQ(f.edits[5], "0");
    EXPECT_EQ(f.edits[6], "1");
    EXPECT_EQ(f.color, 0x0000FFu);
}

// The offset from the origin is multiplied after the subtraction: (100.5 - 400) * 3 = -898.5 in x,
// and (300 - 290) * 3 = 30 in y, where the sign is turned round.
TEST(DialogFillTest, ScaleMultipliesTheShownCoordinates) {
    const PlaneMirror mirror{"", 100.5f, 200, 420, 290, 0, 0, 0};
    LineAngleError error;
    const ElementFields f = Fill(mirror, UserFrame{400, 300, 3}, error);
    EXPECT_EQ(f.edits[1], "-898.5");
    EXPECT_EQ(f.edits[2], "300");
    EXPECT_EQ(f.edits[3], "60");
    EXPECT_EQ(f.edits[4], "30");
}

struct AngleCase {
    float x1, y1, x2, y2;
    const char* shown;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be reported as raw bytes.
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << "(" << c.x1 << ", " << c.y1 << ") -> (" << c.x2 << ", " << c.y2 << ")";
}

class DialogAngleTest : public testing::TestWithParam<AngleCase> {};

// The direction is a single-precision float before it becomes degrees.
TEST_P(DialogAngleTest, SegmentAngleIsShownInDegrees) {
    const AngleCase& c = GetParam();
    const Lens lens{"", c.x1, c.y1, c.x2, c.y2, 50, 0, 0, 0};
    LineAngleError error;
    EXPECT_EQ(Fill(lens, kFrame, error).edits[5], c.shown);
}

// Pixel y grows downwards while angles count counter-clockwise with y up, so going from y = 200 to
// y = 100 is 90 degrees. From (0, 0) to (10, 10) the segment heads down and right, which shows as
// 315 and not as -45.
INSTANTIATE_TEST_SUITE_P(Directions, DialogAngleTest,
                         testing::Values(AngleCase{100, 200, 100, 100, "90"},
                                         AngleCase{100, 100, 100, 200, "270"},
                                         AngleCase{100, 200, 0, 200, "180"},
                                         AngleCase{0, 0, 10, 10, "315"}));

// The centre and radius in the experiment's coordinates, as every dialog shows them.
TEST(DialogFillTest, SphericalMirrorShowsTheExperimentsCoordinatesAndDegrees) {
    // The record starts zeroed and gets only the fields Fill is tested on; its arc ends stay at 0,
    // away from the circle, and no expectation here depends on them.
    SphericalMirror mirror{};
    mirror.cx = 500, mirror.cy = 120, mirror.r = 80;
    mirror.fromAngle = -1, mirror.toAngle = 0.5f, mirror.f = 40;
    LineAngleError error;
    const ElementFields f = Fill(mirror, kFrame, error);
    EXPECT_EQ(f.edits[1], "100");
    EXPECT_EQ(f.edits[2], "180");
    EXPECT_EQ(f.edits[3], "80");
    // The radius is a length, so it is multiplied by the scale but not shifted by the origin: 80 *
    // 3 = 240, while the centre gives (500 - 400) * 3 = 300 and (300 - 120) * 3 = 540.
    const ElementFields scaled = Fill(mirror, UserFrame{400, 300, 3}, error);
    EXPECT_EQ(scaled.edits[1], "300");
    EXPECT_EQ(scaled.edits[2], "540");
    EXPECT_EQ(scaled.edits[3], "240");
    // The record holds radians and the boxes show degrees rounded to three decimals: -1 rad is
    // -57.2958 degrees and 0.5 rad is 28.6479. These texts come from the fill at scale 1.
    EXPECT_EQ(f.edits[4], "-57.296");
    EXPECT_EQ(f.edits[5], "28.648");
    EXPECT_EQ(f.edits[6], "40");
}

TEST(DialogFillTest, AnnotationTextAndFontBecomeUtf8) {
    // Records keep text in the local encoding and the dialog works in UTF-8, so both strings are
    // converted on the way in. The three colour parts differ, so that swapping any two of them
    // would change the packed value 0x030201.
    const Note note{Utf8ToLocal("透镜"), 10, 20, 42, 36, 1, 2, 3, 12, Utf8ToLocal("宋体")};
    LineAngleError error;
    const ElementFields f = Fill(note, kFrame, error);
    EXPECT_EQ(f.edits[5], "透镜");
    EXPECT_EQ(f.fontName, "宋体");
    EXPECT_EQ(f.fontSize, 12);
    EXPECT_EQ(f.color, 0x030201u);
}

// One set of texts for one check function. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores; an empty `accepts` leaves that text
// unchecked.
struct CheckCase {
    const char* name;
    CheckFunction check;
    EditTexts edits;
    int focus;  // 0: accepted
    // What the refused box accepts: its strictest rule, whichever rule failed.
    const char* accepts = "";
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(DialogCheckTest, RefusesTheFirstBadBoxInOrder) {
    const CheckCase& c = GetParam();
    const CheckResult result = c.check(c.edits);
    if (c.focus == 0) {
        // The streamed message is evaluated only when the expectation fails, so `result->edit` is
        // not read from an empty result.
        EXPECT_FALSE(result) << "focus " << result->edit;
        return;
    }
    // A fatal assertion, since the lines below read through the result and must not run when
    // nothing was refused.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->edit, c.focus);
    // Each refusal in this table carries the general message. Fractions in the whole-number boxes
    // of notes and experiments get another one and are tested in DialogWholeNumberTest; a
    // fractional ray count of a source belongs here.
    EXPECT_EQ(result->message, kBadInputMessage);
    if (*c.accepts) {
        EXPECT_EQ(result->accepts, c.accepts);
    }
}

// Box 5 is left empty on purpose: used unchanged with CheckNote it is the note without text, which
// must be refused at box 5.
const EditTexts kEnds = Edits({{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}});
// The ends and the angle box of rays, lenses, plane mirrors and plain lines.
const EditTexts kSegment = Edits({{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "45"}});

// The base is taken by value, so the shared constants keep their texts for the other cases. A
// change to an empty string clears a box.
EditTexts With(EditTexts edits, std::vector<std::pair<int, std::string>> changes) {
    for (auto& [n, text] : changes) edits[n] = std::move(text);
    return edits;
}

// A point source: place, rays, range, index factor, aim.
const EditTexts kSource =
    Edits({{1, "1"}, {2, "2"}, {3, "9"}, {4, "-15"}, {5, "15"}, {6, "1"}, {7, "90"}});
// Curved glass: centre, radius, facing, index.
const EditTexts kCircle = Edits({{1, "400"}, {2, "300"}, {3, "100"}, {4, "90"}, {6, "1.5"}});

// A spherical mirror's boxes: centre (400, 300), radius 100, the two arc angles in degrees and
// focal length 50. Cases that need another centre or radius replace those boxes with With.
EditTexts Arc(const char* from, const char* to) {
    return Edits({{1, "400"}, {2, "300"}, {3, "100"}, {4, from}, {5, to}, {6, "50"}});
}

// Limits are tested from both sides: index 1 passes, 0.99 does not. The order of checking is not
// the numeric order: a prism's third vertex is in boxes 5 and 7 and is checked before its index in
// box 6. Mirror angles must rise by less than 180, so 0 to 180 is refused at the first of them. In
// PlaneMirrorTurnedBeyondSinglePrecision both ends fit a float, but they lie about 4.24E38 apart,
// so turning the segment from 45 to 0 degrees would put x beyond the largest single, about 3.4E38.
// NUL alone counts as empty text, a line break does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogCheckTest,
    testing::Values(
        CheckCase{"LensFocalZero", CheckLens, With(kSegment, {{6, "0"}}), 6, "应为大于 0 的有限数"},
        CheckCase{"LensFocalNegative", CheckLens, With(kSegment, {{6, "-5"}}), 6},
        CheckCase{"LensFocalHalf", CheckLens, With(kSegment, {{6, "0.5"}}), 0},
        CheckCase{"LensFocalNotANumber", CheckLens, With(kSegment, {{6, "f"}}), 6,
                  "应为大于 0 的有限数"},
        CheckCase{"GlassIndexOne", CheckRectangularGlass, With(kEnds, {{6, "1"}}), 0},
        CheckCase{"GlassIndexBelowOne", CheckRectangularGlass, With(kEnds, {{6, "0.99"}}), 6},
        CheckCase{"RayFactorOne", CheckLightRay, With(kSegment, {{6, "1"}}), 0},
        CheckCase{"RayFactorBelowOne", CheckLightRay, With(kSegment, {{6, "0.99"}}), 6,
                  "应为不小于 1 的有限数"},
        CheckCase{"RayEarlierBoxFirst", CheckLightRay, With(kSegment, {{2, "y"}, {6, "0"}}), 2},
        CheckCase{"RayBlanksAroundANumber", CheckLightRay, With(kSegment, {{3, " 7 "}, {6, "1.5"}}),
                  0},
        CheckCase{"RayEmptyBox", CheckLightRay, With(kSegment, {{4, ""}, {6, "1"}}), 4,
                  "应为有限数"},
        CheckCase{"RayBeyondSinglePrecision", CheckLightRay,
                  With(kSegment, {{1, "1e39"}, {6, "1"}}), 1},
        CheckCase{"PrismThirdVertexBeforeIndex", CheckPrism,
                  With(kEnds, {{5, "1"}, {7, "x"}, {6, "0.5"}}), 7},
        CheckCase{"PrismIndexBelowOne", CheckPrism, With(kEnds, {{5, "1"}, {7, "2"}, {6, "0.5"}}),
                  6},
        CheckCase{"PrismAccepted", CheckPrism, With(kEnds, {{5, "1"}, {7, "2"}, {6, "1.5"}}), 0},
        CheckCase{"PlaneMirrorEnds", CheckSegment, With(kSegment, {{3, "--3"}}), 3},
        CheckCase{"PlaneMirrorAccepted", CheckSegment, kSegment, 0},
        CheckCase{"PlaneMirrorAngleZero", CheckSegment, With(kSegment, {{5, "0"}}), 0},
        CheckCase{"PlaneMirrorAngleJustBelowAFullTurn", CheckSegment,
                  With(kSegment, {{5, "359.99"}}), 0},
        CheckCase{"PlaneMirrorAngleFullTurn", CheckSegment, With(kSegment, {{5, "360"}}), 5,
                  "应为 0 到 360 之间的度数 (不含 360)"},
        CheckCase{"PlaneMirrorAngleNegative", CheckSegment, With(kSegment, {{5, "-1"}}), 5},
        CheckCase{"PlaneMirrorAngleEmpty", CheckSegment, With(kSegment, {{5, ""}}), 5},
        CheckCase{"PlaneMirrorTurnedBeyondSinglePrecision", CheckSegment,
                  Edits({{1, "0"}, {2, "0"}, {3, "3E38"}, {4, "3E38"}, {5, "0"}}), 5,
                  "应使转后的端点不超出单精度数的范围"},
        CheckCase{"RayAngleBeforeFactor", CheckLightRay, With(kSegment, {{5, "400"}, {6, "0"}}), 5},
        CheckCase{"LensEndsBeforeAngle", CheckLens, With(kSegment, {{1, "x"}, {5, "a"}}), 1},
        CheckCase{"MirrorSixtyEachSide", CheckSphericalMirror, Arc("-60", "60"), 0},
        CheckCase{"MirrorHalfTurn", CheckSphericalMirror, Arc("0", "180"), 4},
        CheckCase{"MirrorNoArc", CheckSphericalMirror, Arc("30", "30"), 4},
        CheckCase{"MirrorBackwards", CheckSphericalMirror, Arc("60", "-60"), 4,
                  "应小于后一个角度, 且相差不到 180 度"},
        CheckCase{"MirrorBadEndAngle", CheckSphericalMirror, Arc("0", "a"), 5},
        CheckCase{"MirrorRadiusZero", CheckSphericalMirror, With(Arc("0", "90"), {{3, "0"}}), 3},
        CheckCase{"MirrorRadiusBeforeAngles", CheckSphericalMirror,
                  With(Arc("0", "0"), {{3, "-1"}}), 3},
        // Centre and radius are numbers each, but an arc end lands beyond single
        // precision: 3E38 + 3E38 cos 60 in x, 3E38 + 3E38 sin 30 in y (up).
        CheckCase{"MirrorArcEndBeyondSingleInX", CheckSphericalMirror,
                  With(Arc("-60", "60"), {{1, "3E38"}, {3, "3E38"}}), 1,
                  "与半径一起, 应使弧的端点不超出单精度数的范围"},
        CheckCase{"MirrorArcEndBeyondSingleInY", CheckSphericalMirror,
                  With(Arc("30", "150"), {{1, "0"}, {2, "3E38"}, {3, "3E38"}}), 2},
        CheckCase{"MirrorFarButFinite", CheckSphericalMirror,
                  With(Arc("-60", "60"), {{1, "3.4E38"}, {2, "-3.4E38"}, {3, "1E30"}}), 0},
        CheckCase{"AnnotationEmptyText", CheckNote, kEnds, 5, "不能为空"},
        CheckCase{"AnnotationOnlyNul", CheckNote, With(kEnds, {{5, std::string(2, '\0')}}), 5},
        CheckCase{"AnnotationOnlyALineBreak", CheckNote, With(kEnds, {{5, "\r\n"}}), 0},
        CheckCase{"AnnotationAccepted", CheckNote, With(kEnds, {{5, "a"}}), 0},
        CheckCase{"SourceAccepted", CheckPointSource, kSource, 0},
        CheckCase{"SourceNoRays", CheckPointSource, With(kSource, {{3, "0"}}), 3,
                  "应为 1 到 36 之间的整数"},
        CheckCase{"SourceTooManyRays", CheckPointSource, With(kSource, {{3, "37"}}), 3},
        CheckCase{"SourceFractionalRays", CheckPointSource, With(kSource, {{3, "2.5"}}), 3},
        CheckCase{"SourceFullCircle", CheckPointSource, With(kSource, {{4, "-180"}, {5, "180"}}),
                  0},
        CheckCase{"SourceRangeBeyondATurn", CheckPointSource,
                  With(kSource, {{4, "-180"}, {5, "181"}}), 5, "与前一个角度相差不超过 360 度"},
        CheckCase{"SourceAimFullTurn", CheckPointSource, With(kSource, {{7, "360"}}), 7},
        CheckCase{"SourceFactorBelowOne", CheckPointSource, With(kSource, {{6, "0.9"}}), 6},
        CheckCase{"BeamOneRay", CheckParallelBeam, With(kEnds, {{6, "1"}, {7, "1"}}), 7,
                  "应为 2 到 30 之间的整数"},
        CheckCase{"BeamAccepted", CheckParallelBeam, With(kEnds, {{6, "1"}, {7, "30"}}), 0},
        CheckCase{"SemicircleAccepted", CheckSemicircularGlass, kCircle, 0},
        CheckCase{"SemicircleRadiusZero", CheckSemicircularGlass, With(kCircle, {{3, "0"}}), 3},
        CheckCase{"SemicircleFacingNotANumber", CheckSemicircularGlass, With(kCircle, {{4, "up"}}),
                  4},
        CheckCase{"RoundIndexBelowOne", CheckRoundGlass, With(kCircle, {{6, "0.5"}}), 6},
        CheckCase{"RoundAccepted", CheckRoundGlass, kCircle, 0},
        CheckCase{"OriginZero", CheckExperiment, Edits({{1, "0"}, {2, "0"}, {3, "1"}}), 0},
        CheckCase{"OriginNotANumber", CheckExperiment, Edits({{1, "0"}, {2, "y"}, {3, "1"}}), 2},
        CheckCase{"ScaleLargest", CheckExperiment, Edits({{1, "0"}, {2, "0"}, {3, "1000"}}), 0},
        CheckCase{"ScaleZero", CheckExperiment, Edits({{1, "0"}, {2, "0"}, {3, "0"}}), 3},
        CheckCase{"ScaleTooLarge", CheckExperiment, Edits({{1, "0"}, {2, "0"}, {3, "1001"}}), 3,
                  "应为 1 到 1000 之间的整数"},
        CheckCase{"ScaleNegative", CheckExperiment, Edits({{1, "0"}, {2, "0"}, {3, "-5"}}), 3},
        CheckCase{"ScaleEmpty", CheckExperiment, Edits({{1, "0"}, {2, "0"}, {3, ""}}), 3},
        CheckCase{"ScaleAfterTheOrigin", CheckExperiment, Edits({{1, "x"}, {2, "0"}, {3, "0"}}),
                  1}),
    [](const testing::TestParamInfo<CheckCase>& test) { return test.param.name; });

// A case that must be refused, with the box and the full message expected. The conversion's
// message quotes the text as typed, so each case spells it out.
struct WholeNumberCase {
    CheckFunction check;
    EditTexts edits;
    int focus;
    const char* message;
};

void PrintTo(const WholeNumberCase& c, std::ostream* os) {
    *os << "Edit" << c.focus << " '" << c.edits[c.focus] << "'";
}

class DialogWholeNumberTest : public testing::TestWithParam<WholeNumberCase> {};

// A number with a fraction passes IsNumber; the whole-number conversion then
// refuses it with the conversion's own message.
TEST_P(DialogWholeNumberTest, FractionsAreRefusedWithTheConversionMessage) {
    const WholeNumberCase& c = GetParam();
    const CheckResult result = c.check(c.edits);
    // Stops the test before the result is read if the check accepted the texts.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->edit, c.focus);
    EXPECT_EQ(result->message, c.message);
}

// What counts is how the number is written: 1e3 equals 1000 and is still refused. The last case
// keeps the box order: the x in box 1 is reported with the general message before the fraction in
// box 2 is reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogWholeNumberTest,
    testing::Values(WholeNumberCase{CheckNote, With(kEnds, {{1, "12.5"}, {5, "a"}}), 1,
                                    "'12.5' is not a valid integer value"},
                    WholeNumberCase{CheckNote, With(kEnds, {{2, "1e3"}, {5, "a"}}), 2,
                                    "'1e3' is not a valid integer value"},
                    WholeNumberCase{CheckExperiment, Edits({{1, "10"}, {2, "12.5"}, {3, "1"}}), 2,
                                    "'12.5' is not a valid integer value"},
                    WholeNumberCase{CheckExperiment, Edits({{1, "10"}, {2, "12"}, {3, "2.5"}}), 3,
                                    "'2.5' is not a valid integer value"},
                    WholeNumberCase{CheckExperiment, Edits({{1, "x"}, {2, "12.5"}, {3, "1"}}), 1,
                                    kBadInputMessage}));

TEST(DialogStoreTest, RayTakesUserCoordinatesBackToPixels) {
    LightRay ray{"", 100, 200, 200, 200, 1, 255, 0, 0};
    LineAngleError error;
    ElementFields f = Fill(ray, kFrame, error);
    // User x -100 is pixel 400 - 100 = 300. The new end still lies to the right at the same y, and
    // the angle box keeps its shown 0, so y2 stays at 200.
    f.edits[3] = "-100";
    f.edits[6] = "1.25";
    f.color = PackColor(10, 20, 30);
    Store(f, kFrame, ray);
    EXPECT_EQ(ray.x1, 100);
    EXPECT_EQ(ray.y1, 200);
    EXPECT_EQ(ray.x2, 300);
    EXPECT_EQ(ray.y2, 200);
    // 1.25 has an exact binary form, so the stored float can be compared without a tolerance.
    EXPECT_EQ(ray.nFactor, 1.25f);
    EXPECT_EQ(std::tie(ray.red, ray.green, ray.blue), std::make_tuple(10, 20, 30));
}

// A typed angle in degrees and the pixel position expected for the second end, with the first end
// fixed.
struct TypedAngleCase {
    const char* angle;
    float x2, y2;  // where the second end of the segment from (100, 200) lands
};

void PrintTo(const TypedAngleCase& c, std::ostream* os) {
    *os << c.angle;
}

class DialogTypedAngleTest : public testing::TestWithParam<TypedAngleCase> {};

// A typed angle turns the second end about the first, keeping the length 100; the
// lens, the plane mirror and the plain line store theirs the same way.
TEST_P(DialogTypedAngleTest, SecondEndTurnsAboutTheFirst) {
    const TypedAngleCase& c = GetParam();
    // All three records have the same ends, 100 pixels apart and shown as angle 0, so one expected
    // point serves for all of them. Each case types an angle other than 0, because the shown angle
    // would not turn anything.
    LightRay ray{"", 100, 200, 200, 200, 1, 255, 0, 0};
    Lens lens{"", 100, 200, 200, 200, 50, 0, 0, 255};
    PlaneMirror mirror{"", 100, 200, 200, 200, 0, 255, 0};
    LineAngleError error;
    ElementFields rayFields = Fill(ray, kFrame, error);
    ElementFields lensFields = Fill(lens, kFrame, error);
    ElementFields mirrorFields = Fill(mirror, kFrame, error);
    rayFields.edits[5] = lensFields.edits[5] = mirrorFields.edits[5] = c.angle;
    Store(rayFields, kFrame, ray);
    Store(lensFields, kFrame, lens);
    Store(mirrorFields, kFrame, mirror);
    EXPECT_EQ(std::make_tuple(ray.x1, ray.y1), std::make_tuple(100.f, 200.f));
    // The turned end comes from a sine and cosine and is rounded to a float, so it is compared
    // with a small tolerance. The lens and the mirror are then compared exactly with the ray,
    // which holds only while all three get the same result from the same input.
    EXPECT_NEAR(ray.x2, c.x2, 1e-4);
    EXPECT_NEAR(ray.y2, c.y2, 1e-4);
    EXPECT_EQ(std::make_tuple(lens.x2, lens.y2), std::make_tuple(ray.x2, ray.y2));
    EXPECT_EQ(std::make_tuple(mirror.x2, mirror.y2), std::make_tuple(ray.x2, ray.y2));
    // Measured from the stored floats, to show that rounding the turned end did not change the
    // length.
    EXPECT_FLOAT_EQ(Distance(ray.x1, ray.y1, ray.x2, ray.y2), 100);
}

// An angle of 90 goes up on the screen, to y = 200 - 100 = 100, and 270 goes down to 300. At 30
// degrees the end is 100 cos 30 = 86.6 to the right and 50 up. At 359.5, just short of a full
// turn, it lies about 0.87 below the first end.
INSTANTIATE_TEST_SUITE_P(Angles, DialogTypedAngleTest,
                         testing::Values(TypedAngleCase{"90", 100, 100},
                                         TypedAngleCase{"180", 0, 200},
                                         TypedAngleCase{"270", 100, 300},
                                         TypedAngleCase{"30", 100 + 50 * std::sqrt(3.f), 150},
                                         TypedAngleCase{"359.5", 199.996192f, 200.872654f}));

// The angle as shown leaves the ends exactly as typed, even where the shown text
// is not the exact direction; ends that coincide have no direction to turn.
// The point source's place moves its aim point with it; a typed direction turns the
// aim point about the source, keeping its distance.
TEST(DialogStoreTest, PointSourceAimFollowsThePlaceAndTurnsToATypedDirection) {
    LineAngleError error;
    PointSource r{"", 100, 100, 150, 100, -15, 15, 9, 1, 255, 0, 0};
    ElementFields f = Fill(r, kFrame, error);
    EXPECT_EQ(f.edits[box::kAim], "0");
    // Moves the source 10 pixels to the right through the text the dialog would show for pixel
    // 110; the aim direction is left as shown.
    f.edits[box::kX1] = UserXText(110, kFrame);
    Store(f, kFrame, r);
    EXPECT_EQ(r.x1, 110);
    // The aim point keeps its offset of 50 pixels from the source: 110 + 50 = 160.
    EXPECT_EQ(r.x2, 160);
    EXPECT_EQ(r.y2, 100);
    // Filled again so that the texts describe the moved record; the next store then changes just
    // the direction and the ray count.
    f = Fill(r, kFrame, error);
    f.edits[box::kAim] = "90";
    f.edits[box::kSourceRays] = "36";
    Store(f, kFrame, r);
    // The distance of 50 is kept, so a direction of 90 puts the aim point straight above the
    // source, at (110, 100 - 50).
    EXPECT_FLOAT_EQ(r.x2, 110);
    EXPECT_FLOAT_EQ(r.y2, 50);  // up on the screen
    EXPECT_EQ(r.rays, 36);
    // Source and aim point never coincided here, so no angle was asked for between equal points
    // and the error must not be raised.
    EXPECT_FALSE(error.Take());
}

TEST(DialogStoreTest, AngleLeftAsShownChangesNothing) {
    LightRay ray{"", 100, 200, 100, 100, 1, 255, 0, 0};
    LineAngleError error;
    ElementFields f = Fill(ray, kFrame, error);
    ASSERT_EQ(f.edits[5], "90");
    f.edits[3] = "-250";  // a new second end, typed with the angle left alone
    Store(f, kFrame, ray);
    // From (100, 200) to (150, 100) the direction is about 63 degrees, while box 5 still says 90.
    // Turning the segment to that text would overwrite the typed end, so an unchanged angle text
    // has to be left out of the store.
    EXPECT_EQ(std::make_tuple(ray.x2, ray.y2), std::make_tuple(150.f, 100.f));

    // Both ends are the same point, so the length is 0 and any direction leads back to the first
    // end. Typing 45 must leave the record's finite coordinates as they were.
    PlaneMirror dot{"", 100, 200, 100, 200, 0, 255, 0};
    f = Fill(dot, kFrame, error);
    f.edits[5] = "45";
    Store(f, kFrame, dot);
    EXPECT_EQ(std::make_tuple(dot.x2, dot.y2), std::make_tuple(100.f, 200.f));
}

TEST(DialogStoreTest, ScaleDividesTheTypedCoordinates) {
    Prism prism{};
    const UserFrame frame{400, 300, 4};
    // Box 7 is the third vertex's y and box 6 the index, hence the order. At scale 4, x = -10
    // gives 400 - 10 / 4 = 397.5 and y = 6 gives 300 - 6 / 4 = 298.5; a negative y goes below the
    // origin, 300 + 2 / 4 = 300.5. The index is not scaled.
    const EditTexts edits =
        Edits({{1, "-10"}, {2, "6"}, {3, "2"}, {4, "-2"}, {5, "0"}, {7, "0.4"}, {6, "1.5"}});
    Store(ElementFields{.edits = edits}, frame, prism);
    EXPECT_EQ(std::make_tuple(prism.x1, prism.y1, prism.x2, prism.y2),
              std::make_tuple(397.5f, 298.5f, 400.5f, 300.5f));
    EXPECT_EQ(std::make_tuple(prism.x3, prism.y3, prism.n), std::make_tuple(400.f, 299.9f, 1.5f));
}

TEST(DialogStoreTest, ScaleZeroPutsEveryPointOnTheOrigin) {
    RectangularGlass glass{};
    // CheckExperiment refuses a scale of 0, but Store takes a frame as it comes and must not
    // divide by it. All typed offsets collapse to zero, and both corners land on (400, 300).
    Store(ElementFields{.edits = Edits({{1, "5"}, {2, "6"}, {3, "7"}, {4, "8"}, {6, "1.5"}})},
          UserFrame{400, 300, 0}, glass);
    EXPECT_EQ(std::make_tuple(glass.x1, glass.y1, glass.x2, glass.y2),
              std::make_tuple(400.f, 300.f, 400.f, 300.f));
}

TEST(DialogStoreTest, MirrorRecomputesItsArcEnds) {
    SphericalMirror mirror{};
    // The user origin as centre becomes pixel (400, 300). The record starts zeroed, so both typed
    // angles differ from what it held and the arc ends have to be worked out anew.
    Store(ElementFields{.edits = With(Arc("-60", "60"), {{1, "0"}, {2, "0"}})}, kFrame, mirror);
    EXPECT_EQ(std::make_tuple(mirror.cx, mirror.cy, mirror.r, mirror.f),
              std::make_tuple(400.f, 300.f, 100.f, 50.f));
    EXPECT_FLOAT_EQ(mirror.fromAngle, static_cast<float>(-M_PI / 3));
    EXPECT_FLOAT_EQ(mirror.toAngle, static_cast<float>(M_PI / 3));
    // Start below the centre on the screen, end above it.
    EXPECT_FLOAT_EQ(mirror.xs, 450);
    // The y axis is flipped: sin(-60) is negative, so subtracting it moves the start down to 300 +
    // 86.6, and the end at +60 goes up by the same amount. Both have x = 400 + 100 cos 60 = 450.
    EXPECT_FLOAT_EQ(mirror.ys, 300 + 100 * std::sqrt(3.f) / 2);
    EXPECT_FLOAT_EQ(mirror.xe, 450);
    EXPECT_FLOAT_EQ(mirror.ye, 300 - 100 * std::sqrt(3.f) / 2);
}

// Typed in the experiment's coordinates: a scale of 2 halves the pixels.
TEST(DialogStoreTest, MirrorCentreAndRadiusAreTheExperimentsCoordinates) {
    SphericalMirror mirror{};
    Store(ElementFields{.edits = With(Arc("-60", "60"), {{1, "200"}, {2, "-150"}})},
          UserFrame{400, 300, 2}, mirror);
    // Centre x is 400 + 200 / 2 = 500, centre y is 300 + 150 / 2 = 375, and the radius is 100 / 2
    // = 50 without any offset.
    EXPECT_EQ(std::make_tuple(mirror.cx, mirror.cy, mirror.r), std::make_tuple(500.f, 375.f, 50.f));
}

// The angles show rounded to 0.001 degree: left as shown they keep their exact
// values, and so does the whole arc; a typed one is stored as typed.
TEST(DialogStoreTest, MirrorAnglesLeftAsShownKeepTheirValues) {
    SphericalMirror mirror{};
    mirror.cx = 400, mirror.cy = 300, mirror.r = 10, mirror.fromAngle = 0.25f,
    mirror.toAngle = 1.5f;
    mirror.xs = 1, mirror.ys = 2, mirror.xe = 3, mirror.ye = 4;  // as a drag left them
    LineAngleError error;
    ElementFields f = Fill(mirror, kFrame, error);
    // 0.25 rad is 14.3239 degrees, and the shown 14.324 does not convert back to exactly 0.25.
    // Storing it must therefore notice that the text is unchanged and not convert it.
    ASSERT_EQ(f.edits[4], "14.324");
    SphericalMirror again = mirror;
    Store(f, kFrame, again);
    // The ends 1, 2, 3, 4 do not lie on this circle, so recomputing the arc would show at once.
    EXPECT_EQ(
        std::make_tuple(again.fromAngle, again.toAngle, again.xs, again.ys, again.xe, again.ye),
        std::make_tuple(0.25f, 1.5f, 1.f, 2.f, 3.f, 4.f));

    // One changed angle is enough for the arc to be recomputed, yet the other angle keeps its
    // exact value. The end at 90 degrees lies straight above the centre, at 300 - 10 = 290, where
    // the old value was 4.
    f.edits[5] = "90";
    Store(f, kFrame, again);
    EXPECT_EQ(again.fromAngle, 0.25f);
    EXPECT_EQ(again.toAngle, RadiansOf(90));
    EXPECT_FLOAT_EQ(again.ye, 290);
}

// Every position and value shows as the shortest text that reads back to the stored
// single: a typed 230 shows as 230, and storing the texts as shown changes nothing.
struct ShortestCase {
    // A stored pixel x, the frame it is shown in and the text expected for it.
    float pixel;
    UserFrame frame;
    const char* shownX;
};

TEST(DialogFillTest, PositionsShowTheShortestTextThatReadsBack) {
    for (const ShortestCase& c :
         {ShortestCase{630, kFrame, "230"}, ShortestCase{629.99994f, kFrame, "229.99994"},
          ShortestCase{400.1f, kFrame, "0.1"}, ShortestCase{1e30f, kFrame, "1E30"},
          ShortestCase{401, UserFrame{400, 300, 7}, "7"},
          ShortestCase{400.333344f, UserFrame{400, 300, 3}, "1"}}) {
        // Names the running case in failure messages, as this loop is a single test.
        SCOPED_TRACE(c.shownX);
        const std::string shown = UserXText(c.pixel, c.frame);
        EXPECT_EQ(shown, c.shownX);
        // Compared exactly: a text one digit too short would land on a neighbouring float.
        EXPECT_EQ(PixelX(NumberOf(shown), c.frame), c.pixel);
    }
    const float index = 1.52f;
    EXPECT_EQ(SingleText(index), "1.52");
    // The double parsed from 1.52 differs from the stored float's value; narrowing it gives the
    // same float again.
    EXPECT_EQ(static_cast<float>(NumberOf(SingleText(index))), index);
}

// The position and label typed into the dialog, and the note's corners expected in pixels. The
// corners may be fractions, as the record holds floats.
struct BoxCase {
    UserFrame frame;
    const char* x1;
    const char* y1;
    const char* label;
    float left, top, right, bottom;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.label << " at " << c.x1 << ", " << c.y1 << ", scale " << c.frame.scale;
}

class DialogAnnotationBoxTest : public testing::TestWithParam<BoxCase> {};

// The recording canvas measures 8 pixels a byte and 16 a line.
TEST_P(DialogAnnotationBoxTest, BoxEnclosesTheMeasuredText) {
    const BoxCase& c = GetParam();
    ElementFields f;
    // Boxes 3 and 4 hold 0, which at scale 1 would mean pixel (400, 300). The expected right and
    // bottom edges differ from that in the first case, so the second corner has to come from the
    // measured text.
    f.edits = Edits({{1, c.x1}, {2, c.y1}, {3, "0"}, {4, "0"}, {5, c.label}});
    f.fontName = "宋体";
    f.fontSize = 14;
    f.color = PackColor(1, 2, 3);
    RecordingCanvas screen;
    Note note{};
    // This overload also takes a canvas, because the size of the box depends on the text measured
    // in its font.
    Store(f, c.frame, screen, note);
    EXPECT_EQ(std::make_tuple(note.x1, note.y1, note.x2, note.y2),
              std::make_tuple(c.left, c.top, c.right, c.bottom));
    EXPECT_EQ(note.label, Utf8ToLocal(c.label));
    EXPECT_EQ(note.fontName, Utf8ToLocal("宋体"));
    EXPECT_EQ(note.fontSize, 14);
    EXPECT_EQ(std::tie(note.red, note.green, note.blue), std::make_tuple(1, 2, 3));
}

// Only the far corner is cut to whole pixels: at scale 2 the left edge stays at 400 - 150.5 =
// 249.5, and the right one is 400 - 138 = 262. Downwards it is (-3 - 16) / 2 = -9.5, cut to -9, so
// the bottom is 309 while the top stays at 301.5. At scale 0 the box shrinks to the origin.
INSTANTIATE_TEST_SUITE_P(Cases, DialogAnnotationBoxTest,
                         testing::Values(
                             // Scale 1: the box is exactly the text, W = 24, H = 16.
                             BoxCase{kFrame, "-300", "100", "abc", 100, 200, 124, 216},
                             // Two GB18030 bytes a character: W = 32.
                             BoxCase{kFrame, "0", "0", "注释", 400, 300, 432, 316},
                             // Scale 2: (-301 + 24) / 2 truncates toward zero to -138.
                             BoxCase{UserFrame{400, 300, 2}, "-301", "-3", "abc", 249.5f, 301.5f,
                                     262, 309},
                             BoxCase{UserFrame{400, 300, 0}, "5", "5", "abc", 400, 300, 400, 300}));

// Both are std::string rather than C strings, so that a typed text can hold NUL characters.
struct SingleLineCase {
    std::string typed;
    std::string stored;
};

// PrintToString writes control characters as escapes, so the breaks stay readable in the test's
// output.
void PrintTo(const SingleLineCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.typed);
}

class SingleLineTextTest : public testing::TestWithParam<SingleLineCase> {};

// An annotation's text and its font name are one line of the file each: every line
// break typed or pasted becomes one space, NUL goes, and the box is measured on the
// text as stored.
TEST_P(SingleLineTextTest, AnnotationStoresItsTextAndFontOnOneLine) {
    const SingleLineCase& c = GetParam();
    ElementFields f;
    f.edits = Edits({{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, c.typed}});
    // The same typed text goes into the font name after a fixed prefix, so both fields are tested
    // for the same replacements and the name is never empty.
    f.fontName = "Font" + c.typed;
    f.fontSize = 10;
    RecordingCanvas screen;
    Note note{};
    Store(f, kFrame, screen, note);
    EXPECT_EQ(note.label, Utf8ToLocal(c.stored));
    EXPECT_EQ(note.fontName, Utf8ToLocal("Font" + c.stored));
    // The recording canvas measures 8 pixels a byte.
    EXPECT_EQ(note.x2 - note.x1, 8.f * note.label.size());
}

// CR LF is one break and gives one space, but LF CR is two breaks and gives two. Vertical tab,
// form feed and the Unicode characters for next line, line separator and paragraph separator count
// as breaks too, while a tab is kept. The NUL case passes its length, since the literal would
// otherwise end at its first NUL.
INSTANTIATE_TEST_SUITE_P(Breaks, SingleLineTextTest,
                         testing::Values(SingleLineCase{"第一行\r\n第二行", "第一行 第二行"},
                                         SingleLineCase{"a\rb\nc", "a b c"},
                                         SingleLineCase{"a\r\n\r\nb", "a  b"},
                                         SingleLineCase{"a\n\rb", "a  b"},
                                         SingleLineCase{"a\vb\fc", "a b c"},
                                         SingleLineCase{"a\u0085b\u2028c\u2029", "a b c "},
                                         SingleLineCase{std::string("a\0b\0", 4), "ab"},
                                         SingleLineCase{"tab\tstays", "tab\tstays"}));

// Fill takes no frame here: the origin is itself a pixel position, so -3 shows as -3 with no flip
// of y, and the scale of 25 does not multiply it.
TEST(DialogExperimentTest, FillShowsTheOriginInPixelsTheScaleAndThePace) {
    WorkAreaState s;
    s.originX = 400, s.originY = -3, s.scale = 25, s.slowSteps = 100;
    const ExperimentFields f = Fill(s);
    EXPECT_EQ(f.edits[1], "400");
    EXPECT_EQ(f.edits[2], "-3");
    EXPECT_EQ(f.edits[3], "25");
    EXPECT_EQ(f.slowSteps, 100);
}

// The texts typed for origin and scale, the chosen pace, and the whole numbers expected in the
// state.
struct ExperimentCase {
    const char* x;
    const char* y;
    const char* scaleText;
    int slowSteps;
    int originX, originY, scale;
};

void PrintTo(const ExperimentCase& c, std::ostream* os) {
    *os << "'" << c.x << "', '" << c.y << "', scale '" << c.scaleText << "', pace " << c.slowSteps;
}

class DialogExperimentStoreTest : public testing::TestWithParam<ExperimentCase> {};

TEST_P(DialogExperimentStoreTest, TakesOriginScaleAndPace) {
    const ExperimentCase& c = GetParam();
    WorkAreaState s;
    s.originX = 400, s.originY = 300, s.scale = 1, s.slowSteps = 100;
    ExperimentFields f = Fill(s);
    f.edits[1] = c.x, f.edits[2] = c.y, f.edits[3] = c.scaleText, f.slowSteps = c.slowSteps;
    // Keeps the dialog's order, check first and store after. Should a case's text be refused, the
    // test stops here and not in the conversion.
    ASSERT_FALSE(CheckExperiment(f.edits));
    Store(f, s);
    EXPECT_EQ(std::make_tuple(s.originX, s.originY, s.scale, s.slowSteps),
              std::make_tuple(c.originX, c.originY, c.scale, c.slowSteps));
}

// A leading blank and a plus sign are accepted and do not reach the stored number: " 12" gives 12
// and "+5" gives 5. The pace is tested at 0, 100 and 1000.
INSTANTIATE_TEST_SUITE_P(Cases, DialogExperimentStoreTest,
                         testing::Values(ExperimentCase{"0", "0", "1", 0, 0, 0, 1},
                                         ExperimentCase{" 12", "-7", "1000", 1000, 12, -7, 1000},
                                         ExperimentCase{"+5", "600", " 20", 100, 5, 600, 20}));

TEST(DialogExperimentTest, MultiLineDescriptionRoundTrips) {
    WorkAreaState s;
    // The state keeps the local encoding with CR LF, the memo UTF-8 with LF. An empty line and a
    // break at the very end are included, as joining or splitting lines could easily lose them.
    s.description = Utf8ToLocal("凸透镜成像\r\n\r\n物距 u > 2f\r\n");
    const ExperimentFields f = Fill(s);
    EXPECT_EQ(f.memo, "凸透镜成像\n\n物距 u > 2f\n");
    WorkAreaState back;
    // Stored into a fresh state, so the description compared below can only have come from the
    // fields.
    Store(f, back);
    EXPECT_EQ(back.description, s.description);
}

TEST(DialogExperimentTest, MemoLinesAreJoinedByCrLf) {
    EXPECT_EQ(DescriptionOf("a\nb"), "a\r\nb");
    // Towards the memo a lone CR counts as a break as well, not just CR LF.
    EXPECT_EQ(MemoTextOf("a\rb\r\nc"), "a\nb\nc");
}

// The file gives back only CR LF between the description's lines, and nothing after
// a NUL: every line break of the memo is stored as CR LF and NUL is dropped.
TEST(DialogExperimentTest, DescriptionTakesEveryLineBreakAsCrLfAndDropsNul) {
    // LF followed by CR is two breaks, which leaves an empty line between c and d. The lone CR at
    // the end also becomes a full CR LF.
    EXPECT_EQ(DescriptionOf("a\rb\r\nc\n\rd\r"), "a\r\nb\r\nc\r\n\r\nd\r\n");
    // The length of 5 takes in both NULs. They vanish without leaving a space, so a and b join,
    // and the break between them and the last NUL is kept.
    EXPECT_EQ(DescriptionOf(std::string("a\0b\n\0", 5)), "ab\r\n");
}

}  // namespace
}  // namespace quarnex
