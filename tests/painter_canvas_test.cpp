/*
 * Draws through the canvas into small images and into SVG and compares the result pixel by pixel
 * or attribute by attribute. Draw runs a drawing with a white pen and hands back the image; Lit,
 * Row, ChangesAgainst and PixelsThatDiffer turn images into values that googletest can compare and
 * print. The tables of cases hold drawings as functions, built while the program loads, and a test
 * runs them once the Qt application of the global environment exists. SVG output goes through Qt's
 * own renderer or through ParseSvg, in either case after the canvas has ended and the document is
 * written out.
 */
#include "platform/painter_canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/text_codec.h"

// Readable failure messages for pixel lists.
void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace quarnex {
namespace {

// Fonts need a GUI application; the tests run on the offscreen platform.
class QtApplication : public testing::Environment {
  public:
    // Googletest calls this after static initialisation and before the first test, so nothing in
    // the static tables may need the application while it is being built.
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    // Destroys the application while the process is still whole, before static destruction begins.
    void TearDown() override { app_.reset(); }

  private:
    // QGuiApplication takes argc by reference and uses argv for its whole life, so both are
    // members here and not locals of SetUp.
    int argc_ = 1;
    // A writable array, since argv is an array of char*. The name has 19 characters and the final
    // zero makes 20.
    char name_[20] = "painter_canvas_test";
    // Ends with a null pointer as the argv of main does.
    char* argv_[2] = {name_, nullptr};
    // Declared last and so destroyed first, while the arguments it refers to still exist.
    std::unique_ptr<QGuiApplication> app_;
};

// Registration happens as a side effect of initialising this pointer, so no main is needed here.
// Googletest takes ownership of the environment and deletes it.
[[maybe_unused]] testing::Environment* const kQtApplication =
    testing::AddGlobalTestEnvironment(new QtApplication);

// Expected pixels in the tables depend on this size: columns run from 0 to 63 and rows from 0 to
// 47, which is where the clipped lines stop.
const QSize kSize(64, 48);
constexpr Color kWhite = 0xFFFFFF;
// The opaque form that QImage::pixel returns. The canvas takes the colour without alpha, so the
// two constants cannot stand in for each other.
constexpr QRgb kWhiteRgb = 0xFFFFFFFF;
constexpr QRgb kBlackRgb = 0xFF000000;

using Drawing = std::function<void(Canvas&)>;

// Test cases print as their names.
template <typename Case>
requires std::is_same_v<decltype(Case::name), const char*>
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Draws on `image` with a white solid pen in copy mode.
QImage Draw(const Drawing& draw, QImage image = NewCanvasImage(kSize)) {
    {
        // The inner block ends the canvas before the image is handed back. The image came in by
        // value and QImage copies on write, so a background passed by the caller stays as it was
        // and can serve again for comparison.
        PainterCanvas canvas(&image);
        canvas.SetPenColor(kWhite);
        draw(canvas);
    }
    return image;
}

// Pixels that differ from black, row by row.
std::vector<QPoint> Lit(const QImage& image) {
    // The scan order is the order RowMajor sorts into, so the two lists compare with ==. It fits
    // drawings on a fresh black image, not ones on Patterned.
    std::vector<QPoint> lit;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kBlackRgb) lit.emplace_back(x, y);
        }
    }
    return lit;
}

// Sorts by y and then x, because the tables list pixels in the order they are drawn. Duplicates
// stay in the list, so a pixel given twice does not match an image scan.
std::vector<QPoint> RowMajor(std::vector<QPoint> points) {
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return points;
}

// A background where every pixel differs from its neighbours, so that any stray
// change shows.
QImage Patterned() {
    QImage image = NewCanvasImage(kSize);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A step right changes red by 37 and a step down changes green by 59, modulo 256: (1,
            // 0) is (37, 0, 101) and (0, 1) is (0, 59, 101). Both factors are odd, so no two
            // pixels of this small image are equal. Pixel (0, 0) is black. None is white, since
            // red 255 would first come at x = 83.
            image.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 59) & 0xFF, ((x + y) * 101) & 0xFF));
        }
    }
    return image;
}

// One row of pixels as '#' (lit) and '.' (black).
std::string Row(const QImage& image, int y, int from, int to) {
    // The range is half open: from is read, to is not. Both must lie within the image's columns.
    std::string row;
    for (int x = from; x < to; ++x) row += image.pixel(x, y) == kBlackRgb ? '.' : '#';
    return row;
}

// --- Lines ---------------------------------------------------------------------

struct LineCase {
    const char* name;
    QPoint from;
    QPoint to;
    // In drawing order, beginning with the start and leaving out the end.
    std::vector<QPoint> pixels;
};

class PainterCanvasLineTest : public testing::TestWithParam<LineCase> {};

// Compares the whole image, so a missing pixel, an extra one and a lit end pixel are all failures.
TEST_P(PainterCanvasLineTest, CoversStartUpToButNotIncludingEnd) {
    const LineCase& c = GetParam();
    const QImage image = Draw([&](Canvas& canvas) {
        canvas.MoveTo(c.from.x(), c.from.y());
        canvas.LineTo(c.to.x(), c.to.y());
    });
    EXPECT_EQ(Lit(image), RowMajor(c.pixels));
}

