// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history: every kind of completed change undone and redone gives the
// experiment back as its file holds it, also once saved and read again; the depth
// bound, merged nudges, and New and Open starting afresh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/clipboard.h"
#include "editing/dialog_elements.h"
#include "editing/dialog_experiment.h"
#include "editing/history.h"
#include "editing/work_area_session.h"
#include "model/experiment_file.h"
#include "tests/editing/editing_scene.h"
#include "tests/editing/own_work_area.h"
#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

using namespace editing_test;

// A work area holding one element of several kinds, its history started.
struct HistoryArea {
    std::unique_ptr<WorkAreaState> state = NewScene();
    std::unique_ptr<RunTables> tables = std::make_unique<RunTables>();
    RecordingCanvas canvas;
    WorkAreaLatches latches;
    TestSessionHost host;
    WorkAreaSession session{*state, *tables, canvas, latches, host};

    HistoryArea() {
        state->originX = 400, state->originY = 300;
        state->description = "two lines\r\nof text";
        Add(state->lightRays, Ray(50, 500, 120, 450));
        Add(state->rectangularGlasses, Block(300, 100, 400, 160));
        Add(state->prisms, PrismAt(500, 400, 600, 400, 550, 320));
        Add(state->convexLenses, LensAt(650, 100, 650, 200));
        Add(state->planeMirrors, Segment(100, 250, 200, 250));
        Add(state->notes, NoteAt(600, 520, 680, 540));
        session.ShowFirstTime();
        state->originX = 400, state->originY = 300;
        session.StartNewHistory();
    }

    void Drag(int fromX, int fromY, int toX, int toY) {
        session.Press(MouseButton::kLeft, fromX, fromY);
        session.Move((fromX + toX) / 2, (fromY + toY) / 2);
        session.Move(toX, toY);
        session.Release(toX, toY);
    }
    void Click(int x, int y) { Drag(x, y, x, y); }
    // Ctrl + drag through several moves.
    void Turn(int fromX, int fromY, int toX, int toY) {
        session.Press(MouseButton::kLeft, fromX, fromY, true);
        for (int i = 1; i <= 4; ++i)
            session.Move(fromX + (toX - fromX) * i / 4, fromY + (toY - fromY) * i / 4);
        session.Release(toX, toY);
    }
};

// What a file of the experiment holds, once written and read back.
std::string SavedAndReloaded(const WorkAreaState& state, const testing_files::ScratchDir& dir) {
    const std::string file = (dir.path() / "step.qvr").string();
    EXPECT_TRUE(SaveExperiment(state, file).ok);
    auto read = std::make_unique<WorkAreaState>();
    EXPECT_TRUE(LoadExperiment(*read, file).accepted());
    return FormatExperiment(*read);
}

struct StepCase {
    const char* name;
    void (*step)(HistoryArea&);
};

const StepCase kSteps[] = {
    {"creation",
     [](HistoryArea& a) {
         a.state->armedTool = kPlaneMirror;
         a.Drag(300, 450, 380, 500);
     }},
    {"drag", [](HistoryArea& a) { a.Drag(350, 130, 420, 200); }},
    {"reshape",
     [](HistoryArea& a) {
         a.Click(150, 250);  // selects the plane mirror
         a.Drag(200, 250, 230, 290);
     }},
    {"live drag",
     [](HistoryArea& a) {
         a.host.live = true;
         a.Drag(350, 130, 250, 60);
     }},
    {"rotation", [](HistoryArea& a) { a.Turn(175, 250, 150, 200); }},
    {"live rotation",
     [](HistoryArea& a) {
         a.host.live = true;
         a.Turn(520, 390, 600, 350);  // the prism
     }},
    {"element dialog",
     [](HistoryArea& a) {
         Select(*a.state, kConvexLens, 0);
         Lens& lens = a.state->convexLenses.item[0];
         ElementFields fields = Fill(lens, FrameOf(*a.state), a.latches.lineAngle);
         fields.edits[6] = "75.5";
         Store(fields, FrameOf(*a.state), lens);
         a.session.ChangeCompleted();
     }},
    {"experiment dialog",
     [](HistoryArea& a) {
         ExperimentFields fields = Fill(*a.state);
         fields.edits[1] = "123";
         fields.memo = "another\ndescription";
         Store(fields, *a.state);
         a.session.ChangeCompleted();
     }},
    {"paste",
     [](HistoryArea& a) {
         Select(*a.state, kPrism, 0);
         CopySelection(*a.state);
         a.state->mouseX = 200, a.state->mouseY = 400;
         ASSERT_EQ(PasteAtPointer(*a.state, a.canvas, a.latches.lineAngle), PasteResult::kPasted);
         a.session.ChangeCompleted();
     }},
    {"delete",
     [](HistoryArea& a) {
         Select(*a.state, kLightRay, 0);
         ASSERT_TRUE(DeleteSelection(*a.state, a.canvas, a.latches.lineAngle));
         a.session.ChangeCompleted();
     }},
    {"origin picking",
     [](HistoryArea& a) {
         a.state->activeTool = kToolPickOrigin;
         a.Click(222, 333);
     }},
};

