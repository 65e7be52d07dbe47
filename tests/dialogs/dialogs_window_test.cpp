// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialogs driven through their widgets inside the main window's
// properties command: filling, typing, OK and Cancel, refusals and the colour and
// speed bars.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "dialogs/element_dialogs.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/font_chooser.h"
#include "dialogs/note_dialog.h"
#include "dialogs/property_dialogs.h"
#include "dialogs/property_form.h"
#include "mainwindow/main_window.h"
#include "model/experiment_file.h"
#include "model/kind_table.h"
#include "platform/text_codec.h"
#include "qt/image_canvas.h"
#include "tests/support/interface_language_scope.h"
#include "tests/support/modal_windows.h"

namespace quarnex {
namespace {

// Box n (see box:: in dialog_checks.h) of a property dialog.
QLineEdit* Edit(QWidget* dialog, int n) {
    return qobject_cast<PropertyForm*>(dialog)->Box(n);
}

// Clears first because key clicks would otherwise insert into the old text. The characters arrive
// as key events, the way a user's typing does.
void Type(QWidget* dialog, int n, const QString& text) {
    QLineEdit* edit = Edit(dialog, n);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The ASSERT leaves only this helper, which is why it returns void. The calling action carries on
// after a missing control, and the failure names that control.
void Click(QWidget* dialog, const char* name) {
    QWidget* control = dialog->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    QTest::mouseClick(control, Qt::LeftButton);
}

QScrollBar* Bar(QWidget* dialog, const char* name) {
    return dialog->findChild<QScrollBar*>(name);
}

QColor TextColor(QWidget* dialog, const char* label) {
    return dialog->findChild<QLabel*>(label)->palette().color(QPalette::WindowText);
}

// The colour swatch beside "颜色:" as it is drawn: its middle, and its frame.
QImage SwatchImage(QWidget* dialog) {
    auto* swatch = dialog->findChild<QWidget*>("colourSwatch");
    if (!swatch) {
        ADD_FAILURE() << "no colour swatch";
        return QImage();
    }
    return swatch->grab().toImage();
}
QColor SwatchColor(QWidget* dialog) {
    const QImage image = SwatchImage(dialog);
    return image.pixelColor(image.rect().center());
}

// A box that does not scroll paints the same wherever its cursor is: it shows its
// whole text.
bool ShowsWholeText(QLineEdit* box) {
    // Moving the cursor to either end makes a box that is too narrow scroll, and the two pictures
    // then differ. The calls also drop a selection and leave the cursor at the end of the text.
    box->setCursorPosition(0);
    const QImage start = box->grab().toImage();
    box->setCursorPosition(box->text().size());
    return box->grab().toImage() == start;
}

class DialogsWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<MainWindow>();
        form_->show();
        WorkAreaState& s = state();
        s.originX = 400, s.originY = 300;
        s.lightRays.count = 1;
        s.lightRays.item[0] = LightRay{"", 100, 200, 200, 200, 1, 255, 0, 0};
        form_->ReDraw();
        // A dialog that a test fails to close must not hang the run.
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal window stayed open";
            while (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        watchdog_.start(10000);
    }

    WorkAreaState& state() { return form_->state(); }
    QColor Pixel(int x, int y) const { return form_->bitmap().pixelColor(x, y); }
    void Select(int kind, int index = 0) {
        state().selKind = kind;
        VisitTable(state(), kind, [&](auto& table) { table.sel = index; });
    }
    // Runs the properties command with `action` done in the dialog it opens.
    void Properties(std::function<void(PropertyForm*)> action) {
        WhenShown<PropertyForm>(std::move(action));
        form_->PropertiesCommand();
    }

    std::unique_ptr<MainWindow> form_;
    QTimer watchdog_;
};

TEST_F(DialogsWindowTest, RayEditedThroughItsDialog) {
    Select(kLightRay);
    state().activeTool = 3, state().dragMode = 1;
    EXPECT_EQ(Pixel(250, 200), QColor(Qt::black));
    Properties([](PropertyForm* d) {
        EXPECT_EQ(d->windowTitle(), "光线");
        EXPECT_EQ(Edit(d, 1)->text(), "-300");
        EXPECT_EQ(Edit(d, 2)->text(), "100");
        EXPECT_EQ(Edit(d, 3)->text(), "-200");
        EXPECT_EQ(Edit(d, 4)->text(), "100");
        EXPECT_EQ(Edit(d, 5)->text(), "0");
        EXPECT_FALSE(Edit(d, 5)->isReadOnly());
        EXPECT_EQ(Bar(d, "redBar")->value(), 255);
        Type(d, 3, "-100");
        Type(d, 6, "1.5");
        Click(d, "okButton");
    });
    const LightRay& ray = state().lightRays.item[0];
    EXPECT_EQ(ray.x2, 300);
    EXPECT_EQ(ray.y2, 200);
    EXPECT_EQ(ray.nFactor, 1.5f);
    // Repainted: the ray now reaches past x 250.
    EXPECT_EQ(Pixel(250, 200), QColor(Qt::red));
    EXPECT_EQ(state().activeTool, 0);
    EXPECT_EQ(state().dragMode, 0);
}

TEST_F(DialogsWindowTest, CancelAfterMovingTheBarsKeepsTheColour) {
    Select(kLightRay);
    state().dragMode = 2;
    Properties([](PropertyForm* d) {
        Bar(d, "greenBar")->setValue(200);
        Bar(d, "blueBar")->setValue(17);
        // The swatch follows the bars.
        EXPECT_EQ(SwatchColor(d), QColor(255, 200, 17));
        Type(d, 1, "0");
        Click(d, "cancelButton");
    });
    const LightRay& ray = state().lightRays.item[0];
    EXPECT_EQ(std::make_tuple(ray.red, ray.green, ray.blue), std::make_tuple(255, 0, 0));
    EXPECT_EQ(ray.x1, 100);
    EXPECT_EQ(state().dragMode, 0);
}

// The caption and the swatch beside it both open the colour chooser.
TEST_F(DialogsWindowTest, ColourChosenByClickingTheColourLabelOrSwatch) {
    Select(kLightRay);
    Properties([](PropertyForm* d) {
        for (auto [clicked, chosen] : {std::pair{"colourLabel", QColor(10, 20, 30)},
                                       std::pair{"colourSwatch", QColor(40, 50, 60)}}) {
            WhenShown<QColorDialog>([chosen](QColorDialog* chooser) {
                chooser->setCurrentColor(chosen);
                chooser->accept();
            });
            Click(d, clicked);
            EXPECT_EQ(Bar(d, "redBar")->value(), chosen.red()) << clicked;
            EXPECT_EQ(Bar(d, "greenBar")->value(), chosen.green()) << clicked;
            EXPECT_EQ(Bar(d, "blueBar")->value(), chosen.blue()) << clicked;
            EXPECT_EQ(SwatchColor(d), chosen) << clicked;
        }
        Click(d, "okButton");
    });
    const LightRay& ray = state().lightRays.item[0];
    EXPECT_EQ(std::make_tuple(ray.red, ray.green, ray.blue), std::make_tuple(40, 50, 60));
}

// The chooser opens at the colour the dialog shows, so that its OK without a choice
// keeps the element's colour; it follows the bars moved before.
TEST_F(DialogsWindowTest, ColourChooserOpensAtTheColourShown) {
    Select(kLightRay);
    LightRay& ray = state().lightRays.item[0];
    ray.red = 220, ray.green = 30, ray.blue = 40;
    Properties([](PropertyForm* d) {
        QColor opened;
        WhenShown<QColorDialog>([&opened](QColorDialog* chooser) {
            opened = chooser->currentColor();
            chooser->accept();
        });
        Click(d, "colourSwatch");
        EXPECT_EQ(opened, QColor(220, 30, 40));
        Bar(d, "blueBar")->setValue(99);
        WhenShown<QColorDialog>([&opened](QColorDialog* chooser) {
            opened = chooser->currentColor();
            chooser->accept();
        });
        Click(d, "colourLabel");
        EXPECT_EQ(opened, QColor(220, 30, 99));
        Click(d, "okButton");
    });
    EXPECT_EQ(std::make_tuple(ray.red, ray.green, ray.blue), std::make_tuple(220, 30, 99));
}

// Pale, grey, white and black elements alike: the caption keeps the dialog's text
// colour and the swatch beside it shows the element's colour inside a frame in that
// text colour.
TEST_F(DialogsWindowTest, ColourCaptionInTextColourWithSwatchInElementColour) {
    Select(kLightRay);
    for (QColor colour :
         {QColor(200, 200, 255), QColor(128, 128, 128), QColor(255, 255, 255), QColor(0, 0, 0)}) {
        LightRay& ray = state().lightRays.item[0];
        ray.red = colour.red(), ray.green = colour.green(), ray.blue = colour.blue();
        Properties([colour](PropertyForm* d) {
            const QColor text = d->palette().color(QPalette::WindowText);
            EXPECT_EQ(TextColor(d, "colourLabel"), text) << colour.name().toStdString();
            const QImage swatch = SwatchImage(d);
            EXPECT_EQ(swatch.pixelColor(swatch.rect().center()), colour)
                << colour.name().toStdString();
            EXPECT_EQ(swatch.pixelColor(0, 0), text) << colour.name().toStdString();
            Click(d, "cancelButton");
        });
    }
}

// The angle box of a ray drawn downwards holds all of "270", which can
// be selected and copied; a new angle typed over it turns the ray about its start.
TEST_F(DialogsWindowTest, AngleIsShownWholeCanBeCopiedAndTyped) {
    state().lightRays.item[0] = LightRay{"", 100, 200, 100, 300, 1, 255, 0, 0};
    Select(kLightRay);
    QApplication::clipboard()->clear();
    Properties([](PropertyForm* d) {
        QLineEdit* angle = Edit(d, 5);
        EXPECT_EQ(angle->text(), "270");
        EXPECT_TRUE(ShowsWholeText(angle));
        QTest::mouseClick(angle, Qt::LeftButton);
        QTest::keyClick(angle, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(angle->selectedText(), "270");
        QTest::keyClick(angle, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClicks(angle, "180");
        EXPECT_EQ(angle->text(), "180");
        Click(d, "okButton");
    });
    EXPECT_EQ(QApplication::clipboard()->text(), "270");
    const LightRay& ray = state().lightRays.item[0];
    EXPECT_EQ(std::make_tuple(ray.x1, ray.y1), std::make_tuple(100.f, 200.f));
    EXPECT_FLOAT_EQ(ray.x2, 0);
    EXPECT_NEAR(ray.y2, 200, 1e-4);
}

TEST_F(DialogsWindowTest, RefusedEntryKeepsTheDialogOpenOnTheBox) {
    Select(kLightRay);
    Properties([](PropertyForm* d) {
        Type(d, 6, "0.99");
        QString message, detail;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            detail = box->informativeText();
            box->accept();
        });
        Click(d, "okButton");
        EXPECT_EQ(message, "你输入的数据有误");
        EXPECT_EQ(detail, "折射率倍数: 应为不小于 1 的有限数") << "the box and what it takes";
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), Edit(d, 6));
        EXPECT_EQ(Edit(d, 6)->text(), "0.99");
        Click(d, "cancelButton");
    });
    EXPECT_EQ(state().lightRays.item[0].nFactor, 1);
}

