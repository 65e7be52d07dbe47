// SPDX-License-Identifier: GPL-3.0-or-later
// The light on the work area after a command changed the experiment: in live mode
// it is traced again at once, and a slow run waiting below the command stops, so
// that none of the old experiment's light lands on the new picture. Also the
// notice of a refused addition, which lasts only until the next action.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "dialogs/property_form.h"
#include "editing/status_texts.h"
#include "engine/run.h"
#include "mainwindow/work_area.h"
#include "qt/image_canvas.h"
#include "render/redraw.h"
#include "tests/editor/editor_window_fixture.h"
#include "tests/support/modal_windows.h"
#include "tests/support/run_ends.h"

namespace quarnex {
namespace {

const QColor kRed(255, 0, 0);

// The commands below drive the window through the fixture.
class LightAfterChangesTest : public EditorWindowTest {
  public:
    using EditorWindowTest::form_;
    using EditorWindowTest::host_;
    using EditorWindowTest::Path;
    using EditorWindowTest::SaveFileWithRays;

    void SetUp() override {
        EditorWindowTest::SetUp();
        form_->resize(1000, 800);  // the whole work area in view, for the pointer
        area_ = form_->findChild<WorkArea*>("workArea");
        ASSERT_NE(area_, nullptr);
        // The ray meets a 45-degree mirror at (300, 200) and turns downwards.
        WorkAreaState& s = state();
        s.originX = 700, s.originY = 500;
        AddRay(100);
        s.planeMirrors.count = 1;
        s.planeMirrors.item[0] = PlaneMirror{"", 250, 150, 350, 250, 255, 255, 0};
        form_->ReDraw();
    }

    QToolButton* Button(const char* name) { return form_->findChild<QToolButton*>(name); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    void Press(int x, int y) { QTest::mousePress(area_, Qt::LeftButton, {}, QPoint(x, y)); }
    void MoveTo(int x, int y) { QTest::mouseMove(area_, QPoint(x, y)); }
    void Release(int x, int y) { QTest::mouseRelease(area_, Qt::LeftButton, {}, QPoint(x, y)); }
    void SelectMirror() {
        Press(330, 230);
        Release(330, 230);
        ASSERT_EQ(state().selKind, kPlaneMirror);
    }
    void SelectRay() {
        Press(120, 200);
        Release(120, 200);
        ASSERT_EQ(state().selKind, kLightRay);
    }
    // The properties command with the dialog confirmed at once.
    // The properties dialog, its first box moved on by one and confirmed (an OK on
    // the boxes as shown changes nothing).
    void ChangedProperties() {
        WhenShown<PropertyForm>([](PropertyForm* d) {
            QLineEdit* first = d->Box(1);
            first->setText(QString::number(first->text().toDouble() + 1));
            QTest::mouseClick(d->findChild<QWidget*>("okButton"), Qt::LeftButton);
        });
        form_->PropertiesCommand();
    }
    void LiveModeOn() {
        Click("liveModeButton");
        ASSERT_TRUE(form_->LiveModeOn());
    }
    // The experiment as it stands now, repainted and, if asked, run.
    QImage Picture(bool run) {
        QImage image = NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight));
        ImageCanvas canvas(&image);
        auto copy = std::make_unique<WorkAreaState>(state());
        LineAngleError error;
        ReDraw(*copy, canvas, error);
        if (run) {
            auto tables = std::make_unique<RunTables>();
            RunExperiment(*copy, *tables, canvas, error);
        }
        return image;
    }
    bool ShowsPicture(bool run) { return form_->bitmap() == Picture(run); }
    QString Notice() { return form_->findChild<QLabel*>("noticePanel")->text(); }