// In ShallowTies the ideal line passes y = 0.5 at x = 1 and y = 1.5 at x = 3; both round towards
// the start, to 0 and 1. Drawn backwards from (4, 2), the same points round to 2 and 1, so a line
// and its reverse may light different pixels. The far cases check that cutting a line at the
// image's edge does not shift what remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, PainterCanvasLineTest,
    testing::Values(
        LineCase{"Rightwards", {3, 5}, {8, 5}, {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
        LineCase{"Leftwards", {8, 5}, {3, 5}, {{8, 5}, {7, 5}, {6, 5}, {5, 5}, {4, 5}}},
        LineCase{"Downwards", {2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}}},
        LineCase{"Upwards", {2, 4}, {2, 1}, {{2, 4}, {2, 3}, {2, 2}}},
        LineCase{"Diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        LineCase{"AntiDiagonal", {6, 1}, {3, 4}, {{6, 1}, {5, 2}, {4, 3}}},
        // Exact halfway points go to the side of the start.
        LineCase{"ShallowTies", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        LineCase{"ShallowTiesBackwards", {4, 2}, {0, 0}, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        LineCase{"ZeroLength", {5, 5}, {5, 5}, {}},
        LineCase{"FromFarLeft", {-100000, 2}, {3, 2}, {{0, 2}, {1, 2}, {2, 2}}},
        LineCase{"ToFarRight", {61, 2}, {2000000000, 2}, {{61, 2}, {62, 2}, {63, 2}}},
        LineCase{"PastTheBottom", {1, 46}, {1, 100}, {{1, 46}, {1, 47}}},
        LineCase{"OutsideTheImage", {-10, -10}, {-5, 60}, {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Lines in every direction and slope: one pixel per step of the major axis, each
// within half a pixel of the ideal line.
TEST(PainterCanvasLine, EveryDirectionStaysOnTheIdealLine) {
    // With at most 20 pixels to go from here, ends stay within columns 12 to 52 and rows 4 to 44,
    // so the edge of the image cuts nothing off the counts below.
    const QPoint centre(32, 24);
    for (int dx = -20; dx <= 20; ++dx) {
        for (int dy = -20; dy <= 20; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const QPoint end = centre + QPoint(dx, dy);
            const QImage image = Draw([&](Canvas& canvas) {
                canvas.MoveTo(centre.x(), centre.y());
                canvas.LineTo(end.x(), end.y());
            });
            const std::vector<QPoint> lit = Lit(image);
            SCOPED_TRACE(testing::Message() << "to (" << end.x() << ", " << end.y() << ")");
            // The end is left out, so a line with dx = 20 and dy = 7 has 20 pixels, one for each
            // column. The assertion stops the test at the first wrong count instead of going
            // through the remaining directions.
            ASSERT_EQ(lit.size(), static_cast<size_t>(std::max(std::abs(dx), std::abs(dy))));
            EXPECT_EQ(image.pixel(centre), kWhiteRgb);
            EXPECT_EQ(image.pixel(end), kBlackRgb);
            for (const QPoint& p : lit) {
                // The offset is measured along the shorter axis and divides by the longer
                // difference. That one is not zero, because the case of no movement is skipped
                // above.
                const QPoint d = p - centre;
                // Distance along the minor axis from the ideal line.
                const double off = std::abs(dx) >= std::abs(dy)
                                       ? d.y() - static_cast<double>(dy) * d.x() / dx
                                       : d.x() - static_cast<double>(dx) * d.y() / dy;
                // The bound includes 0.5 for exact ties. With dx = 4 and dy = 2 the pixel one step
                // right of the start has offset 0 - 2 * 1 / 4 = -0.5.
                EXPECT_LE(std::abs(off), 0.5) << "pixel (" << p.x() << ", " << p.y() << ")";
            }
        }
    }
}

// LineTo moves the pen to its end although it leaves that pixel dark. So (3, 1) is lit by the
// second line, which starts there, and (3, 3) stays black, as no line follows from it. The second
// MoveTo leaves no mark between the two figures.
TEST(PainterCanvasLine, KeepsThePenPositionAcrossMoveAndLine) {
    const QImage image = Draw([](Canvas& canvas) {
        canvas.MoveTo(1, 1);
        canvas.LineTo(3, 1);
        canvas.LineTo(3, 3);
        canvas.MoveTo(10, 10);
        canvas.LineTo(10, 12);
    });
    EXPECT_EQ(Lit(image), RowMajor({{1, 1}, {2, 1}, {3, 1}, {3, 2}, {10, 10}, {10, 11}}));
}

struct StyleCase {
    const char* name;
    PenStyle style;
    // The expected pixels counted from the start of the line, in the notation of Row. The length
    // of the string is also the length of the line.
    const char* row;
};

class PainterCanvasPenStyleTest : public testing::TestWithParam<StyleCase> {};

// Runs the line in both directions, since a pattern tied to image columns instead of to the start
// of the line would pass in one direction and fail in the other.
TEST_P(PainterCanvasPenStyleTest, DashesCountPixelsFromTheStart) {
    const StyleCase& c = GetParam();
    const int length = static_cast<int>(std::string(c.row).size());
    for (const bool leftwards : {false, true}) {
        SCOPED_TRACE(leftwards ? "leftwards" : "rightwards");
        const QImage image = Draw([&](Canvas& canvas) {
            canvas.SetPenStyle(c.style);
            if (leftwards) {
                // Starting at length and stopping short of 0 lights columns length down to 1, the
                // same columns that the rightward line covers from 1 to length.
                canvas.MoveTo(length, 3);
                canvas.LineTo(0, 3);
            } else {
                canvas.MoveTo(1, 3);
                canvas.LineTo(length + 1, 3);
            }
        });
        std::string expected = c.row;
        // Row reads from left to right, while the dashes of this line begin at its right end.
        if (leftwards) std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(Row(image, 3, 1, length + 1), expected);
    }
}

// A dot is 3 pixels on and 3 off. Dash-dot is 9 on, 6 off, 3 on and 6 off, 24 in all, so its 39
// pixels show one full period and the start of the next.
INSTANTIATE_TEST_SUITE_P(
    Styles, PainterCanvasPenStyleTest,
    testing::Values(StyleCase{"Solid", PenStyle::kSolid, "##############################"},
                    StyleCase{"Dot", PenStyle::kDot, "###...###...###...###...###..."},
                    StyleCase{"DashDot", PenStyle::kDashDot,
                              "#########......###......#########......"}),
    [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST(PainterCanvasPenStyle, DottedOutlineHasGaps) {
    const QImage image = Draw([](Canvas& canvas) {
        canvas.SetPenStyle(PenStyle::kDot);
        canvas.SetBrushStyle(BrushStyle::kClear);
        canvas.Rectangle(2, 2, 40, 30);
    });
    // Asks just for a lit pixel and a gap on the top edge, columns 2 to 39, and so leaves open
    // where along the outline the dots begin.
    const std::string top = Row(image, 2, 2, 40);
    EXPECT_NE(top.find('#'), std::string::npos);
    EXPECT_NE(top.find('.'), std::string::npos);
}

// --- Rectangles and ellipses ---------------------------------------------------

TEST(PainterCanvasRectangle, OutlinesTheBoxWithoutItsRightAndBottomEdges) {
    // For corners (2, 3) and (10, 8) the outline runs over columns 2 to 9 and rows 3 to 7. The
    // second loop covers rows 4 to 6, because the first has already added the four corners and Lit
    // reports a pixel once.
    std::vector<QPoint> border;
    for (int x = 2; x <= 9; ++x) border.insert(border.end(), {QPoint(x, 3), QPoint(x, 7)});
    for (int y = 4; y <= 6; ++y) border.insert(border.end(), {QPoint(2, y), QPoint(9, y)});
    // The second box has its corners exchanged. QRect keeps them as given, so left() is 10 and
    // right() is 2, and the canvas has to put them in order itself.
    for (const QRect corners :
         {QRect(QPoint(2, 3), QPoint(10, 8)), QRect(QPoint(10, 8), QPoint(2, 3))}) {
        const QImage image = Draw([&](Canvas& canvas) {
            canvas.SetBrushStyle(BrushStyle::kClear);
            canvas.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
        });
        EXPECT_EQ(Lit(image), RowMajor(border));
    }
}

// The rectangle has no width, the ellipse no height and the arc neither. None of them may leave
// even a single dot or line.
TEST(PainterCanvasRectangle, EmptyBoxDrawsNothing) {
    const QImage image = Draw([](Canvas& canvas) {
        canvas.Rectangle(5, 5, 5, 20);
        canvas.Ellipse(5, 5, 20, 5);
        canvas.Arc(5, 5, 5, 5, 6, 5, 5, 4);
    });
    EXPECT_TRUE(Lit(image).empty());
}

// The background-filling rectangle: outline off the image, the brush over it all.
TEST(PainterCanvasRectangle, BoxAroundTheImageFillsIt) {
    const QImage image = Draw(
        [](Canvas& canvas) {
            canvas.SetBrushStyle(BrushStyle::kSolid);
            canvas.SetBrushColor(PackColor(0, 0, 255));
            // With the right and bottom edges left out, the outline lies on columns -1 and 64 and
            // on rows -1 and 48, just outside the image. The patterned background shows any pixel
            // that the brush misses.
            canvas.Rectangle(-1, -1, kSize.width() + 1, kSize.height() + 1);
        },
        Patterned());
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 255));
    }
}

using Shape = std::function<void(Canvas&, int, int, int, int)>;

struct ShapeCase {
    const char* name;
    // The four numbers are left, top, right and bottom, in the canvas's order.
    Shape draw;
};

class PainterCanvasBrushTest : public testing::TestWithParam<ShapeCase> {};

// Draws the same box on the same background with either brush, so that the two results can be held
// against the background and against each other.
TEST_P(PainterCanvasBrushTest, ClearBrushKeepsTheInsideSolidBrushFillsIt) {
    const QImage background = Patterned();
    const QPoint inside(20, 20);
    const QImage clear = Draw(
        [](Canvas& canvas) {
            canvas.SetBrushStyle(BrushStyle::kClear);
            GetParam().draw(canvas, 5, 5, 36, 36);
        },
        background);
    const QImage solid = Draw(
        [](Canvas& canvas) {
            canvas.SetBrushStyle(BrushStyle::kSolid);
            canvas.SetBrushColor(PackColor(0, 128, 0));
            GetParam().draw(canvas, 5, 5, 36, 36);
        },
        background);
    // The box covers pixels 5 to 35, so its middle is pixel 20. These points lie at most 8 pixels
    // from it, well inside the ellipse as well as the rectangle, so one set of probes serves both
    // shapes.
    for (const QPoint p : {inside, QPoint(12, 20), QPoint(20, 28)}) {
        EXPECT_EQ(clear.pixel(p), background.pixel(p));
        EXPECT_EQ(solid.pixel(p), qRgb(0, 128, 0));
    }
    // The outline is in the pen colour either way, and nothing outside the box moves.
    EXPECT_EQ(clear.pixel(20, 5), kWhiteRgb);
    // Column 20 is the middle of the box, where the ellipse too touches the top row.
    EXPECT_EQ(solid.pixel(20, 5), kWhiteRgb);
    for (const QImage* image : {&clear, &solid}) {
        // One pixel beyond the top, right, bottom and left of what is drawn. Column 36 and row 36
        // are the box's own right and bottom edges, which are left out.
        for (const QPoint p : {QPoint(20, 4), QPoint(36, 20), QPoint(20, 36), QPoint(4, 20)}) {
            EXPECT_EQ(image->pixel(p), background.pixel(p));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PainterCanvasBrushTest,
    testing::Values(ShapeCase{"Rectangle", [](Canvas& c, int l, int t, int r,
                                              int b) { c.Rectangle(l, t, r, b); }},
                    ShapeCase{"Ellipse", [](Canvas& c, int l, int t, int r,
                                            int b) { c.Ellipse(l, t, r, b); }}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// The box from (4, 6) to (30, 20) covers columns 4 to 29 and rows 6 to 19. Those bounds have to be
// reached exactly, and the outline has to be its own mirror image both ways.
TEST(PainterCanvasEllipse, FitsTheBoxAndTouchesEverySide) {
    const QImage image = Draw([](Canvas& canvas) {
        canvas.SetBrushStyle(BrushStyle::kClear);
        canvas.Ellipse(4, 6, 30, 20);
    });
    const std::vector<QPoint> lit = Lit(image);
    ASSERT_FALSE(lit.empty());
    // Start values beyond the image on the opposite side, so that the first lit pixel replaces all
    // four.
    int left = 99, top = 99, right = -1, bottom = -1;
    for (const QPoint& p : lit) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        // Symmetric about the box's centre (17, 13) in pixel-centre terms.
        EXPECT_EQ(image.pixel(33 - p.x(), p.y()), kWhiteRgb);
        // Mirrored rows add up to 6 + 19 = 25, as mirrored columns add up to 4 + 29 = 33.
        EXPECT_EQ(image.pixel(p.x(), 25 - p.y()), kWhiteRgb);
    }
    EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)), QRect(QPoint(4, 6), QPoint(29, 19)));
    EXPECT_EQ(image.pixel(17, 13), kBlackRgb);
}

// --- Arcs ----------------------------------------------------------------------

struct ArcCase {
    const char* name;
    QRect box;  // left, top and right, bottom as the canvas takes them
    // Gives a direction from the centre of the box and need not lie on the ellipse. The arc begins
    // where that radial crosses it; the end point works in the same way.
    QPoint start;
    QPoint end;
    // The quadrants, in pixel-centre terms around the box's centre, that the arc
    // may touch: right-top, left-top, left-bottom, right-bottom.
    bool quadrants[4];
};

// The solid blue brush is there to be ignored: pixels of a filled inside would count as lit and be
// reported as off the ellipse.
QImage DrawArc(const ArcCase& c) {
    return Draw([&](Canvas& canvas) {
        canvas.SetBrushStyle(BrushStyle::kSolid);  // an arc is never filled
        canvas.SetBrushColor(PackColor(0, 0, 255));
        canvas.Arc(c.box.left(), c.box.top(), c.box.right(), c.box.bottom(), c.start.x(),
                   c.start.y(), c.end.x(), c.end.y());
    });
}

// The reference for the arcs: the outline alone, as the clear brush adds nothing inside it.
QImage DrawEllipse(const QRect& box) {
    return Draw([&](Canvas& canvas) {
        canvas.SetBrushStyle(BrushStyle::kClear);
        canvas.Ellipse(box.left(), box.top(), box.right(), box.bottom());
    });
}

class PainterCanvasArcTest : public testing::TestWithParam<ArcCase> {};

// Checks that the arc's pixels belong to the full ellipse and then which quadrants they reach. The
// quadrants tell the direction: going clockwise from the right to the top would touch the other
// three.
TEST_P(PainterCanvasArcTest, RunsCounterClockwiseAlongTheEllipse) {
    const ArcCase& c = GetParam();
    const QImage arc = DrawArc(c);
    const QImage ellipse = DrawEllipse(c.box);
    // Twice the centre, so that pixel centres compare in whole numbers.
    const int cx2 = c.box.left() + c.box.right();
    // A pixel's centre doubled is 2p + 1. For a box from 5 to 35 the doubled centre is 40, so
    // pixel 19 gives 39 and pixel 20 gives 41. The boxes below have even sums, so an odd number is
    // not equal to them and each pixel falls clearly on one side.
    const int cy2 = c.box.top() + c.box.bottom();
    bool touched[4] = {false, false, false, false};
    for (const QPoint& p : Lit(arc)) {
        EXPECT_EQ(ellipse.pixel(p), kWhiteRgb) << "off the ellipse at " << p.x() << ", " << p.y();
        const bool right = 2 * p.x() + 1 > cx2;
        const bool top = 2 * p.y() + 1 < cy2;
        // The index follows the order of ArcCase::quadrants, which is counter-clockwise from the
        // right-top one.
        touched[right ? (top ? 0 : 3) : (top ? 1 : 2)] = true;
    }
    // Compares in both directions: a quadrant that should be touched and is not fails as well as
    // one entered by mistake.
    for (int q = 0; q < 4; ++q) EXPECT_EQ(touched[q], c.quadrants[q]) << "quadrant " << q;
}

// Exchanging start and end must give exactly the rest of the outline, so a pixel on a radial
// belongs to one of the two arcs and not to both.
TEST_P(PainterCanvasArcTest, AndTheReverseArcMakeTheWholeEllipse) {
    const ArcCase& c = GetParam();
    ArcCase reverse = c;
    std::swap(reverse.start, reverse.end);
    const QImage arc = DrawArc(c);
    const QImage rest = DrawArc(reverse);
    const std::vector<QPoint> ellipse = Lit(DrawEllipse(c.box));
    std::vector<QPoint> both = Lit(arc);
    const std::vector<QPoint> restLit = Lit(rest);
    // Joined without removing duplicates, so that an overlap fails just as a gap does.
    both.insert(both.end(), restLit.begin(), restLit.end());
    // Disjoint pieces: together exactly the ellipse, no pixel twice.
    EXPECT_EQ(RowMajor(both), ellipse);
}

// RightToBottomTheLongWay passes through three quadrants, because counter-clockwise from the right
// the bottom comes last. The flat ellipse has its centre at (30, 20), so (60, 20) and (30, 0)
// stand for right and up though both lie outside it. In the last case (30, 11) lies just inside
// the ellipse and (30, 47) far below it, and still they mean up and down.
INSTANTIATE_TEST_SUITE_P(Cases, PainterCanvasArcTest,
                         testing::Values(
                             // Circle of radius 15 around (20, 20).
                             ArcCase{"RightToTop",
                                     {QPoint(5, 5), QPoint(35, 35)},
                                     {35, 20},
                                     {20, 5},
                                     {true, false, false, false}},
                             ArcCase{"TopToLeft",
                                     {QPoint(5, 5), QPoint(35, 35)},
                                     {20, 5},
                                     {5, 20},
                                     {false, true, false, false}},
                             ArcCase{"LeftToBottom",
                                     {QPoint(5, 5), QPoint(35, 35)},
                                     {5, 20},
                                     {20, 35},
                                     {false, false, true, false}},
                             ArcCase{"BottomToRight",
                                     {QPoint(5, 5), QPoint(35, 35)},
                                     {20, 35},
                                     {35, 20},
                                     {false, false, false, true}},
                             ArcCase{"RightToBottomTheLongWay",
                                     {QPoint(5, 5), QPoint(35, 35)},
                                     {35, 20},
                                     {20, 35},
                                     {true, true, true, false}},
                             // Radials through points far off the circle, on a flat ellipse.
                             ArcCase{"FlatEllipseRightToTop",
                                     {QPoint(5, 10), QPoint(55, 30)},
                                     {60, 20},
                                     {30, 0},
                                     {true, false, false, false}},
                             ArcCase{"FlatEllipseTopToBottom",
                                     {QPoint(5, 10), QPoint(55, 30)},
                                     {30, 11},
                                     {30, 47},
                                     {false, true, true, false}}),
                         [](const testing::TestParamInfo<ArcCase>& info) {
                             return std::string(info.param.name);
                         });

// A start and an end in the same direction could be read as an empty arc; the canvas has to draw
// the full outline instead.
TEST(PainterCanvasArc, CoincidentRadialsDrawTheWholeEllipse) {
    const QRect box(QPoint(5, 8), QPoint(45, 40));
    const QImage full = Draw([&](Canvas& canvas) {
        canvas.Arc(box.left(), box.top(), box.right(), box.bottom(), 40, 10, 40, 10);
    });
    // The centre is (25, 24), so the points are (10, -5) and (20, -10) away from it: different
    // points on one radial. Comparing the points themselves would miss that they coincide.
    const QImage sameRadial = Draw([&](Canvas& canvas) {
        canvas.Arc(box.left(), box.top(), box.right(), box.bottom(), 35, 19, 45, 14);
    });
    const std::vector<QPoint> ellipse = Lit(DrawEllipse(box));
    EXPECT_EQ(Lit(full), ellipse);
    EXPECT_EQ(Lit(sameRadial), ellipse);
}

// --- Exclusive-or ----------------------------------------------------------------

struct XorCase {
    const char* name;
    // Has to be repeatable on one canvas, because one test runs it twice in a row. A drawing
    // therefore sets its own start point and styles and does not count on a fresh canvas.
    Drawing draw;
};

class PainterCanvasXorTest : public testing::TestWithParam<XorCase> {};

// On black, exclusive-or with a colour gives that colour, so both modes should light the same
// pixels. A pixel that a drawing visits twice would turn black again and be missing from the
// second list.
TEST_P(PainterCanvasXorTest, OnceOnBlackMatchesCopy) {
    const QImage copied = Draw(GetParam().draw);
    const QImage flipped = Draw([](Canvas& canvas) {
        canvas.SetPenMode(PenMode::kXor);
        GetParam().draw(canvas);
    });
    // Without this a drawing that paints nothing would pass the comparison.
    ASSERT_FALSE(Lit(copied).empty());
    EXPECT_EQ(Lit(flipped), Lit(copied));
}

// Exclusive-or with the same value twice gives back the first value, whatever the background. It
// holds just if the second pass covers exactly the pixels of the first.
TEST_P(PainterCanvasXorTest, TwiceRestoresEveryPixel) {
    const QImage background = Patterned();
    const QImage once = Draw(
        [](Canvas& canvas) {
            canvas.SetPenMode(PenMode::kXor);
            GetParam().draw(canvas);
        },
        background);
    // Ensures that the first pass does change the image; otherwise the restored background would
    // prove nothing.
    ASSERT_NE(once, background);
    const QImage twice = Draw(
        [](Canvas& canvas) {
            canvas.SetPenMode(PenMode::kXor);
            GetParam().draw(canvas);
            GetParam().draw(canvas);
        },
        background);
    EXPECT_EQ(twice, background);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, PainterCanvasXorTest,
    testing::Values(XorCase{"ClosedPolyline",
                            [](Canvas& c) {
                                c.MoveTo(3, 3);
                                c.LineTo(40, 10);
                                c.LineTo(20, 40);
                                // Closes the figure on its first point. As lines leave out their
                                // end, (3, 3) is drawn by the first line and not again by this
                                // one; a second visit would flip it back.
                                c.LineTo(3, 3);
                            }},
                    XorCase{"DottedLine",
                            [](Canvas& c) {
                                c.SetPenStyle(PenStyle::kDot);
                                // A slanted line, so dots have to fall on the same steps in both
                                // passes, counted anew from the MoveTo.
                                c.MoveTo(60, 2);
                                c.LineTo(2, 45);
                            }},
                    XorCase{"Rectangle",
                            [](Canvas& c) {
                                c.SetBrushStyle(BrushStyle::kClear);
                                c.Rectangle(4, 4, 50, 30);
                            }},
                    XorCase{"Ellipse",
                            [](Canvas& c) {
                                c.SetBrushStyle(BrushStyle::kClear);
                                c.Ellipse(4, 4, 50, 30);
                            }},
                    XorCase{"Arc", [](Canvas& c) { c.Arc(4, 4, 44, 44, 44, 24, 4, 30); }},
                    XorCase{"HandleSquare",
                            [](Canvas& c) {
                                c.SetBrushStyle(BrushStyle::kSolid);
                                c.SetBrushColor(PackColor(0, 0, 255));
                                // The outline and the inside meet here, so a fill that also ran
                                // under the outline would show in the comparison with copy mode.
                                c.Rectangle(15, 15, 25, 25);
                            }},
                    XorCase{"Text",
                            [](Canvas& c) {
                                c.SetBrushStyle(BrushStyle::kClear);
                                c.SetFont("Ms Scans Seris", 8, kWhite);
                                c.TextOut(2, 2, "Ray 1");
                            }}),
    [](const testing::TestParamInfo<XorCase>& info) { return std::string(info.param.name); });

// --- Text ----------------------------------------------------------------------

// Counts the pixels of `image` inside and outside `box` that differ from `background`.
struct Changes {
    int inside = 0;
    int outside = 0;
};

// Both images must have one size. A pixel painted in the colour it already had does not count as
// changed, and the box includes its right and bottom columns as QRect::contains does.
Changes ChangesAgainst(const QImage& image, const QImage& background, const QRect& box) {
    Changes changes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background.pixel(x, y)) continue;
            (box.contains(x, y) ? changes.inside : changes.outside)++;
        }
    }
    return changes;
}

// The opaque text supplies the number of glyph pixels, and the transparent text must then change
// exactly that many.
TEST(PainterCanvasText, SolidBrushPaintsTheExtentClearBrushOnlyTheGlyphs) {
    const QImage background = Patterned();
    const std::string text = "Abc 12";
    TextSize extent;
    const QImage opaque = Draw(
        [&](Canvas& canvas) {
            canvas.SetFont("Ms Scans Seris", 8, kWhite);
            canvas.SetBrushStyle(BrushStyle::kSolid);
            canvas.SetBrushColor(PackColor(0, 0, 255));
            // Measured with the font that draws the text, and kept outside the drawing because the
            // box below depends on it.
            extent = canvas.TextExtent(text);
            canvas.TextOut(5, 7, text);
        },
        background);
    ASSERT_GT(extent.width, 0);
    ASSERT_GT(extent.height, 0);
    // Built from a size, so right() is 5 + width - 1 and the loops below, which include right()
    // and bottom(), cover exactly the extent.
    const QRect box(5, 7, extent.width, extent.height);
    int glyph = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = opaque.pixel(x, y);
            // Two colours and nothing between them: a smoothed glyph edge or a pixel of the
            // background showing through would fail here.
            ASSERT_TRUE(pixel == qRgb(0, 0, 255) || pixel == kWhiteRgb) << x << ", " << y;
            glyph += pixel == kWhiteRgb;
        }
    }
    // Guards against a font that yields blank text, for which the other checks would pass.
    EXPECT_GT(glyph, 10);
    EXPECT_EQ(ChangesAgainst(opaque, background, box).outside, 0);

    const QImage transparent = Draw(
        [&](Canvas& canvas) {
            canvas.SetFont("Ms Scans Seris", 8, kWhite);
            canvas.SetBrushStyle(BrushStyle::kClear);
            // A colour is set although the brush is clear, to show that the style alone decides
            // whether the extent is painted.
            canvas.SetBrushColor(PackColor(0, 0, 255));
            canvas.TextOut(5, 7, text);
        },
        background);
    const Changes changes = ChangesAgainst(transparent, background, box);
    // No pixel of the pattern is white, so a white glyph pixel always counts as a change. Equal
    // numbers mean that the background between the glyphs is untouched.
    EXPECT_EQ(changes.inside, glyph);
    EXPECT_EQ(changes.outside, 0);
}

TEST(PainterCanvasText, PointSizesAreScreenPointsNegativeSizesPixels) {
    QImage image = NewCanvasImage(kSize);
    // Made directly and not through Draw, as one canvas has to change its font between
    // measurements. It is declared after the image and so goes first.
    PainterCanvas canvas(&image);
    const auto extentAt = [&](int size) {
        canvas.SetFont("Ms Scans Seris", size, kWhite);
        return canvas.TextExtent("Lens");
    };
    // 12 points at 96 dots per inch are 16 pixels.
    const TextSize twelvePoints = extentAt(12);
    const TextSize sixteenPixels = extentAt(-16);
    EXPECT_EQ(twelvePoints.width, sixteenPixels.width);
    EXPECT_EQ(twelvePoints.height, sixteenPixels.height);
    // 8 points are 8 * 96 / 72, about 10.7 pixels, against 16 for 12 points.
    const TextSize eightPoints = extentAt(8);
    EXPECT_LT(eightPoints.height, twelvePoints.height);
    EXPECT_LT(eightPoints.width, twelvePoints.width);
    // Size 0 names no usable height, yet the text must still have an extent.
    EXPECT_GT(extentAt(0).height, 0);
}

TEST(PainterCanvasText, ChineseFontNameAndTextFindCjkGlyphs) {
    // The literal is converted first, since the canvas receives names and text in the local
    // encoding and not in UTF-8.
    const std::string songTi = Utf8ToLocal("宋体");
    const auto render = [&](const char* utf8) {
        TextSize extent;
        const QImage image = Draw([&](Canvas& canvas) {
            canvas.SetFont(songTi, 12, kWhite);
            canvas.SetBrushStyle(BrushStyle::kClear);
            extent = canvas.TextExtent(Utf8ToLocal(utf8));
            canvas.TextOut(2, 2, Utf8ToLocal(utf8));
        });
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
        // lambda that returns an image.
        EXPECT_GT(extent.width, extent.height) << utf8;  // two square glyphs
        return image;
    };
    const QImage light = render("光线");
    const QImage lens = render("透镜");
    // Enough lit pixels to rule out blank text; the comparison that follows rules out the same
    // substitute for both.
    EXPECT_GT(Lit(light).size(), 20u);
    EXPECT_GT(Lit(lens).size(), 20u);
    // Missing glyphs would all be the same box.
    EXPECT_NE(Lit(light), Lit(lens));
}

// --- Coordinates at the integer limits -------------------------------------------

constexpr int kMin = std::numeric_limits<int>::min();
// A box from kMin to kMax is 2^32 - 1 wide, more than an int holds, so widths, sums and negated
// values need care in the code under test.
constexpr int kMax = std::numeric_limits<int>::max();

// A call with coordinates (or a font size) at the ends of the int range and one
// that shows the same in the image: whatever lies off the image cannot show, so
// both must draw the same, on the raster and in the SVG.
struct LimitCase {
    const char* name;
    // Runs on a new canvas with the white pen of Draw or RenderedSvg, as does nearby; other styles
    // must be set in both.
    Drawing extreme;
    Drawing nearby;
};

void ClearBrush(Canvas& c) {
    c.SetBrushStyle(BrushStyle::kClear);
}

// A solid brush makes stray text or shapes easier to see, because the whole area is painted along
// with the outline or glyphs.
void BlueBrush(Canvas& c) {
    c.SetBrushStyle(BrushStyle::kSolid);
    c.SetBrushColor(PackColor(0, 0, 255));
}

// Each entry pairs the two calls. RectangleAcrossTheRange, for example, has its sides far off the
// image and shows rows 10 and 19 alone, which the box from -100 to 200 shows as well.
const LimitCase kLimitCases[] = {
    {"LineAcrossTheRange",
     [](Canvas& c) {
         c.MoveTo(kMin, kMin);
         // Both lines run along y = x, so the image shows the pixels (0, 0) to (47, 47).
         c.LineTo(kMax, kMax);
     },
     [](Canvas& c) {
         c.MoveTo(-1000, -1000);
         c.LineTo(1000, 1000);
     }},
    {"RectangleAcrossTheRange",
     [](Canvas& c) {
         ClearBrush(c);
         c.Rectangle(kMin, 10, kMax, 20);
     },
     [](Canvas& c) {
         ClearBrush(c);
         c.Rectangle(-100, 10, 200, 20);
     }},
    {"FilledRectangleWithCornersSwapped",
     [](Canvas& c) {
         BlueBrush(c);
         // Sorted, the corners give a box from row 5 downwards: its top edge and its filling show,
         // the other three edges do not.
         c.Rectangle(kMax, kMax, kMin, 5);
     },
     [](Canvas& c) {
         BlueBrush(c);
         c.Rectangle(-100, 5, 200, 200);
     }},
    {"DottedRectangleAcrossTheRange",
     [](Canvas& c) {
         ClearBrush(c);
         c.SetPenStyle(PenStyle::kDot);
         // The bottom edge on row 19 is what shows. The comparison is exact, so its dots must fall
         // on the same pixels although the edges begin at very different places.
         c.Rectangle(kMin, kMin, kMax, 20);
     },
     [](Canvas& c) {
         ClearBrush(c);
         c.SetPenStyle(PenStyle::kDot);
         c.Rectangle(-100, -100, 200, 20);
     }},
    // So flat that its top and bottom run straight across the image. Curves keep
    // their box, and one this wide is drawn as Qt draws any curve past its exact
    // range (2^23 pixels).
    {"EllipseAcrossTheRange",
     [](Canvas& c) {
         ClearBrush(c);
         c.Ellipse(kMin, 10, kMax, 20);
     },
     [](Canvas& c) {
         ClearBrush(c);
         c.Ellipse(-100000000, 10, 100000000, 20);
     }},
    {"UpperHalfArcAcrossTheRange", [](Canvas& c) { c.Arc(kMin, 10, kMax, 20, kMax, 15, kMin, 15); },
     [](Canvas& c) { c.Arc(-1000000, 10, 1000000, 20, 1000000, 15, -1000000, 15); }},
    {"ArcAtTheFarCorner",
     [](Canvas& c) {
         // The differences stay inside the int range, and the arc lies wholly off the image, so
         // the matching call draws nothing.
         c.Arc(kMax - 20, kMax - 20, kMax, kMax, kMax, kMax - 10, kMax - 10, kMax - 20);
     },
     [](Canvas&) {}},
    {"TextAtTheCornersOfTheRange",
     [](Canvas& c) {
         BlueBrush(c);
         c.SetFont("Ms Scans Seris", 8, kWhite);
         // Besides the corners and edges there are places 5 short of kMax, where the position
         // still fits an int but the position plus the text's extent may not.
         const QPoint places[] = {{kMax, kMax}, {kMin, kMin}, {kMax, 5},     {5, kMax},
                                  {kMin, 5},    {5, kMin},    {5, kMax - 5}, {kMax - 5, 5}};
         for (const QPoint& p : places) c.TextOut(p.x(), p.y(), "Ray");
     },
     [](Canvas&) {}},
    // Sizes beyond the largest font Qt measures reliably draw at that size.
    {"FontSizesBeyondTheLargest",
     [](Canvas& c) {
         BlueBrush(c);
         // The largest negative size has no positive counterpart in an int, and kMax points would
         // overflow when turned into pixels.
         c.SetFont("Ms Scans Seris", kMin, kWhite);
         c.TextOut(-4000, -4000, "Ray");
         c.SetFont("Ms Scans Seris", kMax, PackColor(0, 255, 0));
         c.TextOut(40, -4000, "Ray");
     },
     [](Canvas& c) {
         BlueBrush(c);
         // -8192 is 8192 pixels, and 6144 points are 6144 * 96 / 72 = 8192 pixels too, so both
         // directions share one limit. Starting at -4000, text of that height still reaches across
         // the image's 48 rows.
         c.SetFont("Ms Scans Seris", -8192, kWhite);
         c.TextOut(-4000, -4000, "Ray");
         c.SetFont("Ms Scans Seris", 6144, PackColor(0, 255, 0));
         c.TextOut(40, -4000, "Ray");
     }},
};

// The first pixels (at most 20) where two images of one size differ.
std::vector<QPoint> PixelsThatDiffer(const QImage& a, const QImage& b) {
    std::vector<QPoint> differ;
    for (int y = 0; y < a.height(); ++y) {
        // The limit keeps a failure message short. It does not affect the check for an empty list,
        // as the first difference already decides that.
        for (int x = 0; x < a.width() && differ.size() < 20; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) differ.emplace_back(x, y);
        }
    }
    return differ;
}

class PainterCanvasLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(PainterCanvasLimitTest, DrawsWhatShowsAsTheNearbyCall) {
    const LimitCase& c = GetParam();
    const QImage extreme = Draw(c.extreme, Patterned());
    // Drawn on a second patterned image, so a call that wipes or shifts the background shows even
    // where neither call should draw.
    EXPECT_EQ(PixelsThatDiffer(extreme, Draw(c.nearby, Patterned())), std::vector<QPoint>{});
}

// The SVG as Qt's own renderer shows it in an image of the canvas's size.
QImage RenderedSvg(const Drawing& draw) {
    // Paints the drawing into an SVG held in memory and then renders it back, which lets vector
    // output be compared like an image.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        PrepareSvgGenerator(generator, kSize);
        generator.setOutputDevice(&buffer);
        // Declared after the generator and so destroyed before it. Ending the painting writes out
        // the document, and the renderer below must not read the buffer earlier.
        PainterCanvas canvas(&generator);
        canvas.SetPenColor(kWhite);
        draw(canvas);
    }
    QSvgRenderer renderer(buffer.data());
    EXPECT_TRUE(renderer.isValid());
    // Starts black like a fresh canvas, so parts that the SVG leaves empty look the same in both
    // renderings.
    QImage image = NewCanvasImage(kSize);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