struct DispatchCase {
    int kind;
    const char* caption;
};

void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.kind << " " << c.caption;
}

class DialogsDispatchTest : public DialogsWindowTest,
                            public testing::WithParamInterface<DispatchCase> {};

// Every kind has a record at index 0 of its table, so each dialog opens.
TEST_P(DialogsDispatchTest, SelectedKindOpensItsDialogWithItsCaption) {
    WorkAreaState& s = state();
    for (int* count : {&s.rectangularGlasses.count, &s.prisms.count, &s.convexLenses.count,
                       &s.concaveLenses.count, &s.convexMirrors.count, &s.concaveMirrors.count,
                       &s.planeMirrors.count, &s.plainLines.count, &s.notes.count})
        *count = 1;
    // Segments of some length: coincident ends have no direction to show.
    s.convexLenses.item[0].x2 = s.concaveLenses.item[0].x2 = s.planeMirrors.item[0].x2 =
        s.plainLines.item[0].x2 = 10;
    s.selKind = GetParam().kind;
    QString caption;
    Properties([&](PropertyForm* d) {
        caption = d->windowTitle();
        Click(d, "cancelButton");
    });
    EXPECT_EQ(caption, GetParam().caption);
}

// Values whose texts are rounded or would not read back exactly: a 45-degree
// mirror, an index of 1.52, a spherical mirror whose arc ends a drag computed in
// single precision, a note whose box is not what the dialog would measure. An OK
// without touching anything leaves the file as it was.
TEST_P(DialogsDispatchTest, AnOkWithoutChangesLeavesTheFileAsItWas) {
    WorkAreaState& s = state();
    s.scale = 3;
    s.description = "d";
    s.rectangularGlasses.item[s.rectangularGlasses.count++] =
        RectangularGlass{"", 100.3f, 120.7f, 200.1f, 180.9f, 1.52f, 0, 0, 255};
    s.prisms.item[s.prisms.count++] = Prism{"", 300, 300, 400.25f, 300, 350, 213.4f, 1.7f, 1, 2, 3};
    for (auto* lenses : {&s.convexLenses, &s.concaveLenses})
        lenses->item[lenses->count++] = Lens{"", 0, 0, 10, 10, 77.7f, 0, 255, 0};
    for (auto* mirrors : {&s.convexMirrors, &s.concaveMirrors})
        mirrors->item[mirrors->count++] = SphericalMirror{
            "", 500.5f, 200.25f, 61.3f, -0.3f, 0.9f, 1, 2, 3, 4, 30.65f, 255, 255, 0};
    for (auto* lines : {&s.planeMirrors, &s.plainLines})
        lines->item[lines->count++] = PlaneMirror{"", 0, 0, 10, 10, 0, 255, 0};
    s.notes.item[s.notes.count++] = Note{"A", 10, 10, 300, 20, 0, 255, 0, 16, "NoSuchFace"};
    s.lightRays.item[0] = LightRay{"", 100.1f, 200.2f, 250.3f, 120.4f, 1.33f, 255, 0, 0};
    s.selKind = GetParam().kind;
    const std::string before = FormatExperiment(s);
    Properties([](PropertyForm* d) { Click(d, "okButton"); });
    EXPECT_EQ(FormatExperiment(s), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DialogsDispatchTest,
    testing::Values(DispatchCase{kNone, "实验属性"}, DispatchCase{kLightRay, "光线"},
                    DispatchCase{kRectangularGlass, "方形介质"}, DispatchCase{kPrism, "三角介质"},
                    DispatchCase{kConvexLens, "理想凸透镜"},
                    DispatchCase{kConcaveLens, "理想凹透镜"}, DispatchCase{kConvexMirror, "凸面镜"},
                    DispatchCase{kConcaveMirror, "凹面镜"}, DispatchCase{kPlaneMirror, "镜子"},
                    DispatchCase{kPlainLine, "普通线段属性"}, DispatchCase{kNote, "注释"},
                    // The lens dialog shown for a concave lens, then for a convex one.
                    DispatchCase{kConvexLens, "理想凸透镜"}),
    [](const testing::TestParamInfo<DispatchCase>& test) {
        return "Kind" + std::to_string(test.param.kind) + "_" + std::to_string(test.index);
    });

TEST_F(DialogsWindowTest, ReservedKindOpensNothing) {
    state().selKind = kThickConvexLens;
    state().activeTool = 4;
    form_->PropertiesCommand();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(state().activeTool, 0);
}

TEST_F(DialogsWindowTest, MirrorColourBarsWorkLikeTheOthers) {
    state().convexMirrors.count = 1;
    state().convexMirrors.item[0] =
        SphericalMirror{"", 400, 300, 100, 0, 1, 500, 300, 0, 0, 0, 0, 255, 0};
    Select(kConvexMirror);
    Properties([](PropertyForm* d) {
        EXPECT_EQ(Edit(d, 1)->text(), "0") << "the centre at the origin";
        Bar(d, "blueBar")->setValue(128);
        EXPECT_EQ(SwatchColor(d), QColor(0, 255, 128));
        Type(d, 4, "-60");
        Type(d, 5, "60");
        Click(d, "okButton");
    });
    const SphericalMirror& m = state().convexMirrors.item[0];
    EXPECT_EQ(std::make_tuple(m.red, m.green, m.blue), std::make_tuple(0, 255, 128));
    EXPECT_FLOAT_EQ(m.xs, 450);
    EXPECT_FLOAT_EQ(m.xe, 450);
}

class AnnotationDialogTest : public DialogsWindowTest {
  protected:
    void SetUp() override {
        DialogsWindowTest::SetUp();
        state().notes.count = 1;
        state().notes.item[0] = Note{"A", 100, 100, 110, 110, 0, 255, 0, 16, "DejaVu Sans"};
        Select(kNote);
    }
};

// The font chooser opens at the note's face, size and colour, and its OK without a
// choice keeps them: a face that is not installed keeps the name the file gave it,
// whatever face the chooser shows in its place.
TEST_F(AnnotationDialogTest, FontChooserOpensAtTheNotesFont) {
    for (const char* face : {"DejaVu Sans", "宋体"}) {
        state().notes.item[0] = Note{"A", 100, 100, 110, 110, 0, 255, 0, 12, Utf8ToLocal(face)};
        QFont opened;
        Properties([&opened](PropertyForm* d) {
            WhenShown<FontChooser>([&opened](FontChooser* chooser) {
                opened = chooser->findChild<QFontDialog*>()->currentFont();
                chooser->accept();
            });
            Click(d, "fontSample");
            Click(d, "okButton");
        });
        EXPECT_EQ(opened.pointSize(), 12) << face;
        const Note& note = state().notes.item[0];
        EXPECT_EQ(LocalToUtf8(note.fontName), face);
        EXPECT_EQ(note.fontSize, 12) << face;
        EXPECT_EQ(std::make_tuple(note.red, note.green, note.blue), std::make_tuple(0, 255, 0))
            << face;
    }
}

// After a confirmed edit the handles enclose the text as the work area draws it.
TEST_F(AnnotationDialogTest, BoxIsTheTextExtentInItsFont) {
    Properties([](PropertyForm* d) {
        EXPECT_EQ(Edit(d, 5)->text(), "A");
        EXPECT_EQ(TextColor(d, "fontSample"), QColor(0, 255, 0));
        Type(d, 1, "-250");
        Type(d, 2, "150");
        Type(d, 5, "Wide text");
        Click(d, "okButton");
    });
    const Note& note = state().notes.item[0];
    EXPECT_EQ(note.label, "Wide text");
    EXPECT_EQ(std::make_tuple(note.x1, note.y1), std::make_tuple(150.f, 150.f));
    EXPECT_EQ(note.fontName, "DejaVu Sans");
    EXPECT_EQ(note.fontSize, 16);

    QImage probe = NewCanvasImage(QSize(1, 1));
    ImageCanvas canvas(&probe);
    canvas.SetFont(note.fontName, note.fontSize, 0);
    const TextSize extent = canvas.TextExtent(note.label);
    EXPECT_EQ(note.x2 - note.x1, extent.width);
    EXPECT_EQ(note.y2 - note.y1, extent.height);

    // Every pixel of the drawn text lies inside the box.
    int inside = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (Pixel(x, y) != QColor(0, 255, 0)) continue;
            EXPECT_TRUE(x >= note.x1 && x < note.x2 && y >= note.y1 && y < note.y2)
                << x << ", " << y;
            ++inside;
        }
    }
    EXPECT_GT(inside, 0);
}

