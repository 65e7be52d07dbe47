// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/experiment_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>

#include "model/kind_table.h"
#include "model/text_lines.h"
#include "platform/files.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

using namespace std::string_literals;

// Checks the text form of an experiment in both directions: formatting and saving on the way out,
// parsing and loading on the way in. Inputs are built as vectors of lines, a header followed by
// records and a description, and are joined to bytes last, so index i in a vector is file line i +
// 1 in an expected error detail. Many refusal tests start from a filled state, which shows what a
// failed load empties and what it leaves alone. Round trips mostly compare formatted bytes instead
// of single fields. The disk tests at the end use a scratch directory and also check that a
// refused save keeps the old file.
std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The 16 header lines: magic, counts by kind code 1..12, origin and scale.
std::vector<std::string> Header(std::vector<std::string> counts, std::string ox = "400",
                                std::string oy = "300", std::string scale = "1") {
    // Pads the counts with "0", so a test lists them just up to the last kind it needs:
    // Header({"1"}) means one ray and eleven zeros. A list longer than 12 would be cut here
    // without notice.
    counts.resize(12, "0");
    std::vector<std::string> lines{kMagicText};
    lines.insert(lines.end(), counts.begin(), counts.end());
    lines.insert(lines.end(), {ox, oy, scale});
    return lines;
}

// Takes `a` by value and appends to that copy, so shared constants such as kRayRecord can be
// passed as the first argument and stay as they are.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Eight lines for one ray: two end points and nFactor, read as floats, then red, green and blue,
// read as integers. Tests that damage a field rely on this split: field 2 gives a floating point
// message, field 5 an integer one.
const std::vector<std::string> kRayRecord{"100", "200", "150", "200", "1", "255", "0", "0"};
// Seven lines, four coordinates and three colours. Plane mirrors and plain lines share this
// layout, so the record serves for both kinds; the distinct values let a test see which line
// reached which field.
const std::vector<std::string> kLineRecord{"1", "2", "3", "4", "5", "6", "7"};

std::unique_ptr<WorkAreaState> NewState() {
    auto s = std::make_unique<WorkAreaState>();
    // A new state has scale 0. Setting 1 matches the default scale line of Header, so formatted
    // output can be compared with it directly.
    s->scale = 1;
    s->slowSteps = 100;
    return s;
}

// A state that holds something in every stored table, to see what a load empties.
std::unique_ptr<WorkAreaState> FilledState() {
    auto s = NewState();
    // Raising the counts is enough here: TotalCount looks at nothing else, and the items behind
    // them may stay zeroed.
    ForEachStoredTable(*s, [](auto& table, int) { table.count = 2; });
    // These differ from Header's defaults of 400, 300 and 1, so a test can tell whether a load got
    // as far as the origin and scale lines.
    s->originX = 7, s->originY = 8, s->scale = 3;
    s->description = "old";
    s->selKind = kLightRay;
    return s;
}

int TotalCount(const WorkAreaState& s) {
    int total = 0;
    // The stored tables have different item types, so the visitor takes a generic parameter; the
    // kind code is not needed for a sum.
    ForEachStoredTable(s, [&](const auto& table, int) { total += table.count; });
    return total;
}

TEST(SaveExperiment, EmptyExperimentIsSeventeenLines) {
    auto s = NewState();
    s->originX = 400, s->originY = 300;
    // An empty description still takes one empty line, hence 16 header lines + 1 = 17. The final
    // CR LF ends that line and does not start an eighteenth.
    const std::string expected = JoinCrLf(Concat(Header({}), {""}));
    EXPECT_EQ(FormatExperiment(*s), expected);
    EXPECT_EQ(SplitLines(expected).size(), 17u);
}

TEST(SaveExperiment, OneRayIsTheTwentyFiveLineExample) {
    auto s = NewState();
    s->originX = 400, s->originY = 300;
    s->lightRays.count = 1;
    s->lightRays.item[0] = LightRay{"", 100, 200, 150, 200, 1, 255, 0, 0};
    // 16 header lines, 8 for the ray and 1 for the empty description make 25.
    const std::string expected = JoinCrLf(Concat(Concat(Header({"1"}), kRayRecord), {""}));
    EXPECT_EQ(FormatExperiment(*s), expected);
    EXPECT_EQ(SplitLines(expected).size(), 25u);
}

TEST(SaveExperiment, WritesEveryKindInFileOrderWithMirrorFieldsReordered) {
    auto s = NewState();
    s->prisms.count = 1;
    s->prisms.item[0] = Prism{"", 1, 2, 3, 4, 5, 6, 1.5f, 7, 8, 9};
    s->concaveMirrors.count = 1;
    SphericalMirror& m = s->concaveMirrors.item[0];
    m.cx = 10, m.cy = 11, m.r = 12, m.fromAngle = 0.5f, m.toAngle = 1.5f;
    // f is set to 6 but has no line in the expected record: a mirror's f is not stored. The other
    // values are distinct, so the different order in the file can be seen: the arc's ends come
    // before the angles, and r follows them.
    m.xs = 13, m.ys = 14, m.xe = 15, m.ye = 16, m.f = 6, m.red = 1, m.green = 2, m.blue = 3;
    s->notes.count = 1;
    // In memory the colours come before the font size and name; in the file the order is label,
    // size, name, colours. The label and the font name each take one line.
    s->notes.item[0] = Note{"注释", 20, 30, 60, 45, 255, 255, 0, 12, "宋体"};
    s->scale = 2;

    // Records follow the order of the count lines: prism (3), concave mirror (9), note (12).
    // Origin lines are "0" because this state leaves the origin at its zero start.
    const std::vector<std::string> expected = Concat(
        Concat(
            Header({"0", "0", "1", "0", "0", "0", "0", "0", "1", "0", "0", "1"}, "0", "0", "2"),
            {"1",  "2",  "3",  "4",  "5",    "6",  "1.5",  "7",   "8",   "9",            // prism
             "10", "11", "13", "14", "15",   "16", "0.5",  "1.5", "12",  "1", "2", "3",  // mirror
             "20", "30", "60", "45", "注释", "12", "宋体", "255", "255", "0"}),          // text
        {""});
    EXPECT_EQ(SplitLines(FormatExperiment(*s)), expected);
}