TEST_P(PainterCanvasLimitTest, SvgShowsWhatTheNearbyCallShows) {
    const LimitCase& c = GetParam();
    // Both sides pass through the same renderer, so its smoothing and rounding affect them alike
    // and the comparison can stay exact.
    const QImage extreme = RenderedSvg(c.extreme);
    EXPECT_EQ(PixelsThatDiffer(extreme, RenderedSvg(c.nearby)), std::vector<QPoint>{});
}

// Each case runs in both tests of the fixture, once on the raster and once through SVG.
INSTANTIATE_TEST_SUITE_P(Cases, PainterCanvasLimitTest, testing::ValuesIn(kLimitCases),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                             return std::string(info.param.name);
                         });

// --- SVG -----------------------------------------------------------------------

struct SvgElement {
    std::string name;
    QXmlStreamAttributes attributes;
    // The stroke dash array of the element or of the innermost group that sets one.
    std::string dashes;
    // Filled for text elements; empty for the others.
    std::string text;

    // A missing attribute gives an empty string. simplified() trims the ends and joins runs of
    // blanks, so spacing in a list of points does not matter.
    std::string Attribute(const char* attribute) const {
        return attributes.value(QLatin1String(attribute)).toString().simplified().toStdString();
    }
};

// Returns the elements in document order without the groups, which serve here just to pass their
// dashes down.
std::vector<SvgElement> ParseSvg(const QByteArray& svg) {
    std::vector<SvgElement> elements;
    // A stack with one entry per open group. The empty string at the bottom stands for no dashes
    // and keeps back() valid outside any group.
    std::vector<std::string> dashes{std::string()};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            std::string own =
                xml.attributes().value(QLatin1String("stroke-dasharray")).toString().toStdString();
            // An element without its own value takes that of the innermost group: a polyline in a
            // group with "9,6,3,6" gets that string.
            if (own.empty()) own = dashes.back();
            if (xml.name() == QLatin1String("g")) {
                // Pushed even if the group sets no dashes of its own, so that each closing tag
                // below removes exactly one entry.
                dashes.push_back(own);
                continue;
            }
            SvgElement element{xml.name().toString().toStdString(), xml.attributes(), own, {}};
            // Reads on to the closing tag, so it has to come after name and attributes have been
            // copied from the current token.
            if (element.name == "text") element.text = xml.readElementText().toStdString();
            elements.push_back(element);
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            dashes.pop_back();
        }
    }
    // A syntax error also ends the loop, so a broken document would otherwise look like a short
    // one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