TEST_F(AnnotationDialogTest, EmptyTextAndFractionalCornerAreRefused) {
    Properties([](PropertyForm* d) {
        QStringList messages, details;
        auto recordMessage = [&] {
            WhenShown<QMessageBox>([&](QMessageBox* box) {
                messages << box->text();
                details << box->informativeText();
                box->accept();
            });
        };
        Edit(d, 5)->clear();
        recordMessage();
        Click(d, "okButton");
        Type(d, 5, "B");
        Type(d, 1, "12.5");
        recordMessage();
        Click(d, "okButton");
        EXPECT_EQ(messages,
                  QStringList({"你输入的数据有误", "'12.5' is not a valid integer value"}));
        EXPECT_EQ(details, QStringList({"文字: 不能为空", "X1: 应为整数"}));
        EXPECT_TRUE(d->isVisible());
        Click(d, "cancelButton");
    });
    EXPECT_EQ(state().notes.item[0].label, "A");
}

// Text pasted with line breaks into the annotation's text box is kept on one line,
// so that the saved file reads back.
TEST_F(AnnotationDialogTest, PastedLineBreaksBecomeSpaces) {
    Properties([](PropertyForm* d) {
        QApplication::clipboard()->setText(QString("第一行\r\n第二行") + QChar(0) + "\n");
        Edit(d, 5)->selectAll();
        Edit(d, 5)->paste();
        Click(d, "okButton");
    });
    EXPECT_EQ(state().notes.item[0].label, Utf8ToLocal("第一行 第二行 "));
}