// Sets every stored float field of every table from the generator.
template <class Gen>
void FillEveryField(WorkAreaState& s, Gen&& next) {
    // Each call draws one new value, and the comma operator runs the calls from left to right. The
    // order of the calls below thus fixes which value lands in which field; moving one changes the
    // test data.
    auto f = [&](float& v) { v = next(); };
    // Fills the tables to capacity, the fullest experiment the reader accepts.
    ForEachStoredTable(s, [&](auto& table, int) { table.count = kTableCapacity; });
    for (int i = 0; i < kTableCapacity; ++i) {
        LightRay& g = s.lightRays.item[i];
        f(g.x1), f(g.y1), f(g.x2), f(g.y2), f(g.nFactor);
        RectangularGlass& r = s.rectangularGlasses.item[i];
        f(r.x1), f(r.y1), f(r.x2), f(r.y2), f(r.n);
        Prism& t = s.prisms.item[i];
        f(t.x1), f(t.y1), f(t.x2), f(t.y2), f(t.x3), f(t.y3), f(t.n);
        for (Lens* l : {&s.convexLenses.item[i], &s.concaveLenses.item[i]})
            f(l->x1), f(l->y1), f(l->x2), f(l->y2), f(l->f);
        for (SphericalMirror* m : {&s.convexMirrors.item[i], &s.concaveMirrors.item[i]}) {
            // The mirror's f is left out on purpose: it is not written to the file, so a round
            // trip could not bring it back.
            f(m->cx), f(m->cy), f(m->r), f(m->fromAngle), f(m->toAngle);
            f(m->xs), f(m->ys), f(m->xe), f(m->ye);
        }
        for (PlaneMirror* j : {&s.planeMirrors.item[i], &s.plainLines.item[i]})
            f(j->x1), f(j->y1), f(j->x2), f(j->y2);
        Note& a = s.notes.item[i];
        f(a.x1), f(a.y1), f(a.x2), f(a.y2);
        // The text differs per slot, so a shifted record would show. It must stay free of line
        // breaks because a label occupies exactly one line of the file.
        a.label = "label " + std::to_string(i);
        a.fontName = "Font";
        a.fontSize = i;
        PointSource& p = s.pointSources.item[i];
        f(p.x1), f(p.y1), f(p.x2), f(p.y2), f(p.fromAngle), f(p.toAngle), f(p.nFactor);
        // Runs from -3 to 26, so the first slots send negative and zero integers through the file.
        // The file format puts no lower bound on this number.
        p.rays = i - 3;
        ParallelBeam& b = s.parallelBeams.item[i];
        f(b.x1), f(b.y1), f(b.x2), f(b.y2), f(b.nFactor);
        b.rays = 100 * i;
        SemicircularGlass& h = s.semicircularGlasses.item[i];
        f(h.cx), f(h.cy), f(h.r), f(h.facing), f(h.n);
        RoundGlass& o = s.roundGlasses.item[i];
        f(o.cx), f(o.cy), f(o.r), f(o.n);
        Screen& w = s.screens.item[i];
        f(w.x1), f(w.y1), f(w.x2), f(w.y2);
        // Negative colours from 0 down to -29 check that the integer is carried as it is, without
        // being forced into 0 to 255.
        w.red = -i;
    }
}

TEST(ExperimentFile, WriteThenReadRestoresEveryFloatBit) {
    // The fixed seed repeats the same data on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    // Draws 32 random bits and reads them as a float, which reaches all exponents, subnormals
    // included, where a uniform range of values would hardly touch the small ones. Infinities and
    // NaNs are drawn again, about 1 pattern in 256, because the file cannot hold them.
    auto randomFinite = [&] {
        for (;;) {
            const std::uint32_t b = bits(random);
            float v;
            // Copying the bytes is the defined way to view an integer's bits as a float; a pointer
            // cast would break the aliasing rules.
            std::memcpy(&v, &b, sizeof v);
            if (std::isfinite(v)) return v;
        }
    };
    auto original = NewState();
    FillEveryField(*original, randomFinite);
    original->lightRays.item[0].x1 = 1.4e-45f;  // smallest subnormal
    original->lightRays.item[0].y1 = -3.4e38f;  // near the largest magnitude
    original->lightRays.item[0].x2 = -0.0f;
    original->originX = -5, original->originY = 123456, original->scale = 3;
    // The break inside the description must come back as CR LF, so this also covers a text that
    // spans two file lines.
    original->description = "line one\r\nline two";

    auto copy = NewState();
    // All 17 kinds are filled, so this passes through the second version of the format.
    ASSERT_TRUE(ParseExperiment(*copy, FormatExperiment(*original)).accepted());
    // Writing the copy gives the same bytes: every field came back unchanged.
    EXPECT_EQ(FormatExperiment(*copy), FormatExperiment(*original));
    // -0.0f compares equal to 0.0f, so an ordinary float comparison would miss a lost sign.
    // Comparing the raw bits does not.
    std::uint32_t a, b;
    std::memcpy(&a, &original->lightRays.item[0].x2, 4);
    std::memcpy(&b, &copy->lightRays.item[0].x2, 4);
    EXPECT_EQ(a, b);
    EXPECT_EQ(copy->notes.item[29].label, "label 29");
    EXPECT_EQ(copy->scale, 3);
    EXPECT_EQ(copy->originY, 123456);
}