    WorkArea* area_ = nullptr;
};

struct Command {
    const char* name;
    std::function<void(LightAfterChangesTest&)> prepare;  // before the run
    std::function<void(LightAfterChangesTest&)> run;
};

void PrintTo(const Command& c, std::ostream* os) {
    *os << c.name;
}

std::string NameOf(const testing::TestParamInfo<Command>& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
}

using T = LightAfterChangesTest;
void Nothing(T&) {}

// Each command changes the experiment: the mirror moves or goes, a copy comes, a
// dialog's OK writes the values back, another file replaces it all.
const Command kChanges[] = {
    {"drag", Nothing,
     [](T& t) {
         t.Press(330, 230);
         t.MoveTo(335, 250);
         t.MoveTo(340, 260);
         t.Release(340, 260);
     }},
    {"paste", [](T& t) { t.SelectMirror(); },
     [](T& t) {
         t.Click("copyButton");
         t.MoveTo(500, 100);
         t.Click("pasteButton");
     }},
    {"delete", [](T& t) { t.SelectMirror(); }, [](T& t) { t.Click("deleteButton"); }},
    {"element dialog", [](T& t) { t.SelectRay(); }, [](T& t) { t.ChangedProperties(); }},
    {"experiment dialog", Nothing, [](T& t) { t.ChangedProperties(); }},
    {"open",
     [](T& t) {
         t.SaveFileWithRays(t.Path("other.qvr"), 3);
         t.host_.answers.push_back(Answer::kNo);
         t.host_.files.push_back(t.Path("other.qvr"));
     },
     [](T& t) { t.form_->OnOpen(); }},
};

// Only outside live mode: New, and drawing a new element with a tool.
const Command kSlowOnlyChanges[] = {
    {"new", Nothing,
     [](T& t) {
         t.host_.answers.push_back(Answer::kNo);
         t.form_->OnNew();
     }},
    {"creation", Nothing,
     [](T& t) {
         t.Click("lightRayTool");  // the plane-mirror tool
         t.Press(500, 500);
         t.MoveTo(520, 520);
         t.Release(550, 550);
     }},
};

class LiveLightTest : public LightAfterChangesTest, public testing::WithParamInterface<Command> {};

TEST_P(LiveLightTest, TheLightStaysAfterTheChange) {
    LiveModeOn();
    GetParam().prepare(*this);
    GetParam().run(*this);
    EXPECT_FALSE(form_->RunInProgress());
    EXPECT_TRUE(ShowsPicture(true)) << "the light of the changed experiment is on screen";
}

INSTANTIATE_TEST_SUITE_P(Changes, LiveLightTest, testing::ValuesIn(kChanges), NameOf);

TEST_F(LightAfterChangesTest, PressOnEmptySpaceInLiveModeKeepsTheLight) {
    LiveModeOn();
    SelectMirror();
    Press(600, 500);
    EXPECT_EQ(state().selKind, kNone);
    EXPECT_TRUE(ShowsPicture(true));
    Release(600, 500);
}

// The run is slow and waits after its first piece, which meets the mirror; the
// command comes in that wait. The old run must not draw its reflected piece
// afterwards, nor anything else.
class NoGhostLightTest : public LightAfterChangesTest,
                         public testing::WithParamInterface<Command> {};

TEST_P(NoGhostLightTest, TheWaitingRunStopsBeforeTheCommand) {
    ASSERT_TRUE(form_->SlowRunOn());
    state().slowSteps = 300;
    GetParam().prepare(*this);
    bool duringTheRun = false;
    QTimer::singleShot(0, form_.get(), [&] {
        duringTheRun = form_->RunInProgress();
        GetParam().run(*this);
    });
    Click("runButton");
    ASSERT_TRUE(RunEnds(*form_));
    EXPECT_TRUE(duringTheRun);
    EXPECT_NE(form_->bitmap().pixelColor(300, 400), kRed) << "no reflected piece";
    if (std::string(GetParam().name) == "new") {
        QImage black = NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight));
        black.fill(Qt::black);
        EXPECT_EQ(form_->bitmap(), black);
    } else {
        EXPECT_TRUE(ShowsPicture(false)) << "the new picture without light";
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, NoGhostLightTest, testing::ValuesIn(kChanges), NameOf);
INSTANTIATE_TEST_SUITE_P(SlowOnlyChanges, NoGhostLightTest, testing::ValuesIn(kSlowOnlyChanges),
                         NameOf);

// Live mode switched on in the wait, then a delete: its own live run must not
// let the run below carry on.
TEST_F(LightAfterChangesTest, ALiveRunInsideTheWaitDoesNotReviveTheStoppedRun) {
    state().slowSteps = 300;
    SelectMirror();
    QTimer::singleShot(0, form_.get(), [&] {
        Click("liveModeButton");
        Click("deleteButton");
    });
    Click("runButton");
    ASSERT_TRUE(RunEnds(*form_));
    EXPECT_EQ(state().planeMirrors.count, 0);
    EXPECT_TRUE(ShowsPicture(true)) << "only the live run's light";
}

// A run started from the wait traces everything, and the run it interrupted goes on
// afterwards.
TEST_F(LightAfterChangesTest, ARunStartedInTheWaitRunsAndTheOneBelowGoesOn) {
    state().slowSteps = 20;
    int secondRuns = 0;
    QTimer::singleShot(0, form_.get(), [&] {
        ++secondRuns;
        Button("slowRunButton")->setChecked(false);  // the second run completes at once
        Click("runButton");
        Button("slowRunButton")->setChecked(true);
    });
    Click("runButton");
    ASSERT_TRUE(RunEnds(*form_));
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(form_->bitmap().pixelColor(300, 400), kRed) << "the first run went on";
}

TEST_F(LightAfterChangesTest, TheTableFullNoticeGoesAtTheNextAction) {
    const QString full = QString::fromUtf8(kTableFullNotice);
    const std::function<void()> actions[] = {
        [&] {
            Press(600, 500);
            Release(600, 500);
        },
        [&] {
            host_.answers.push_back(Answer::kNo);
            form_->OnNew();
            Press(400, 300);  // the new origin
            Release(400, 300);
        },
        [&] {
            SaveFileWithRays(Path("again.qvr"), 1);
            host_.answers.push_back(Answer::kNo);
            host_.files.push_back(Path("again.qvr"));
            form_->OnOpen();
        },
    };
    for (const auto& action : actions) {
        WorkAreaState& s = state();
        s.planeMirrors.count = 1;  // New and Open took the experiment's mirror away
        s.planeMirrors.item[0] = PlaneMirror{"", 250, 150, 350, 250, 255, 255, 0};
        while (s.planeMirrors.count < kTableCapacity) {
            const float y = 10.f + 5 * s.planeMirrors.count;
            s.planeMirrors.item[s.planeMirrors.count++] =
                PlaneMirror{"", 10, y, 40, y, 255, 255, 0};
        }
        SelectMirror();
        Click("copyButton");
        Click("pasteButton");
        ASSERT_EQ(Notice(), full);
        action();
        EXPECT_EQ(Notice(), "");
    }
}

}  // namespace
}  // namespace quarnex