TEST_F(DialogsWindowTest, ExperimentDialogTakesOriginScalePaceAndDescription) {
    EXPECT_NE(Pixel(300, 0), QColor(Qt::white));
    Properties([](PropertyForm* d) {
        EXPECT_EQ(Edit(d, 1)->text(), "400");
        EXPECT_EQ(Edit(d, 2)->text(), "300");
        EXPECT_EQ(Edit(d, 3)->text(), "1");
        Type(d, 3, "250");
        // The pace the window set when it was first shown.
        EXPECT_EQ(Bar(d, "paceBar")->value(), 100);
        Type(d, 1, "0");
        Type(d, 2, "0");
        Bar(d, "paceBar")->triggerAction(QAbstractSlider::SliderToMaximum);
        d->findChild<QPlainTextEdit*>("descriptionBox")->setPlainText("第一行\n第二行");
        Click(d, "okButton");
    });
    EXPECT_EQ(std::make_tuple(state().originX, state().originY), std::make_tuple(0, 0));
    EXPECT_EQ(state().scale, 250);
    EXPECT_EQ(state().slowSteps, 1000);
    EXPECT_EQ(state().description, Utf8ToLocal("第一行\r\n第二行"));
    // The axes moved to the top-left corner.
    EXPECT_EQ(Pixel(300, 0), QColor(Qt::white));

    Properties([](PropertyForm* d) {
        EXPECT_EQ(d->findChild<QPlainTextEdit*>("descriptionBox")->toPlainText(), "第一行\n第二行");
        EXPECT_EQ(Edit(d, 3)->text(), "250");
        EXPECT_EQ(Bar(d, "paceBar")->value(), 1000);
        Bar(d, "paceBar")->triggerAction(QAbstractSlider::SliderToMinimum);
        Click(d, "okButton");
    });
    EXPECT_EQ(state().slowSteps, 0);
    EXPECT_EQ(state().description, Utf8ToLocal("第一行\r\n第二行"));
}