// An experiment that uses a kind of the second version is written in it: its magic
// line, the first version's twelve count lines and the five of its own, origin and
// scale, the first version's records and then its own, one value a line.
TEST(SaveExperiment, NewKindsAreWrittenInTheSecondVersion) {
    auto s = NewState();
    s->originX = 400, s->originY = 300;
    s->lightRays.count = 1;
    s->lightRays.item[0] = LightRay{"", 100, 200, 150, 200, 1, 255, 0, 0};
    s->pointSources.count = 1;
    // In the file rays (9) comes after the two angles and before nFactor (1), the same order as in
    // this initialiser.
    s->pointSources.item[0] = PointSource{"", 200, 300, 250, 300, -15, 15, 9, 1, 255, 0, 0};
    s->parallelBeams.count = 1;
    s->parallelBeams.item[0] = ParallelBeam{"", 200, 250, 200, 350, 11, 1.5f, 1, 2, 3};
    s->semicircularGlasses.count = 1;
    s->semicircularGlasses.item[0] = SemicircularGlass{"", 400, 300, 150, 90, 1.5f, 4, 5, 6};
    // Two round glasses, while the other kinds here have one, check that the count line and the
    // number of records agree and that the records keep their order.
    s->roundGlasses.count = 2;
    s->roundGlasses.item[0] = RoundGlass{"", 400, 300, 100, 1.5f, 7, 8, 9};
    s->roundGlasses.item[1] = RoundGlass{"", 1, 2, 3, 4, 5, 6, 7};
    s->screens.count = 1;
    s->screens.item[0] = Screen{"", 600, 200, 600, 400, 220, 220, 220};
    s->description = "kit";
    EXPECT_EQ(FileVersionOf(*s), 2);
    // A first-version reader refuses every file whose first line is not its own.
    EXPECT_NE(std::string(kSecondMagicText), std::string(kMagicText));

    std::vector<std::string> expected{kSecondMagicText,
                                      "1",
                                      "0",
                                      "0",
                                      "0",
                                      "0",
                                      "0",
                                      "0",
                                      "0",
                                      "0",
                                      "0",
                                      "0",
                                      "0",  // counts of kinds 1..12
                                      "1",
                                      "1",
                                      "1",
                                      "2",
                                      "1",  // counts of kinds 13..17
                                      "400",
                                      "300",
                                      "1"};
    expected = Concat(expected, kRayRecord);
    // With the ray's 8 lines the whole file has 21 + 8 + 11 + 9 + 8 + 14 + 7 + 1 = 79 lines; the
    // 14 are the two round glasses, the last 1 is the description.
    expected =
        Concat(expected, {"200", "300", "250", "300", "-15", "15",  "9",   "1", "255", "0",
                          "0",                                                        // source
                          "200", "250", "200", "350", "11",  "1.5", "1",   "2", "3",  // beam
                          "400", "300", "150", "90",  "1.5", "4",   "5",   "6",       // semicircle
                          "400", "300", "100", "1.5", "7",   "8",   "9",              // round
                          "1",   "2",   "3",   "4",   "5",   "6",   "7",              // round
                          "600", "200", "600", "400", "220", "220", "220",            // screen
                          "kit"});
    const std::string bytes = FormatExperiment(*s);
    EXPECT_EQ(SplitLines(bytes), expected);

    auto copy = NewState();
    ASSERT_TRUE(ParseExperiment(*copy, bytes).accepted());
    // Equal bytes cover the stored fields at once. The single checks after it make sure that
    // values also went to the right members, which two matching mistakes in writer and reader
    // could hide.
    EXPECT_EQ(FormatExperiment(*copy), bytes);
    EXPECT_EQ(copy->pointSources.item[0].rays, 9);
    EXPECT_EQ(copy->roundGlasses.item[1].n, 4);
    EXPECT_EQ(copy->description, "kit");

    // Without them the experiment is a first-version file again.
    s->pointSources.count = s->parallelBeams.count = s->semicircularGlasses.count = 0;
    // Just the counts are reset; the slots still hold their old items. The version follows from
    // the counts, so stale items beyond them do not force the newer format.
    s->roundGlasses.count = s->screens.count = 0;
    EXPECT_EQ(FileVersionOf(*s), 1);
    EXPECT_EQ(SplitLines(FormatExperiment(*s))[0], kMagicText);
}

TEST(LoadExperiment, SecondVersionCountsAreCheckedAsTheOthers) {
    auto s = NewState();
    s->screens.count = 1;
    std::vector<std::string> lines = SplitLines(FormatExperiment(*s));
    lines[17] = "31";  // the screens' count
    // The temporary pointer from NewState() lives until the end of this statement, so the state
    // outlasts the call. Here just the outcome matters.
    const LoadOutcome outcome = ParseExperiment(*NewState(), JoinCrLf(lines));
    EXPECT_EQ(outcome.status, LoadStatus::kWrongFormat);
    EXPECT_NE(outcome.detail.find("18"), std::string::npos) << outcome.detail;
}

TEST(LoadExperiment, ReadsTheExampleIntoTheTables) {
    auto s = FilledState();
    const LoadOutcome outcome =
        ParseExperiment(*s, JoinCrLf(Concat(Concat(Header({"1"}), kRayRecord), {""})));
    ASSERT_TRUE(outcome.accepted()) << outcome.message;
    // The filled state had two items in each stored table. A total of 1 shows that the load
    // replaced the old contents and did not add to them.
    EXPECT_EQ(TotalCount(*s), 1);
    EXPECT_EQ(s->selKind, kNone);
    EXPECT_EQ(s->originX, 400);
    EXPECT_EQ(s->originY, 300);
    EXPECT_EQ(s->scale, 1);
    const LightRay& g = s->lightRays.item[0];
    EXPECT_EQ(g.x1, 100);
    EXPECT_EQ(g.x2, 150);
    EXPECT_EQ(g.nFactor, 1);
    EXPECT_EQ(g.red, 255);
    EXPECT_EQ(s->description, "");
}

TEST(LoadExperiment, FieldsTheFileDoesNotCarryKeepTheSlotValues) {
    auto s = NewState();
    // Loading writes the stored fields into the existing slot and does not reset the slot first. A
    // ray's label and a mirror's f have no line in the file, so whatever the slot held stays.
    s->lightRays.item[0].label = "slot label";
    s->convexMirrors.item[0].f = 42;
    const auto lines =
        Concat(Header({"1", "0", "0", "0", "0", "0", "0", "1"}),
               Concat(kRayRecord, {"1", "2", "3", "4", "5", "6", "0", "1", "9", "0", "0", "0"}));
    ASSERT_TRUE(ParseExperiment(*s, JoinCrLf(lines)).accepted());
    EXPECT_EQ(s->lightRays.item[0].label, "slot label");
    EXPECT_EQ(s->convexMirrors.item[0].f, 42);
    // The mirror record is "1" to "6", "0", "1", "9" and the colours: its ninth line goes to r and
    // its third to xs.
    EXPECT_EQ(s->convexMirrors.item[0].r, 9);
    EXPECT_EQ(s->convexMirrors.item[0].xs, 3);
}

struct DescriptionCase {
    // Becomes the suffix of the test's name, so it may hold just letters, digits and underscores,
    // and must be unique within the suite.
    const char* name;
    std::string held;
    std::vector<std::string> fileTail;  // the file's lines after the records
};

class DescriptionTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionTest, IsWrittenAsTheLastLinesAndReadBackUnchanged) {
    const DescriptionCase& c = GetParam();
    auto s = NewState();
    s->description = c.held;
    const std::string file = FormatExperiment(*s);
    // The origin is given as "0" and "0" because NewState leaves it at zero, unlike Header's
    // defaults.
    EXPECT_EQ(file, JoinCrLf(Concat(Header({}, "0", "0"), c.fileTail)));
    auto back = NewState();
    ASSERT_TRUE(ParseExperiment(*back, file).accepted());
    EXPECT_EQ(back->description, c.held);
    // A second save and load changes nothing more.
    ASSERT_TRUE(ParseExperiment(*back, FormatExperiment(*back)).accepted());
    EXPECT_EQ(back->description, c.held);
}

