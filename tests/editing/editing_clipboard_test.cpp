// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, paste and delete on the element tables, and the Edit menu's states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "editing/clipboard.h"
#include "editing/popup_states.h"
#include "editing/status_texts.h"
#include "model/stored_fields.h"
#include "tests/editing/editing_scene.h"

namespace quarnex {
namespace {

using namespace editing_test;

// Exercises copying, pasting and deleting elements on an in-memory work area, with a recording
// canvas in place of the screen. The fixture holds the state, canvas and error object that its
// helpers hand to the editing functions, and GoogleTest builds a new fixture for each test, so
// nothing leaks between them. Control runs from selection to copy to paste: a copy takes what is
// selected, a paste adds a slot at the pointer position held in the state and selects it, and a
// delete acts on that selection. The tests then read the tables, selection and clipboard kind
// directly.
class ClipboardTest : public testing::Test {
  protected:
    // Selects slot `index` of `kind` and copies it.
    void CopyOf(int kind, int index) {
        // CopySelection gets only the state, so the selection has to be set first; it stays on
        // this slot after the copy.
        Select(*s, kind, index);
        CopySelection(*s);
    }
    PasteResult PasteAt(int x, int y) {
        // PasteAtPointer takes no coordinates; it finds the pointer in the state, so these must be
        // written before the call.
        s->mouseX = x, s->mouseY = y;
        return PasteAtPointer(*s, c, error);
    }
    bool Delete() { return DeleteSelection(*s, c, error); }