TEST(HistoryStepsTest, EveryStepUndoesAndRedoesToTheSameFile) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        HistoryArea a;
        testing_files::ScratchDir dir("quarnex-history");
        const std::string before = FormatExperiment(*a.state);
        ASSERT_FALSE(a.session.CanUndo());
        c.step(a);
        const std::string after = FormatExperiment(*a.state);
        ASSERT_NE(before, after);
        ASSERT_TRUE(a.session.CanUndo());
        EXPECT_FALSE(a.session.CanRedo());

        a.session.Undo();
        EXPECT_EQ(FormatExperiment(*a.state), before);
        EXPECT_EQ(SavedAndReloaded(*a.state, dir), before);
        EXPECT_FALSE(a.session.CanUndo());
        EXPECT_TRUE(a.session.CanRedo());

        a.session.Redo();
        EXPECT_EQ(FormatExperiment(*a.state), after);
        EXPECT_EQ(SavedAndReloaded(*a.state, dir), after);
        EXPECT_TRUE(a.session.CanUndo());
        EXPECT_FALSE(a.session.CanRedo());
    }
}

// A press that only selects, a release that moved nothing and an OK that kept
// every value leave no step.
TEST(HistoryStepsTest, ChangesThatChangeNothingLeaveNoStep) {
    HistoryArea a;
    a.Click(350, 130);
    ASSERT_EQ(a.state->selKind, kRectangularGlass);
    a.Drag(350, 130, 350, 130);
    Store(Fill(*a.state), *a.state);
    a.session.ChangeCompleted();
    EXPECT_FALSE(a.session.CanUndo());
}

// Undo gives back the selection that went with the experiment: the dragged element
// selected again, the deleted one back and selected.
TEST(HistoryStepsTest, UndoRestoresTheSelection) {
    HistoryArea a;
    a.Drag(350, 130, 420, 200);
    a.Click(20, 20);  // clears the selection
    ASSERT_EQ(a.state->selKind, kNone);
    a.session.Undo();
    EXPECT_EQ(a.state->selKind, kRectangularGlass);
    EXPECT_EQ(a.state->rectangularGlasses.sel, 0);

    Select(*a.state, kPrism, 0);
    a.session.Press(MouseButton::kLeft, 550, 380);  // the prism's body
    a.session.Release(550, 380);
    ASSERT_TRUE(DeleteSelection(*a.state, a.canvas, a.latches.lineAngle));
    a.session.ChangeCompleted();
    ASSERT_EQ(a.state->prisms.count, 0);
    a.session.Undo();
    EXPECT_EQ(a.state->prisms.count, 1);
    EXPECT_EQ(a.state->selKind, kPrism);
}

// A new change after an undo forgets what could have been redone.
TEST(HistoryStepsTest, NewChangeAfterUndoDropsTheRedo) {
    HistoryArea a;
    a.Drag(350, 130, 420, 200);
    a.session.Undo();
    a.Drag(150, 250, 150, 350);
    EXPECT_FALSE(a.session.CanRedo());
    a.session.Undo();
    EXPECT_FALSE(a.session.CanUndo());
    EXPECT_EQ(a.state->rectangularGlasses.item[0].x1, 300);
}

TEST(HistoryStepsTest, OpenAndNewStartANewHistory) {
    HistoryArea a;
    a.Drag(350, 130, 420, 200);
    a.session.Undo();
    ASSERT_TRUE(a.session.CanRedo());
    const int told = a.host.historyChanges;
    const std::string file = FormatExperiment(*a.state);
    ASSERT_TRUE(a.session.Open([&](WorkAreaState& read) { return ParseExperiment(read, file); })
                    .accepted());
    EXPECT_FALSE(a.session.CanUndo());
    EXPECT_FALSE(a.session.CanRedo());
    EXPECT_GT(a.host.historyChanges, told);

    a.Drag(350, 130, 420, 200);
    ASSERT_TRUE(a.session.CanUndo());
    a.state->ClearExperiment();
    a.session.StartNewHistory();
    EXPECT_FALSE(a.session.CanUndo());
}