// The description is its lines joined by CR LF. So "a\r\n" is the two lines "a" and "", and the
// file ends in "a\r\n\r\n"; without the empty last line the closing break would be lost on
// reading. The empty text is one empty line.
INSTANTIATE_TEST_SUITE_P(Cases, DescriptionTest,
                         testing::Values(DescriptionCase{"Empty", "", {""}},
                                         DescriptionCase{"TwoLines", "a\r\nb", {"a", "b"}},
                                         DescriptionCase{"TrailingBreak", "a\r\n", {"a", ""}},
                                         DescriptionCase{"Chinese",
                                                         "光的反射\r\n入射角等于反射角",
                                                         {"光的反射", "入射角等于反射角"}}),
                         [](const auto& test) { return test.param.name; });

TEST(LoadExperiment, LinesAddedAfterTheRecordsBecomeTheDescription) {
    auto s = NewState();
    const auto lines = Concat(Concat(Header({"1"}), kRayRecord), {"", "note 1", "note 2"});
    ASSERT_TRUE(ParseExperiment(*s, JoinCrLf(lines)).accepted());
    // The empty first line survives as the leading CR LF: "", "note 1" and "note 2" are joined
    // with breaks between them and none at the end.
    EXPECT_EQ(s->description, "\r\nnote 1\r\nnote 2");
}

TEST(LoadExperiment, NoDescriptionLineGivesAnEmptyDescription) {
    auto s = NewState();
    // The file stops after its 16 header lines. A missing description line is accepted, whereas a
    // missing header or record line is an error.
    ASSERT_TRUE(ParseExperiment(*s, JoinCrLf(Header({}))).accepted());
    EXPECT_EQ(s->description, "");
}

TEST(LoadExperiment, ReservedLinesFourAndFiveAreNeverParsed) {
    auto s = NewState();
    auto lines = Header({"1"});
    lines[4] = "not a number";
    lines[5] = "31";
    ASSERT_TRUE(ParseExperiment(*s, JoinCrLf(Concat(lines, kRayRecord))).accepted());
    EXPECT_EQ(s->lightRays.count, 1);
}

TEST(LoadExperiment, PlainLineAndAnnotationCountsAreReadAsFloatsAndTruncated) {
    auto s = NewState();
    auto lines = Header({});
    // 2.9 becomes 2 and 0.7 becomes 0, so two line records follow and no note. Rounding would give
    // 3 and 1, and the reader would then run out of lines.
    lines[11] = "2.9";
    lines[12] = "0.7";
    ASSERT_TRUE(
        ParseExperiment(*s, JoinCrLf(Concat(Concat(lines, kLineRecord), kLineRecord))).accepted());
    EXPECT_EQ(s->plainLines.count, 2);
    EXPECT_EQ(s->notes.count, 0);
    EXPECT_EQ(s->plainLines.item[1].blue, 7);
}

TEST(LoadExperiment, FractionalCountOfRaysIsAnIntegerError) {
    auto s = FilledState();
    // The ray count is read as an integer, so a fraction is a conversion error here, though the
    // same "2.9" is accepted as the count of plain lines.
    auto lines = Header({"2.9"});
    const LoadOutcome outcome = ParseExperiment(*s, JoinCrLf(lines));
    EXPECT_EQ(outcome.status, LoadStatus::kBadNumber);
    EXPECT_EQ(outcome.message, "'2.9' is not a valid integer value");
    // The old contents are dropped although not one record was reached: a failed load does not
    // bring the previous experiment back.
    EXPECT_EQ(TotalCount(*s), 0);
    EXPECT_EQ(s->originX, 7);  // origin lines come after the counts
}

TEST(LoadExperiment, ScaleAndFontSizeAreReadAsFloatsAndTruncated) {
    auto s = NewState();
    auto lines =
        Header({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}, "1", "2", "2.75");
    // The label comes before the font size, so "12.9" is the sixth line of the record. It is cut
    // to 12, just as the scale "2.75" above is cut to 2.
    lines = Concat(lines, {"1", "2", "3", "4", "hello", "12.9", "宋体", "0", "0", "0"});
    ASSERT_TRUE(ParseExperiment(*s, JoinCrLf(lines)).accepted());
    EXPECT_EQ(s->scale, 2);
    EXPECT_EQ(s->notes.item[0].fontSize, 12);
    EXPECT_EQ(s->notes.item[0].label, "hello");
}

struct RefusedCase {
    const char* name;
    std::string file;
    LoadStatus status;
    std::string message;
};

class RefusedFileTest : public testing::TestWithParam<RefusedCase> {};

// In these cases the fault lies in the magic or a count line, before the origin is read. That is
// why the tables, selection and description are emptied while origin and scale still hold the
// filled state's 7 and 3.
TEST_P(RefusedFileTest, LeavesTheExperimentEmpty) {
    const RefusedCase& c = GetParam();
    auto s = FilledState();
    const LoadOutcome outcome = ParseExperiment(*s, c.file);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(TotalCount(*s), 0);
    EXPECT_EQ(s->description, "");
    EXPECT_EQ(s->selKind, kNone);
    EXPECT_EQ(s->originX, 7);
    EXPECT_EQ(s->scale, 3);
}

// `index` counts from 0 and must lie in 0 to 15. The error detail reports it as index + 1.
std::string WithLine(int index, const std::string& value) {
    auto lines = Header({});
    lines[index] = value;
    return JoinCrLf(lines);
}

// The first line must match exactly, including case and trailing blanks. The status depends on the
// fault: a count that parses but is out of range is kWrongFormat, one that does not parse is
// kBadNumber. "31.5" falls in the first group, since it is cut to 31 before the check against 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    testing::Values(
        RefusedCase{"Empty", "", LoadStatus::kWrongFormat, "文件格式不对"},
        RefusedCase{"TrailingBlank", WithLine(0, "Quarnex Optics Lab V1.0 Velmarin "),
                    LoadStatus::kWrongFormat, "文件格式不对"},
        RefusedCase{"OtherCase", WithLine(0, "quarnex optics lab v1.0 velmarin"),
                    LoadStatus::kWrongFormat, "文件格式不对"},
        RefusedCase{"ThirtyOneRays", WithLine(1, "31"), LoadStatus::kWrongFormat, "文件格式不对"},
        RefusedCase{"NegativeCount", WithLine(10, "-1"), LoadStatus::kWrongFormat, "文件格式不对"},
        RefusedCase{"ThirtyOneLines", WithLine(11, "31.5"), LoadStatus::kWrongFormat,
                    "文件格式不对"},
        RefusedCase{"CountNotANumber", WithLine(3, "three"), LoadStatus::kBadNumber,
                    "'three' is not a valid integer value"}),
    [](const auto& test) { return test.param.name; });