// The index counts elements of that name from 0. The pointer leads into the vector and is valid as
// long as that is unchanged; null means there were too few.
const SvgElement* Find(const std::vector<SvgElement>& elements, const std::string& name,
                       int index = 0) {
    for (const SvgElement& element : elements) {
        // The index drops just on a matching name, since && skips the right side otherwise. For
        // index 1 the first match lowers it to 0 and the second is returned.
        if (element.name == name && index-- == 0) return &element;
    }
    return nullptr;
}

// The first and the last point of an SVG path.
std::pair<QPointF, QPointF> PathEnds(const std::string& d) {
    // Splits at everything that cannot belong to a number, which removes the command letters and
    // commas: "M599,149.5" becomes 599 and 149.5. The e stays for exponents.
    const QStringList numbers =
        QString::fromStdString(d).split(QRegularExpression("[^0-9.eE+-]+"), Qt::SkipEmptyParts);
    // Two points need four numbers. With fewer, both results are (0, 0), which the test's
    // comparisons then reject.
    if (numbers.size() < 4) return {};
    const auto at = [&](qsizetype i) { return numbers[i].toDouble(); };
    const qsizetype n = numbers.size();
    return {QPointF(at(0), at(1)), QPointF(at(n - 2), at(n - 1))};
}

TEST(PainterCanvasSvg, WritesShapesDashesAndText) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    PrepareSvgGenerator(generator, QSize(800, 600));
    generator.setOutputDevice(&buffer);
    {
        // The block ends the canvas, and with it the document, before the buffer is parsed.
        PainterCanvas canvas(&generator);
        canvas.SetPenMode(PenMode::kXor);  // a vector device draws in copy mode
        canvas.SetPenColor(PackColor(255, 0, 0));
        canvas.SetPenStyle(PenStyle::kDashDot);
        canvas.MoveTo(10, 20);
        canvas.LineTo(110, 70);
        canvas.SetPenStyle(PenStyle::kDot);
        // Continues from (110, 70), where the dash-dotted line ended, so the pen position survives
        // a change of style.
        canvas.LineTo(210, 70);
        canvas.SetPenStyle(PenStyle::kSolid);
        canvas.SetBrushStyle(BrushStyle::kClear);
        canvas.Rectangle(300, 100, 400, 150);
        canvas.Ellipse(300, 200, 361, 241);
        canvas.Arc(500, 100, 600, 200, 600, 150, 550, 100);
        canvas.SetFont(Utf8ToLocal("宋体"), 8, kWhite);
        canvas.TextOut(50, 400, Utf8ToLocal("凸透镜"));
    }
    const std::vector<SvgElement> elements = ParseSvg(buffer.data());

    const SvgElement* dashDot = Find(elements, "polyline", 0);
    const SvgElement* dotted = Find(elements, "polyline", 1);
    ASSERT_TRUE(dashDot && dotted);
    EXPECT_EQ(dashDot->Attribute("points"), "10,20 110,70");
    // The same run lengths that the raster test expects in its row of pixels.
    EXPECT_EQ(dashDot->dashes, "9,6,3,6");
    EXPECT_EQ(dotted->Attribute("points"), "110,70 210,70");
    EXPECT_EQ(dotted->dashes, "3,3");

    // Boxes lose their right and bottom edges, as on the raster.
    const SvgElement* rect = Find(elements, "rect");
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->Attribute("x"), "300");
    EXPECT_EQ(rect->Attribute("y"), "100");
    // The right edge at 400 is left out, so the outline goes from 300 to 399; in the same way the
    // height is 149 - 100 = 49.
    EXPECT_EQ(rect->Attribute("width"), "99");
    EXPECT_EQ(rect->Attribute("height"), "49");
    EXPECT_EQ(rect->dashes, "");

    const SvgElement* ellipse = Find(elements, "ellipse");
    ASSERT_TRUE(ellipse);
    // Right 361 and bottom 241 leave columns 300 to 360 and rows 200 to 240, which gives the
    // centre 330 and the radii 30 and 20.
    EXPECT_EQ(ellipse->Attribute("cx"), "330");
    EXPECT_EQ(ellipse->Attribute("rx"), "30");
    EXPECT_EQ(ellipse->Attribute("ry"), "20");

    // From the right radial counter-clockwise to the top one: a quarter of the
    // circle of radius 49.5 around (549.5, 149.5).
    const SvgElement* arc = Find(elements, "path");
    ASSERT_TRUE(arc);
    // The box covers 500 to 599 and 100 to 199. The arc therefore starts at 549.5 + 49.5 = 599 on
    // the right and ends at y = 149.5 - 49.5 = 100, the top, as y grows downwards.
    const auto [from, to] = PathEnds(arc->Attribute("d"));
    EXPECT_NEAR(from.x(), 599, 1e-3);
    EXPECT_NEAR(from.y(), 149.5, 1e-3);
    EXPECT_NEAR(to.x(), 549.5, 1e-3);
    EXPECT_NEAR(to.y(), 100, 1e-3);

    const SvgElement* text = Find(elements, "text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "凸透镜");
    // White comes from SetFont; the pen is red here, so text filled in the pen's colour would
    // fail.
    EXPECT_EQ(text->Attribute("fill"), "#ffffff");
}

}  // namespace
}  // namespace quarnex
