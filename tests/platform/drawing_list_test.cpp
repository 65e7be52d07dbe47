// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing list draws again what shows: every call in order since the last box
// over the whole work area, exclusive-or calls only while they show, all in copy
// mode.
#include "platform/drawing_list.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "platform/tee_canvas.h"

namespace quarnex {
namespace {

RecordingCanvas Replayed(const DrawingList& list) {
    RecordingCanvas out;
    list.DrawOn(out);
    return out;
}

TEST(DrawingList, DrawsTheCallsSinceTheWorkAreaWasPaintedOver) {
    DrawingList list(800, 600);
    list.SetPenColor(0x0000FF);
    list.MoveTo(0, 0);
    list.LineTo(10, 10);
    // Painted over: what came before is forgotten.
    list.SetBrushStyle(BrushStyle::kSolid);
    list.Rectangle(-1, -1, 801, 601);
    list.SetPenStyle(PenStyle::kDot);
    list.MoveTo(5, 5);
    list.LineTo(50, 20);
    list.SetFont("Arial", 12, 0x00FF00);
    list.TextOut(3, 4, "ab");
    const RecordingCanvas out = Replayed(list);
    ASSERT_EQ(out.strokes.size(), 1u);
    EXPECT_EQ(out.strokes[0], (Stroke{5, 5, 50, 20, {PenMode::kCopy, 0x0000FF, PenStyle::kDot}}));
    ASSERT_EQ(out.shapes.size(), 2u);
    EXPECT_EQ(out.shapes[0].kind, ShapeKind::kRectangle);
    EXPECT_EQ(out.shapes[1].kind, ShapeKind::kText);
    EXPECT_EQ(out.shapes[1].text, "ab");
    EXPECT_EQ(out.shapes[1].fontName, "Arial");
    EXPECT_EQ(out.shapes[1].fontColor, 0x00FF00u);
}

TEST(DrawingList, ABoxThatLeavesAnEdgeUncoveredOrIsClearForgetsNothing) {
    for (const bool clear : {false, true}) {
        DrawingList list(800, 600);
        list.MoveTo(0, 0);
        list.LineTo(10, 10);
        list.SetBrushStyle(clear ? BrushStyle::kClear : BrushStyle::kSolid);
        list.Rectangle(0, 0, clear ? 800 : 799, 600);
        EXPECT_EQ(Replayed(list).strokes.size(), 1u) << clear;
    }
}

// A drag's outline: drawn, drawn again to erase, drawn at the next place.
TEST(DrawingList, ExclusiveOrKeepsOnlyWhatShows) {
    DrawingList list(800, 600);
    list.MoveTo(100, 100);
    list.LineTo(200, 100);  // a copy line stays
    list.SetPenMode(PenMode::kXor);
    list.SetPenColor(0x0000FF);
    list.Rectangle(10, 10, 50, 50);
    list.Rectangle(10, 10, 50, 50);
    list.Rectangle(12, 10, 52, 50);
    list.Ellipse(0, 0, 9, 9);
    list.SetPenColor(0x00FF00);
    list.Ellipse(0, 0, 9, 9);  // another colour: a call of its own
    EXPECT_EQ(list.Size(), 4u);
    const RecordingCanvas out = Replayed(list);
    ASSERT_EQ(out.shapes.size(), 3u);
    EXPECT_EQ(out.shapes[0].left, 12);
    for (const Shape& shape : out.shapes) EXPECT_EQ(shape.pen.mode, PenMode::kCopy);
}

TEST(TeeCanvas, DrawsOnTheSecondOnlyWhileItIsOn) {
    RecordingCanvas first;
    DrawingList second(800, 600);
    TeeCanvas tee(first, second);
    tee.MoveTo(0, 0);
    tee.LineTo(1, 1);
    tee.SetSecondOn(true);
    tee.LineTo(2, 2);
    EXPECT_EQ(first.strokes.size(), 2u);
    EXPECT_EQ(second.Size(), 1u);
    EXPECT_EQ(tee.TextExtent("abc").width, 3 * RecordingCanvas::kCharWidth);
}

}  // namespace
}  // namespace quarnex