// A broken file, and what the message box says about it: the message, and under it
// the file's line (counted from 1) and what that line should hold.
struct BrokenCase {
    const char* name;
    std::string file;
    std::string message;
    std::string detail;
};

class BrokenFileTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFileTest, SaysWhereTheFileIsWrong) {
    const BrokenCase& c = GetParam();
    // Starting from a filled state makes sure that the texts come from the file's fault and not
    // from the state being empty.
    auto s = FilledState();
    const LoadOutcome outcome = ParseExperiment(*s, c.file);
    EXPECT_FALSE(outcome.accepted());
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.detail, c.detail);
}

// std::string's own repeat constructor takes a single char; the quoting cases need characters of
// two or three bytes repeated.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The first `n` lines of `lines`.
std::string FirstLines(const std::vector<std::string>& lines, size_t n) {
    // The inner braces build a vector from the iterator pair. `n` must not exceed the number of
    // lines, as nothing here checks it.
    return JoinCrLf({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)});
}

// One ray (file lines 17 to 24) with field `field` (0 = x1) replaced by `value`.
std::string RayWithField(size_t field, const std::string& value) {
    auto record = kRayRecord;
    record[field] = value;
    return JoinCrLf(Concat(Header({"1"}), record));
}

// 24 lines without a description. It is built from kRayRecord and so must stay below it: objects
// of one source file are initialised in the order of their definitions.
const std::vector<std::string> kOneRayFile = Concat(Header({"1"}), kRayRecord);
const std::vector<std::string> kOneNoteFile =
    Concat(Header({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}),
           {"1", "2", "3", "4", "t", "1e20", "f", "0", "0", "0"});

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFileTest,
    testing::Values(
        BrokenCase{"Empty", "", "文件格式不对",
                   "第 1 行: 文件提前结束, 应为 Quarnex Optics Lab V1.0 Velmarin"},
        BrokenCase{"WrongFirstLine", "Some other program\r\n", "文件格式不对",
                   "第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin"},
        BrokenCase{"ThirtyOneRays", WithLine(1, "31"), "文件格式不对",
                   "第 2 行: 元件数目 31 超过 30"},
        BrokenCase{"NegativePlaneMirrors", WithLine(10, "-1"), "文件格式不对",
                   "第 11 行: 元件数目 -1 小于 0"},
        BrokenCase{"ThirtyOneLinesReadAsFloat", WithLine(11, "31.5"), "文件格式不对",
                   "第 12 行: 元件数目 31 超过 30"},
        BrokenCase{"CountNotAnInteger", WithLine(3, "three"),
                   "'three' is not a valid integer value", "第 4 行: 应为整数"},
        BrokenCase{"AnnotationCountNotAFloat", WithLine(12, "many"),
                   "'many' is not a valid floating point value", "第 13 行: 应为浮点数"},
        BrokenCase{"BadFloatInARecord", RayWithField(2, "abc"),
                   "'abc' is not a valid floating point value", "第 19 行: 应为浮点数"},
        BrokenCase{"BadIntegerInARecord", RayWithField(5, "red"),
                   "'red' is not a valid integer value", "第 22 行: 应为整数"},
        BrokenCase{"EmptyLineIsThereButEmpty", RayWithField(0, ""),
                   "'' is not a valid floating point value", "第 17 行: 应为浮点数"},
        BrokenCase{"FontSizeBeyondIntegers", JoinCrLf(kOneNoteFile),
                   "'1e20' is not a valid integer value", "第 22 行: 数值超出整数范围"},
        BrokenCase{"EndsAfterTheFirstLine", FirstLines(kOneRayFile, 1),
                   "'' is not a valid integer value", "第 2 行: 文件提前结束, 应为整数"},
        BrokenCase{"EndsBeforeTheScale", FirstLines(kOneRayFile, 15),
                   "'' is not a valid floating point value", "第 16 行: 文件提前结束, 应为浮点数"},
        BrokenCase{"EndsBeforeTheColours", FirstLines(kOneRayFile, 21),
                   "'' is not a valid integer value", "第 22 行: 文件提前结束, 应为整数"},
        BrokenCase{"EndsInsideTheSecondRay",
                   JoinCrLf(Concat(Concat(Header({"2"}), kRayRecord), {"100"})),
                   "'' is not a valid floating point value", "第 26 行: 文件提前结束, 应为浮点数"},
        // A damaged line is quoted up to 80 characters, the rest cut to "…", so a
        // huge one makes a short message.
        BrokenCase{"EightyCharactersQuotedWhole", RayWithField(2, std::string(79, '7') + "x"),
                   "'" + std::string(79, '7') + "x' is not a valid floating point value",
                   "第 19 行: 应为浮点数"},
        BrokenCase{"LongerLineQuotedShort", RayWithField(2, std::string(81, 'x')),
                   "'" + std::string(80, 'x') + "…' is not a valid floating point value",
                   "第 19 行: 应为浮点数"},
        BrokenCase{"MegabyteLineQuotedShort", WithLine(3, std::string(1 << 20, '9') + "x"),
                   "'" + std::string(80, '9') + "…' is not a valid integer value",
                   "第 4 行: 应为整数"},
        BrokenCase{"CountedInCharactersNotBytes", RayWithField(5, Repeated("\xB9\xE2", 81)),
                   "'" + Repeated("光", 80) + "…' is not a valid integer value",
                   "第 22 行: 应为整数"},
        // A NUL anywhere is damage, refused on its own line.
        BrokenCase{"NulStartingARecordLine", FirstLines(kOneRayFile, 18) + "\0"s + "200\r\n",
                   "文件格式不对", "第 19 行: 含有空字符"},
        BrokenCase{
            "NulInsideANumber",
            JoinCrLf(kOneRayFile).replace(JoinCrLf(kOneRayFile).find("\r\n1\r\n") + 3, 0, "\0"s),
            "文件格式不对", "第 2 行: 含有空字符"},
        BrokenCase{"NulInTheFirstLine", "Quarnex\0"s, "文件格式不对", "第 1 行: 含有空字符"},
        BrokenCase{
            "NulInANoteLine",
            JoinCrLf(kOneNoteFile).replace(JoinCrLf(kOneNoteFile).find("\r\nt\r\n") + 3, 0, "\0"s),
            "文件格式不对", "第 21 行: 含有空字符"},
        BrokenCase{"ZerosAfterTheDescription",
                   JoinCrLf(Concat(kOneRayFile, {"a lesson"})) + std::string(40, '\0'),
                   "文件格式不对", "第 26 行: 含有空字符"},
        BrokenCase{"NulAfterALoneCr", JoinCrLf(kOneRayFile) + "a\r\0"s, "文件格式不对",
                   "第 26 行: 含有空字符"}),
    [](const auto& test) { return test.param.name; });