// New leaves the work area picking the origin; an opened experiment keeps its own, so
// the next click on empty space moves nothing.
TEST(OpenTest, OpeningEndsTheOriginPickingOfNew) {
    HistoryArea a;
    const std::string file = FormatExperiment(*a.state);
    a.state->activeTool = kToolPickOrigin;
    ASSERT_TRUE(a.session.Open([&](WorkAreaState& read) { return ParseExperiment(read, file); })
                    .accepted());
    EXPECT_EQ(a.state->activeTool, kToolIdle);
    const int originX = a.state->originX, originY = a.state->originY;
    a.session.Press(MouseButton::kLeft, 700, 550);
    a.session.Release(700, 550);
    EXPECT_EQ(std::make_pair(a.state->originX, a.state->originY), std::make_pair(originX, originY));
}

// Each commit moves the description's counter on: step i has the text "i".
void CommitSteps(History& h, WorkAreaState& s, int from, int to, const std::string& key = {}) {
    for (int i = from; i <= to; ++i) {
        s.description = std::to_string(i);
        h.Commit(s, key);
    }
}

TEST(HistoryTest, KeepsTheLastTwoHundredSteps) {
    auto s = NewScene();
    s->description = "0";
    History h(*s);
    CommitSteps(h, *s, 1, History::kDepth + 1);
    int undone = 0;
    while (h.Undo(*s)) ++undone;
    EXPECT_EQ(undone, History::kDepth);
    EXPECT_GE(History::kDepth, 200);
    EXPECT_EQ(s->description, "1") << "the oldest step is forgotten";
    while (h.Redo(*s)) {
    }
    EXPECT_EQ(s->description, std::to_string(History::kDepth + 1));
}

// Consecutive nudges undo as one step; a press or another kind of change between
// them starts a new one.
TEST(HistoryTest, CommitsWithTheSameKeyMerge) {
    auto s = NewScene();
    s->description = "0";
    History h(*s);
    CommitSteps(h, *s, 1, 3, "nudge");
    h.NoteSelection(*s);
    CommitSteps(h, *s, 4, 5, "nudge");
    CommitSteps(h, *s, 6, 6);
    CommitSteps(h, *s, 7, 8, "nudge");

    std::vector<std::string> undoneTo;
    while (h.Undo(*s)) undoneTo.push_back(s->description);
    EXPECT_EQ(undoneTo, (std::vector<std::string>{"6", "5", "3", "0"}));
}

// The experiment dialog sets the pace with the experiment: an OK that changed only
// the pace is a step of its own, and one that changed the pace and the description
// is one step that takes back both.
TEST(HistoryStepsTest, TheExperimentDialogsPaceIsPartOfItsStep) {
    HistoryArea a;
    const int pace = a.state->slowSteps;
    const std::string before = FormatExperiment(*a.state);
    ExperimentFields fields = Fill(*a.state);
    fields.slowSteps = pace + 50;
    Store(fields, *a.state);
    a.session.ChangeCompleted();
    ASSERT_TRUE(a.session.CanUndo()) << "the pace alone makes a step";

    fields = Fill(*a.state);
    fields.slowSteps = pace + 300;
    fields.memo = "another description";
    Store(fields, *a.state);
    a.session.ChangeCompleted();
    a.session.Undo();
    EXPECT_EQ(a.state->slowSteps, pace + 50);
    EXPECT_EQ(FormatExperiment(*a.state), before) << "the description went back with it";
    a.session.Undo();
    EXPECT_EQ(a.state->slowSteps, pace);
    EXPECT_FALSE(a.session.CanUndo());
    a.session.Redo();
    a.session.Redo();
    EXPECT_EQ(a.state->slowSteps, pace + 300);
    EXPECT_EQ(a.state->description, "another description");
}

// Undo gives back the experiment, the pace and the selection only: the clipboard,
// the file name and the run state stay as they are.
TEST(HistoryTest, UndoLeavesTheRestOfTheWindowState) {
    auto s = NewScene();
    Add(s->lightRays, Ray(10, 10, 50, 50));
    History h(*s);
    s->lightRays.item[0].x1 = 30;
    ASSERT_TRUE(h.Commit(*s));
    s->fileName = "a.qvr";
    s->clipKind = kLightRay;
    s->lightRays.clip = Ray(1, 2, 3, 4);
    ASSERT_TRUE(h.Undo(*s));
    EXPECT_EQ(s->lightRays.item[0].x1, 10);
    EXPECT_EQ(s->fileName, "a.qvr");
    EXPECT_EQ(s->clipKind, kLightRay);
    EXPECT_EQ(s->lightRays.clip.x1, 1);
}

}  // namespace
}  // namespace quarnex