// A refused OK changes nothing, even the values checked before the refused one.
TEST_F(DialogsWindowTest, RefusedExperimentOkChangesNothing) {
    state().description = "old";
    Properties([](PropertyForm* d) {
        Type(d, 1, "5");
        Type(d, 2, "12.5");
        Bar(d, "paceBar")->setValue(700);
        QString message;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        Click(d, "okButton");
        EXPECT_EQ(message, "'12.5' is not a valid integer value");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), Edit(d, 2));
        Click(d, "cancelButton");
    });
    EXPECT_EQ(std::make_tuple(state().originX, state().originY), std::make_tuple(400, 300));
    EXPECT_EQ(state().slowSteps, 100);
    EXPECT_EQ(state().description, "old");
}

// Every number box of the element dialogs holds the widest texts the dialogs fill in
// (15 significant digits with a sign and leading zeros or an exponent) without
// scrolling, and the grown dialogs keep their controls apart and inside, with each
// caption as wide as its text, in either language.
class DialogLayoutTest : public testing::TestWithParam<InterfaceLanguage> {};

TEST_P(DialogLayoutTest, NumberBoxesHoldWholeNumbersAndNothingOverlaps) {
    const InterfaceLanguageScope language(GetParam());
    QWidget owner;
    PropertyDialogs dialogs(&owner);
    const std::vector<PropertyForm*> forms = {
        dialogs.lightRayDialog,        dialogs.rectangularGlassDialog,
        dialogs.prismDialog,           dialogs.lensDialog,
        dialogs.planeMirrorDialog,     dialogs.plainLineDialog,
        dialogs.sphericalMirrorDialog, dialogs.noteDialog,
        dialogs.experimentDialog};
    const QStringList widest = {"-0.000123456789012345", "-0.000888888888888888",
                                "-1.40129846432482E-45", "339.443954780454", "270.000000683019"};
    const std::vector<PropertyForm*> elementForms(forms.begin(), forms.begin() + 7);
    for (PropertyForm* form : forms) {
        form->show();
        const std::string name = form->objectName().toStdString();
        const bool takesNumbers =
            std::find(elementForms.begin(), elementForms.end(), form) != elementForms.end();
        for (int n = 1; takesNumbers && n <= 7; ++n) {
            QLineEdit* box = form->Box(n);
            if (!box) continue;
            for (const QString& text : widest) {
                box->setText(text);
                EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(text))
                    << name << " Edit" << n << " " << text.toStdString();
                EXPECT_TRUE(ShowsWholeText(box))
                    << name << " Edit" << n << " " << text.toStdString();
            }
        }
        QList<QWidget*> controls;
        for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow()) controls << child;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect a = controls[i]->geometry();
            EXPECT_TRUE(form->rect().contains(a)) << name << " " << i;
            // The experiment dialog's "简介:" sits on its memo's top line: touching along
            // one line of pixels is no overlap.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRect common = a & controls[j]->geometry();
                EXPECT_FALSE(common.width() > 1 && common.height() > 1)
                    << name << " " << i << " " << j;
            }
            if (auto* label = qobject_cast<QLabel*>(controls[i])) {
                EXPECT_GE(label->contentsRect().width(),
                          label->fontMetrics().horizontalAdvance(label->text()))
                    << name << " " << label->text().toStdString();
            }
        }
        for (QPushButton* button : form->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            EXPECT_GT(
                button->width(),
                button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) + 8)
                << name << " " << button->text().toStdString();
        form->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLayoutTest,
                         testing::Values(InterfaceLanguage::kChinese, InterfaceLanguage::kEnglish),
                         [](const auto& test) {
                             // The names replace the bare index, so a failure tells which language
                             // it belongs to.
                             return test.param == InterfaceLanguage::kChinese ? "Chinese"
                                                                              : "English";
                         });