TEST(LoadExperiment, ThirtyOfAKindIsAccepted) {
    auto s = NewState();
    auto lines = Header({"0", "0", "0", "0", "0", "0", "0", "0", "0", "30"});
    // 30 records of 7 lines follow the 16 header lines. 30 is the last accepted count; the refused
    // cases above cover 31.
    for (int i = 0; i < 30; ++i) lines = Concat(lines, kLineRecord);
    ASSERT_TRUE(ParseExperiment(*s, JoinCrLf(lines)).accepted());
    EXPECT_EQ(s->planeMirrors.count, 30);
}

TEST(LoadExperiment, BadNumberKeepsTablesReadBeforeAndEmptiesTheRest) {
    auto s = FilledState();
    // One ray, then a plane mirror whose third field is broken, then a line.
    auto lines = Header({"1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1"});
    lines = Concat(lines, kRayRecord);
    // The fault is in the third field, so two fields of this mirror have already been parsed when
    // the load stops.
    lines = Concat(lines, {"1", "2", "x3", "4", "0", "0", "0"});
    lines = Concat(lines, Concat(kLineRecord, {"description"}));
    const LoadOutcome outcome = ParseExperiment(*s, JoinCrLf(lines));
    EXPECT_EQ(outcome.status, LoadStatus::kBadNumber);
    EXPECT_EQ(outcome.message, "'x3' is not a valid floating point value");
    EXPECT_EQ(s->lightRays.count, 1);
    // A table's count becomes visible after its records have been read in full, so the half-read
    // mirror is not counted. The rays, finished earlier, stay; the plain lines after the fault are
    // not reached.
    EXPECT_EQ(s->planeMirrors.count, 0);
    EXPECT_EQ(s->plainLines.count, 0);
    EXPECT_EQ(TotalCount(*s), 1);
    EXPECT_EQ(s->description, "");
    // Origin and scale stand before the records, so they were already taken over when the record
    // failed.
    EXPECT_EQ(s->originX, 400);
    EXPECT_EQ(s->scale, 1);
}

struct OriginFailure {
    // An index into the header lines, from 0: 13 and 14 are the origin's x and y, 15 is the scale.
    int faultyLine;
    int originX, originY, scale;  // expected, with 7, 8, 3 before the load
};

class OriginFailureTest : public testing::TestWithParam<OriginFailure> {};

TEST_P(OriginFailureTest, KeepsWhatWasReadBeforeTheFaultyLine) {
    const OriginFailure& c = GetParam();
    auto s = FilledState();
    auto lines = Header({}, "400", "300", "2");
    // Each of the three values is stored as soon as its line is read, so a fault leaves a mix of
    // new values before it and old ones from it on.
    lines[c.faultyLine] = "bad";
    EXPECT_EQ(ParseExperiment(*s, JoinCrLf(lines)).status, LoadStatus::kBadNumber);
    EXPECT_EQ(s->originX, c.originX);
    EXPECT_EQ(s->originY, c.originY);
    EXPECT_EQ(s->scale, c.scale);
}

// With the fault at index 14, for example, originX is already 400, while originY and scale keep 8
// and 3.
INSTANTIATE_TEST_SUITE_P(Lines, OriginFailureTest,
                         testing::Values(OriginFailure{13, 7, 8, 3}, OriginFailure{14, 400, 8, 3},
                                         OriginFailure{15, 400, 300, 3}));

TEST(LoadExperiment, TruncatedFileFailsAtTheFirstMissingLine) {
    auto s = FilledState();
    auto lines = Concat(Header({"2"}), kRayRecord);
    lines.push_back("100");  // the second ray stops after one field
    const LoadOutcome outcome = ParseExperiment(*s, JoinCrLf(lines));
    EXPECT_EQ(outcome.status, LoadStatus::kBadNumber);
    EXPECT_EQ(outcome.message, "'' is not a valid floating point value");
    // The first ray was complete, yet the count is 0: the table is counted as a whole, and its
    // second record broke off.
    EXPECT_EQ(s->lightRays.count, 0);
    EXPECT_EQ(s->originX, 400);
}

class NonFiniteTest : public testing::TestWithParam<std::string> {};

TEST_P(NonFiniteTest, FloatLineIsRefusedWithTheConversionMessage) {
    auto s = NewState();
    auto record = kRayRecord;
    // Field 1 is the ray's y1, a float line.
    record[1] = GetParam();
    const LoadOutcome outcome = ParseExperiment(*s, JoinCrLf(Concat(Header({"1"}), record)));
    EXPECT_EQ(outcome.status, LoadStatus::kBadNumber);
    EXPECT_EQ(outcome.message, "'" + GetParam() + "' is not a valid floating point value");
    EXPECT_EQ(s->lightRays.count, 0);
}

// 1e39 exceeds the largest float, about 3.4e38, and 1e400 exceeds a double too; neither is turned
// into infinity. The words NAN and INF are refused as well, so a float field read from a file is
// finite.
INSTANTIATE_TEST_SUITE_P(Values, NonFiniteTest,
                         testing::Values("1e39", "-1e39", "NAN", "INF", "-INF", "1e400"));