    std::unique_ptr<WorkAreaState> s = NewScene();
    RecordingCanvas c;
    LineAngleError error;
};

TEST_F(ClipboardTest, PastedRayLandsAtThePointerAndIsSelected) {
    // A first ray in slot 0 makes the copied slot 1 differ from the default first one, and puts
    // the pasted ray in slot 2.
    Add(s->lightRays, Ray(20, 20, 40, 20));
    Add(s->lightRays, LightRay{"", 100, 100, 150, 120, 1.25f, 10, 20, 30});
    CopyOf(kLightRay, 1);
    EXPECT_EQ(s->clipKind, kLightRay);
    EXPECT_TRUE(c.strokes.empty() && c.shapes.empty());  // copying draws nothing

    EXPECT_EQ(PasteAt(300, 200), PasteResult::kPasted);
    ASSERT_EQ(s->lightRays.count, 3);
    const LightRay& r = s->lightRays.item[2];
    EXPECT_EQ(r.x1, 300);
    EXPECT_EQ(r.y1, 200);
    // The first end lands on the pointer and the second keeps its offset: 150 - 100 = 50 gives 300
    // + 50 = 350, and 120 - 100 = 20 gives 200 + 20 = 220.
    EXPECT_EQ(r.x2, 350);
    EXPECT_EQ(r.y2, 220);
    EXPECT_EQ(r.nFactor, 1.25f);
    EXPECT_EQ(PackColor(r.red, r.green, r.blue), PackColor(10, 20, 30));
    EXPECT_EQ(s->selKind, kLightRay);
    EXPECT_EQ(s->lightRays.sel, 2);
    EXPECT_TRUE(Repainted(c));
    // The original stays where it was.
    EXPECT_EQ(s->lightRays.item[1].x1, 100);
}

// A stored number of the pasted element, exact unless `within` says otherwise.
struct Expected {
    float value;
    // Zero makes EXPECT_NEAR demand equality; only values computed through sine and cosine need a
    // tolerance.
    double within = 0;
};

// The stored numbers and texts of a record, in file order (colours left out).
struct StoredValues {
    std::vector<float> floats;
    std::vector<std::string> texts;
    void Float(const float& f, const char*) { floats.push_back(f); }
    // Values that arrive here or in Int are dropped, so positions in `floats` count only the
    // numbers passed to Float.
    void WholeFloat(const float&) {}
    void Int(const int&) {}
    void String(const std::string& t, const char*) { texts.push_back(t); }
};

struct PasteCase {
    // Becomes part of the GoogleTest test name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    int kind;
    // A plain function pointer, so the lambdas given here cannot capture anything.
    void (*addOriginal)(WorkAreaState&);  // slot 0 of the kind's table
    std::vector<Expected> pasted;         // slot 1 after pasting at (200, 300)
    // Left empty for kinds without text, which then also checks that the pasted record reports
    // none.
    std::vector<std::string> texts = {};
};

class PasteShapeTest : public ClipboardTest, public testing::WithParamInterface<PasteCase> {};

// Every kind keeps its shape; fractional offsets stay exact, a mirror takes the
// pointer as its centre and its arc ends come from its angles again.
TEST_P(PasteShapeTest, PasteKeepsTheShapeOfEveryKind) {
    const PasteCase& paste = GetParam();
    paste.addOriginal(*s);
    CopyOf(paste.kind, 0);
    EXPECT_EQ(PasteAt(200, 300), PasteResult::kPasted);
    StoredValues pasted;
    int count = 0, sel = -1;
    // Tables of different kinds have different types, hence the generic lambda. It only copies
    // results out, because an ASSERT inside it would leave the lambda and not the test.
    VisitTable(*s, paste.kind, [&](auto& table) {
        count = table.count, sel = table.sel;
        VisitStoredFields(pasted, table.item[1]);
    });
    ASSERT_EQ(count, 2);
    // Must stop the test on a mismatch, since the loop below indexes both vectors by the same
    // number.
    ASSERT_EQ(pasted.floats.size(), paste.pasted.size());
    for (size_t i = 0; i < paste.pasted.size(); ++i)
        EXPECT_NEAR(pasted.floats[i], paste.pasted[i].value, paste.pasted[i].within)
            << "number " << i;
    EXPECT_EQ(pasted.texts, paste.texts);
    EXPECT_EQ(s->selKind, paste.kind);
    EXPECT_EQ(sel, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, PasteShapeTest,
    testing::Values(PasteCase{"Prism",
                              kPrism,
                              [](WorkAreaState& st) {
                                  // The shift is 200 - 10 = 190 across and 300 - 10 = 290 down, so
                                  // 30.5 becomes 220.5, -10.25 becomes 179.75 and 40 becomes 330.
                                  // The trailing 1.5 is no position and stays as it is.
                                  Add(st.prisms, PrismAt(10, 10, 30.5f, 40, -10.25f, 40));
                              },
                              {{200}, {300}, {220.5f}, {330}, {179.75f}, {330}, {1.5f}}},
                    PasteCase{"Block",
                              kRectangularGlass,
                              [](WorkAreaState& st) {
                                  Add(st.rectangularGlasses, Block(10, 10, 60.75f, 30.5f));
                              },
                              {{200}, {300}, {250.75f}, {320.5f}, {1.5f}}},
                    PasteCase{"Note",
                              kNote,
                              [](WorkAreaState& st) { Add(st.notes, NoteAt(10, 10, 42, 26)); },
                              {{200}, {300}, {232}, {316}},
                              {"note", "宋体"}},
                    PasteCase{
                        "Lens",
                        kConvexLens,
                        [](WorkAreaState& st) { Add(st.convexLenses, LensAt(10, 10, 10, 90)); },
                        {{200}, {300}, {200}, {380}, {50}}},
                    PasteCase{"ConcaveMirror",
                              kConcaveMirror,
                              [](WorkAreaState& st) {
                                  SphericalMirror mirror = Mirror(10, 10, 50, 0.5f, 2.5f);
                                  // With the ends at 0, a mere shift would give (190, 290). The
                                  // expected first end is about (243.88, 276.03), which only the
                                  // centre, the radius 50 and the angle 0.5 can yield; sine is
                                  // subtracted because y grows downwards.
                                  mirror.xs = mirror.ys = mirror.xe = mirror.ye =
                                      0;  // stale ends are not shifted
                                  Add(st.concaveMirrors, mirror);
                              },
                              {{200},
                               {300},
                               {static_cast<float>(200 + 50 * std::cos(0.5)), 1e-3},
                               {static_cast<float>(300 - 50 * std::sin(0.5)), 1e-3},
                               {static_cast<float>(200 + 50 * std::cos(2.5)), 1e-3},
                               {static_cast<float>(300 - 50 * std::sin(2.5)), 1e-3},
                               {0.5f},
                               {2.5f},
                               {50}}}),
    [](const testing::TestParamInfo<PasteCase>& test) { return test.param.name; });

TEST_F(ClipboardTest, TwoPastesWithoutMovingLieOnTopOfEachOther) {
    Add(s->planeMirrors, Segment(100, 100, 150, 150));
    CopyOf(kPlaneMirror, 0);
    PasteAt(400, 300);
    PasteAt(400, 300);
    ASSERT_EQ(s->planeMirrors.count, 3);
    const PlaneMirror& a = s->planeMirrors.item[1];
    const PlaneMirror& b = s->planeMirrors.item[2];
    EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2), std::tie(b.x1, b.y1, b.x2, b.y2));
    // Still 400 + 50 after the second paste, so offsets do not add up from one paste to the next.
    EXPECT_EQ(a.x2, 450);
    EXPECT_EQ(s->planeMirrors.sel, 2);
}

// Only the latest copy counts; the lens tables keep their own clips.
TEST_F(ClipboardTest, TheLatestCopyIsPasted) {
    Add(s->concaveLenses, LensAt(100, 100, 100, 200));
    Add(s->planeMirrors, Segment(300, 100, 350, 150));
    CopyOf(kConcaveLens, 0);
    CopyOf(kPlaneMirror, 0);
    EXPECT_EQ(s->clipKind, kPlaneMirror);
    PasteAt(500, 500);
    // A paste of the earlier lens copy would have made this 2.
    EXPECT_EQ(s->concaveLenses.count, 1);
    EXPECT_EQ(s->planeMirrors.count, 2);
    EXPECT_EQ(s->selKind, kPlaneMirror);
}

TEST_F(ClipboardTest, DeletingTheMiddleTriangleMovesTheLastDown) {
    Add(s->prisms, PrismAt(0, 0, 10, 10, 0, 10));
    Add(s->prisms, PrismAt(100, 0, 110, 10, 100, 10));
    Add(s->prisms, PrismAt(200, 0, 210, 10, 200, 10));
    Select(*s, kPrism, 1);
    EXPECT_TRUE(Delete());
    EXPECT_EQ(s->prisms.count, 2);
    EXPECT_EQ(s->prisms.item[0].x1, 0);
    // The triangle from slot 2 now fills the gap in slot 1, so the table stays without holes.
    EXPECT_EQ(s->prisms.item[1].x1, 200);
    // Deleting clears the selection, which is why each further Delete below needs its own Select.
    EXPECT_EQ(s->selKind, kNone);
    EXPECT_TRUE(Repainted(c));

    Select(*s, kPrism, 1);  // the last one: nothing moves
    Delete();
    Select(*s, kPrism, 0);  // the only one
    Delete();
    EXPECT_EQ(s->prisms.count, 0);
}

// New and Open empty the experiment through ClearExperiment; Delete removes the element.
// None of them empties the clipboard.
TEST_F(ClipboardTest, TheClipboardOutlivesNewAndDelete) {
    Add(s->plainLines, Segment(100, 100, 200, 100));
    CopyOf(kPlainLine, 0);
    s->ClearExperiment();
    EXPECT_EQ(PasteAt(300, 300), PasteResult::kPasted);
    // The cleared table starts again at slot 0, so a count of 1 means the line came from the
    // clipboard alone.
    ASSERT_EQ(s->plainLines.count, 1);
    EXPECT_EQ(s->plainLines.item[0].x1, 300);
    EXPECT_EQ(s->plainLines.item[0].x2, 400);
    EXPECT_EQ(s->selKind, kPlainLine);

    // No Select is needed here, because the paste has just selected the new line.
    Delete();
    EXPECT_EQ(s->plainLines.count, 0);
    EXPECT_EQ(PasteAt(10, 20), PasteResult::kPasted);
    EXPECT_EQ(s->plainLines.count, 1);
    EXPECT_EQ(s->plainLines.item[0].y1, 20);
}

TEST_F(ClipboardTest, PasteIntoAFullTableIsRefused) {
    for (int i = 0; i < kTableCapacity; ++i) Add(s->lightRays, Ray(10, 10.0f + i, 50, 10.0f + i));
    CopyOf(kLightRay, 3);
    // Moves the selection off the copied slot 3, so a refused paste that touched the selection
    // would show up as something other than 7.
    Select(*s, kLightRay, 7);
    // A copy by value, not a reference, so the later comparison really is with the state before
    // the paste.
    const LightRay before = s->lightRays.item[0];
    EXPECT_EQ(PasteAt(300, 300), PasteResult::kTableFull);
    EXPECT_EQ(s->lightRays.count, kTableCapacity);
    EXPECT_EQ(s->lightRays.sel, 7);  // the selection stays
    EXPECT_EQ(s->lightRays.item[0].x1, before.x1);
    EXPECT_FALSE(Repainted(c));
}

TEST_F(ClipboardTest, NothingToActOn) {
    Add(s->lightRays, Ray(100, 100, 200, 100));
    // With no selection the copy leaves the clipboard empty, which in turn makes the paste below
    // report kNothing.
    CopySelection(*s);  // nothing selected
    EXPECT_EQ(s->clipKind, kNone);
    EXPECT_EQ(PasteAt(300, 300), PasteResult::kNothing);
    EXPECT_FALSE(Delete());
    EXPECT_EQ(s->lightRays.count, 1);
    EXPECT_TRUE(c.strokes.empty() && c.shapes.empty());
}

struct MenuCase {
    const char* what;
    bool copy, paste, remove;
};

// The Edit menu as it opens after each step: copy and delete follow the selection,
// paste the clipboard; properties is always there.
TEST_F(ClipboardTest, EditMenuStates) {
    Add(s->lightRays, Ray(100, 100, 200, 100));
    std::vector<std::pair<MenuCase, PopupStates>> seen;
    // Takes the menu states at the moment of the call, as later steps change the same scene; the
    // comparison waits until the end.
    auto look = [&](MenuCase expected) { seen.push_back({expected, EditMenuStatesOf(*s)}); };
    look({"at start", false, false, false});
    Select(*s, kLightRay, 0);
    look({"selected", true, false, true});
    CopySelection(*s);
    look({"copied", true, true, true});
    // Removes the selection but not the clipboard, so copy and remove turn off while paste stays
    // on.
    Delete();
    look({"deleted", false, true, false});
    s->ClearExperiment();
    look({"after New", false, true, false});
    for (const auto& [expected, states] : seen) {
        // The step's text is attached to each check, since a failure inside the loop would not
        // otherwise tell which step it belongs to.
        EXPECT_EQ(states.copy, expected.copy) << expected.what;
        EXPECT_EQ(states.paste, expected.paste) << expected.what;
        EXPECT_EQ(states.remove, expected.remove) << expected.what;
        EXPECT_TRUE(states.properties) << expected.what;
    }
}

}  // namespace
}  // namespace quarnex