// The captions of a dialog's labels in the order they were made.
std::vector<std::string> LabelTexts(const QWidget* form) {
    std::vector<std::string> texts;
    // Children are listed in the order in which they were added to the form. The expected lists
    // and the index 7 used further down depend on that order.
    for (const QLabel* label : form->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts.push_back(label->text().toStdString());
    return texts;
}

struct DialogTexts {
    std::string caption;
    std::vector<std::string> labels;
    std::string ok, cancel;
};

DialogTexts TextsOf(const PropertyForm* form) {
    return {form->windowTitle().toStdString(), LabelTexts(form),
            form->okButton->text().toStdString(), form->cancelButton->text().toStdString()};
}

bool operator==(const DialogTexts& a, const DialogTexts& b) {
    return std::tie(a.caption, a.labels, a.ok, a.cancel) ==
           std::tie(b.caption, b.labels, b.ok, b.cancel);
}

void PrintTo(const DialogTexts& t, std::ostream* os) {
    *os << t.caption << " [";
    // The quotes make an empty caption visible, such as that of the swatch.
    for (const std::string& label : t.labels) *os << " '" << label << "'";
    *os << " ] " << t.ok << " " << t.cancel;
}

struct DialogTextsCase {
    PropertyForm* form;
    DialogTexts chinese, english;
};

// The form's own rectangle goes last, so a dialog that grew without moving its controls also
// counts as changed.
std::vector<QRect> LayoutOf(const QWidget* form) {
    std::vector<QRect> layout;
    for (const QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layout.push_back(child->geometry());
    layout.push_back(form->geometry());
    return layout;
}

TEST(DialogTextsTest, CaptionsLabelsAndButtonsInEitherLanguage) {
    // The colour block's caption, its swatch and the bars' "R:", "G:", "B:" come first.
    const std::vector<std::string> zhColour = {"颜色:", "", "R:", "G:", "B:"};
    const std::vector<std::string> enColour = {"Colour:", "", "R:", "G:", "B:"};
    auto with = [](std::vector<std::string> first, const std::vector<std::string>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    QWidget owner;
    PropertyDialogs dialogs(&owner);
    const DialogTextsCase cases[] = {
        {dialogs.lightRayDialog,
         {"光线", with(zhColour, {"X1:", "Y1:", "角度:", "折射率倍数:", "X2:", "Y2:"}), "确认(&O)",
          "取消(&C)"},
         {"Ray", with(enColour, {"X1:", "Y1:", "Angle:", "Index factor:", "X2:", "Y2:"}), "&OK",
          "&Cancel"}},
        {dialogs.sphericalMirrorDialog,
         {"凸面镜", with(zhColour, {"角度:", "X1:", "Y1:", "焦距:", "从", "到", "r:"}), "确认(&O)",
          "取消(&C)"},
         {"Convex mirror",
          with(enColour, {"Angle:", "X1:", "Y1:", "Focal length:", "from", "to", "r:"}), "&OK",
          "&Cancel"}},
        {dialogs.noteDialog,
         {"注释", {"X1:", "Y1:", "X2:", "Y2:", "文字:", "按此选择字体"}, "确认(&O)", "取消(&C)"},
         {"Note",
          {"X1:", "Y1:", "X2:", "Y2:", "Text:", "Click here to choose the font"},
          "&OK",
          "&Cancel"}},
        {dialogs.experimentDialog,
         {"实验属性",
          {"坐标:", "比例:", "X:", "Y:", "慢速:", "快", "慢", "简介:"},
          "确认(&O)",
          "取消(&C)"},
         {"Experiment properties",
          {"Origin:", "Scale:", "X:", "Y:", "Slow-run pace:", "Fast", "Slow", "Description:"},
          "&OK",
          "&Cancel"}},
    };
    for (const DialogTextsCase& c : cases) {
        SCOPED_TRACE(c.form->objectName().toStdString());
        EXPECT_EQ(TextsOf(c.form), c.chinese);
        const InterfaceLanguageScope english(InterfaceLanguage::kEnglish);
        EXPECT_EQ(TextsOf(c.form), c.english);
    }
}

// An open dialog follows a change of language both ways: its texts, and its layout,
// which comes back exactly as it was. The lens dialog keeps the kind it shows as its
// caption.
TEST(DialogTextsTest, AnOpenDialogFollowsALanguageChangeBothWays) {
    QWidget owner;
    PropertyDialogs dialogs(&owner);
    dialogs.lensDialog->SetCaption("Kind", NameOf(kConcaveLens));
    for (PropertyForm* form : {static_cast<PropertyForm*>(dialogs.lightRayDialog),
                               static_cast<PropertyForm*>(dialogs.lensDialog)}) {
        SCOPED_TRACE(form->objectName().toStdString());
        form->show();
        const std::vector<QRect> chineseLayout = LayoutOf(form);
        const DialogTexts chinese = TextsOf(form);
        {
            const InterfaceLanguageScope english(InterfaceLanguage::kEnglish);
            EXPECT_EQ(form->okButton->text(), "&OK");
            EXPECT_EQ(LabelTexts(form)[7], "Angle:");
            // The English captions are wider: the boxes after them have moved along.
            EXPECT_NE(LayoutOf(form), chineseLayout);
        }
        EXPECT_EQ(TextsOf(form), chinese);
        EXPECT_EQ(LayoutOf(form), chineseLayout);
        form->hide();
    }
    EXPECT_EQ(dialogs.lensDialog->windowTitle(), "理想凹透镜");
}

}  // namespace
}  // namespace quarnex