TEST(LoadExperiment, FontSizeBeyondIntegersIsRefused) {
    auto s = NewState();
    auto lines = Header({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"});
    // 1e20 is finite and passes as a float; what fails is the conversion to int, whose largest
    // value is 2147483647. The message therefore speaks of an integer although the line is read as
    // a float.
    lines = Concat(lines, {"1", "2", "3", "4", "t", "1e20", "f", "0", "0", "0"});
    const LoadOutcome outcome = ParseExperiment(*s, JoinCrLf(lines));
    EXPECT_EQ(outcome.status, LoadStatus::kBadNumber);
    EXPECT_EQ(outcome.message, "'1e20' is not a valid integer value");
}

TEST(LoadExperiment, AcceptsCrOnlyAndLfOnlyFilesAlike) {
    const auto lines = Concat(Concat(Header({"1"}), kRayRecord), {"a", "b"});
    for (const char* end : {"\r", "\n", "\r\n"}) {
        std::string file;
        for (const std::string& l : lines) file += l + end;
        auto s = NewState();
        // Prints the line end's character code on failure, 13 or 10, since the character itself
        // would be invisible.
        ASSERT_TRUE(ParseExperiment(*s, file).accepted()) << int(end[0]);
        EXPECT_EQ(s->lightRays.count, 1);
        EXPECT_EQ(s->lightRays.item[0].y2, 200);
        // The description is joined with CR LF whatever the file used, so saving such a file again
        // changes its line ends.
        EXPECT_EQ(s->description, "a\r\nb");
    }
}

TEST(LoadExperiment, TextIsHeldAsTheFileBytes) {
    auto s = NewState();
    // These bytes are not valid UTF-8. The load must keep them as they are, because a conversion
    // on reading would make the bytes written back differ from the file.
    const std::string gbText = "\xB9\xE2\xCF\xDF";  // 光线 in GB2312
    auto lines =
        Concat(Header({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}),
               {"1", "2", "3", "4", gbText, "9", "\xCB\xCE\xCC\xE5", "0", "0", "0", gbText});
    const std::string file = JoinCrLf(lines);
    ASSERT_TRUE(ParseExperiment(*s, file).accepted());
    EXPECT_EQ(s->notes.item[0].label, gbText);
    EXPECT_EQ(s->description, gbText);
    // Both texts pass through a load and a save byte for byte; the last line of the file, the
    // description, carries the same bytes.
    EXPECT_EQ(FormatExperiment(*s), file);
}

// An experiment with one element of every kind, each with its values readable.
std::unique_ptr<WorkAreaState> OneOfEachKind() {
    auto s = NewState();
    s->lightRays.item[0] = LightRay{"", 100, 200, 150, 200, 1, 255, 0, 0};
    s->rectangularGlasses.item[0] = RectangularGlass{"", 1, 2, 3, 4, 1.5f, 0, 0, 0};
    s->prisms.item[0] = Prism{"", 1, 2, 3, 4, 5, 6, 1.5f, 0, 0, 0};
    s->convexLenses.item[0] = s->concaveLenses.item[0] = Lens{"", 1, 2, 3, 4, 50, 0, 0, 0};
    // The values are in memory order, which ends with the f that the file leaves out. Both kinds
    // of mirror get the same item.
    s->convexMirrors.item[0] = s->concaveMirrors.item[0] =
        SphericalMirror{"", 10, 11, 12, 0.5f, 1.5f, 13, 14, 15, 16, 6};
    s->planeMirrors.item[0] = s->plainLines.item[0] = PlaneMirror{"", 1, 2, 3, 4, 0, 0, 0};
    for (int i = 0; i < 2; ++i)
        s->notes.item[i] = Note{"注释", 20, 30, 60, 45, 0, 0, 0, 12, "宋体"};
    // This covers the second version's kinds too, whose items stay zeroed, so the state is saved
    // in the second version. It also sets the notes' count to 1, which is why the 2 has to be set
    // afterwards.
    ForEachStoredTable(*s, [](auto& table, int) { table.count = 1; });
    // Two notes let the cases check that a message gives the right number, counted from 1: item[1]
    // is reported as note 2.
    s->notes.count = 2;
    s->description = "a\r\nb";
    return s;
}

struct UnsavableCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list must not capture anything; those
    // without captures convert to it.
    void (*spoil)(WorkAreaState&);
    const char* reason;  // "" when the experiment is still saved
};

// GoogleTest finds this function by its name and argument type. Without it a failure would print
// the struct as raw bytes.
void PrintTo(const UnsavableCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr float kInf = std::numeric_limits<float>::infinity();

class UnsavableTest : public testing::TestWithParam<UnsavableCase> {};

// What the reader could not give back is refused by name, before the write.
TEST_P(UnsavableTest, WriterRefusesWhatCannotBeReadBack) {
    const UnsavableCase& c = GetParam();
    auto s = OneOfEachKind();
    // Each case spoils one thing in an otherwise savable state, so the reason can come from
    // nothing else.
    c.spoil(*s);
    EXPECT_EQ(UnsavableContent(*s), c.reason);
    // An empty reason marks a case that must still be saved. It goes on to the round trip, which
    // shows that the writer's approval and the reader agree.
    if (*c.reason != '\0') return;
    auto back = NewState();
    ASSERT_TRUE(ParseExperiment(*back, FormatExperiment(*s)).accepted());
    // Compares what is stored, not the states themselves: a ray's label or a mirror's f may differ
    // after the load without harm to this check.
    EXPECT_EQ(FormatExperiment(*back), FormatExperiment(*s));
    EXPECT_EQ(back->description, s->description);
}

// The rules follow from the format of one value a line. A break in a label or font name would
// shift the lines after it, whereas the description comes last and may span lines. A lone CR or LF
// there is refused because it would be read as a line end and come back as CR LF. Texts with a NUL
// are built with an explicit length, since a constructor from a plain literal would stop at the
// NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsavableTest,
    testing::Values(
        UnsavableCase{"Readable", [](WorkAreaState&) {}, ""},
        UnsavableCase{"TextWithCrLf",
                      [](WorkAreaState& s) { s.notes.item[0].label = "第一行\r\n第二行"; },
                      "注释 1 的文字含有换行"},
        UnsavableCase{"TextWithLoneCr", [](WorkAreaState& s) { s.notes.item[1].label = "a\rb"; },
                      "注释 2 的文字含有换行"},
        UnsavableCase{"TextWithLf", [](WorkAreaState& s) { s.notes.item[1].label = "a\n"; },
                      "注释 2 的文字含有换行"},
        UnsavableCase{"TextWithNul",
                      [](WorkAreaState& s) { s.notes.item[0].label = std::string("a\0b", 3); },
                      "注释 1 的文字含有空字符 (NUL)"},
        UnsavableCase{"FontNameWithLf",
                      [](WorkAreaState& s) { s.notes.item[1].fontName = "Sim\nSun"; },
                      "注释 2 的字体名含有换行"},
        // Only the annotation's label is stored; other kinds' labels are not written.
        UnsavableCase{"RayLabelIsNotStored",
                      [](WorkAreaState& s) { s.lightRays.item[0].label = "\n"; }, ""},
        UnsavableCase{"RayEndInfinite", [](WorkAreaState& s) { s.lightRays.item[0].x2 = kInf; },
                      "光线 1 的 x2 不是有限数 (INF)"},
        UnsavableCase{"GlassIndexNan",
                      [](WorkAreaState& s) { s.rectangularGlasses.item[0].n = std::nanf(""); },
                      "方形玻璃 1 的 n 不是有限数 (NAN)"},
        UnsavableCase{"PrismVertexInfinite", [](WorkAreaState& s) { s.prisms.item[0].y3 = -kInf; },
                      "三角形玻璃 1 的 y3 不是有限数 (-INF)"},
        UnsavableCase{"ConcaveLensFocusInfinite",
                      [](WorkAreaState& s) { s.concaveLenses.item[0].f = kInf; },
                      "理想凹透镜 1 的 f 不是有限数 (INF)"},
        UnsavableCase{"MirrorArcEndInfinite",
                      [](WorkAreaState& s) { s.convexMirrors.item[0].xs = kInf; },
                      "凸面镜 1 的 xs 不是有限数 (INF)"},
        UnsavableCase{"ConcaveMirrorRadiusInfinite",
                      [](WorkAreaState& s) { s.concaveMirrors.item[0].r = -kInf; },
                      "凹面镜 1 的 r 不是有限数 (-INF)"},
        // The focal length of a mirror is not stored.
        UnsavableCase{"MirrorFocusIsNotStored",
                      [](WorkAreaState& s) { s.convexMirrors.item[0].f = kInf; }, ""},
        UnsavableCase{"PlainLineEndInfinite",
                      [](WorkAreaState& s) { s.plainLines.item[0].y1 = kInf; },
                      "普通线 1 的 y1 不是有限数 (INF)"},
        UnsavableCase{"NoteCornerNan", [](WorkAreaState& s) { s.notes.item[1].x2 = std::nanf(""); },
                      "注释 2 的 x2 不是有限数 (NAN)"},
        // The description is lines joined by CR LF; a lone CR or LF comes back as CR LF.
        UnsavableCase{"DescriptionEndingInCrLf", [](WorkAreaState& s) { s.description = "a\r\n"; },
                      ""},
        UnsavableCase{"DescriptionEmptyLines", [](WorkAreaState& s) { s.description = "\r\n\r\n"; },
                      ""},
        UnsavableCase{"DescriptionWithLoneCr", [](WorkAreaState& s) { s.description = "a\rb"; },
                      "简介含有单独的回车符或换行符"},
        UnsavableCase{"DescriptionEndingInCr", [](WorkAreaState& s) { s.description = "a\r"; },
                      "简介含有单独的回车符或换行符"},
        UnsavableCase{"DescriptionWithLf", [](WorkAreaState& s) { s.description = "\nb"; },
                      "简介含有单独的回车符或换行符"},
        UnsavableCase{"DescriptionWithNul",
                      [](WorkAreaState& s) { s.description = std::string("a\r\n\0b", 5); },
                      "简介含有空字符 (NUL)"}),
    [](const testing::TestParamInfo<UnsavableCase>& test) { return test.param.name; });

class ExperimentFileOnDisk : public testing::Test {
  protected:
    // GoogleTest creates a new fixture object per test, so the tests do not share this member. The
    // check that counts directory entries needs the folder to start empty.
    testing_files::ScratchDir dir_{"qvr-test"};
};

TEST_F(ExperimentFileOnDisk, SaveThenLoadGivesTheSameExperiment) {
    auto s = NewState();
    s->lightRays.count = 1;
    s->lightRays.item[0] = LightRay{"", 100, 200, 150, 200, 1, 255, 0, 0};
    s->description = "a\r\nb";
    const std::string path = (dir_ / "one ray.qvr").string();
    ASSERT_TRUE(SaveExperiment(*s, path).ok);
    // Loading over a filled state would reveal old items that survived, since they would appear in
    // the formatted bytes.
    auto back = FilledState();
    ASSERT_TRUE(LoadExperiment(*back, path).accepted());
    EXPECT_EQ(FormatExperiment(*back), FormatExperiment(*s));
}

TEST_F(ExperimentFileOnDisk, ReadOnlyFileIsKeptWithAMessageNamingIt) {
    const std::string path = (dir_ / "lesson.qvr").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the permissions change.
    std::ofstream(path) << "old";
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    const SaveOutcome outcome = SaveExperiment(*NewState(), path);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "无法保存文件 \"" + path + "\": 文件是只读的");
    // The message alone would not prove that the write was held back, so the contents are read
    // again.
    EXPECT_EQ(testing_files::Contents(path), "old");
}

TEST_F(ExperimentFileOnDisk, MissingFileIsAFileErrorNamingIt) {
    auto s = FilledState();
    const std::string path = (dir_ / "absent.qvr").string();
    const LoadOutcome outcome = LoadExperiment(*s, path);
    EXPECT_EQ(outcome.status, LoadStatus::kFileError);
    EXPECT_NE(outcome.message.find(path), std::string::npos);
    EXPECT_NE(outcome.message.find("No such file"), std::string::npos);
    // The old experiment is emptied even when the file could not be opened, the same as after a
    // refused file.
    EXPECT_EQ(TotalCount(*s), 0);
}

TEST_F(ExperimentFileOnDisk, ExperimentPaddedBeyondTheReadLimitIsRefusedNamingTheFile) {
    const std::string path = (dir_ / "padded.qvr").string();
    std::ofstream(path, std::ios::binary) << JoinCrLf(Header({}));
    // NUL bytes that take no room on disk; the reader would stop at the first.
    std::filesystem::resize_file(path, kReadLimit + 1);
    auto s = FilledState();
    const LoadOutcome outcome = LoadExperiment(*s, path);
    EXPECT_EQ(outcome.status, LoadStatus::kFileError);
    EXPECT_EQ(outcome.message, "无法打开文件 \"" + path + "\": 文件太大");
    EXPECT_EQ(TotalCount(*s), 0);
}

TEST_F(ExperimentFileOnDisk, SaveIntoMissingFolderNamesTheFileAndReason) {
    auto s = NewState();
    // Saving does not create missing folders; it fails with the system's reason in the message.
    const std::string path = (dir_ / "no such folder" / "x.qvr").string();
    const SaveOutcome outcome = SaveExperiment(*s, path);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find(path), std::string::npos);
    EXPECT_NE(outcome.message.find("No such file"), std::string::npos);
}

// A refused save names the file and the reason, and leaves the old file as it was.
TEST_F(ExperimentFileOnDisk, RefusedSaveKeepsTheOldFile) {
    const std::string path = (dir_ / "kept.qvr").string();
    auto s = OneOfEachKind();
    // The first save must succeed, so that there is an old file to keep.
    ASSERT_TRUE(SaveExperiment(*s, path).ok);
    const std::string old = testing_files::Contents(path);

    // One stored field that is not finite is enough to refuse the whole save.
    s->convexMirrors.item[0].ye = kInf;
    const SaveOutcome outcome = SaveExperiment(*s, path);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "无法保存文件 \"" + path + "\": 凸面镜 1 的 ye 不是有限数 (INF)");
    EXPECT_EQ(testing_files::Contents(path), old);
    // Exactly one entry in the folder, the old file, shows that the refused save left no partial
    // or temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace quarnex
