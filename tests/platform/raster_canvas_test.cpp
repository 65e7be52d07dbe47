// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/raster_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <queue>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/raster/dashes.h"
#include "platform/raster/wide_int.h"
#include "tests/platform/canvas_limit_cases.h"

namespace quarnex {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr std::uint32_t kBlackPixel = 0xFF000000;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF;
using canvas_limits::BlueBrush;
using canvas_limits::ClearBrush;
using canvas_limits::Drawing;
using canvas_limits::kMax;
using canvas_limits::kMin;

struct Point {
    int x = 0, y = 0;
    friend auto operator<=>(const Point& a, const Point& b) {
        return a.y != b.y ? a.y <=> b.y : a.x <=> b.x;  // row by row
    }
    friend bool operator==(const Point&, const Point&) = default;
};

void PrintTo(const Point& p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}

// Test cases print as their names.
template <typename Case>
requires std::is_same_v<decltype(Case::name), const char*>
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

struct Image {
    int width = kWidth;
    int height = kHeight;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, kBlackPixel);

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(w * h, kBlackPixel) {}

    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
    std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
    PixelBuffer Buffer() { return PixelBuffer{pixels.data(), width, height, width}; }
    friend bool operator==(const Image&, const Image&) = default;
};

// Glyphs as a host might draw them: every character a 3 by 6 block in a cell 5
// pixels wide and 8 high, and ink one pixel beyond the cell on every side (as
// glyphs that reach past their advance do). Keeps what it was asked.
class BlockText final : public TextDrawer {
  public:
    explicit BlockText(PixelBuffer pixels) : pixels_(pixels) {}

    void SetFont(const std::string& name, int pointSize) override {
        font = name;
        size = pointSize;
    }
    TextSize Extent(const std::string& text) override {
        return TextSize{5 * static_cast<int>(text.size()), 8};
    }
    TextInk Ink(const std::string& text) override {
        return TextInk{-1, -1, 5 * static_cast<int>(text.size()) + 1, 9};
    }
    void DrawGlyphs(int x, int y, const std::string& text, Color color, PenMode mode) override {
        drawn.push_back({x, y, text, color, mode});
        const quarnex::Ink ink{PixelOf(color), mode == PenMode::kXor};
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(text.size()); ++i) {
            for (std::int64_t py = std::int64_t{y} + 1; py <= std::int64_t{y} + 6; ++py) {
                for (std::int64_t px = x + 5 * i + 1; px <= x + 5 * i + 3; ++px) {
                    if (px >= 0 && px < pixels_.width && py >= 0 && py < pixels_.height)
                        ink.Apply(pixels_.Row(py)[px]);
                }
            }
        }
    }

    struct Call {
        int x, y;
        std::string text;
        Color color;
        PenMode mode;
    };
    std::vector<Call> drawn;
    std::string font;
    int size = 0;

  private:
    PixelBuffer pixels_;
};

// Draws on `image` with a white solid pen in copy mode.
Image Draw(const Drawing& draw, Image image = Image()) {
    BlockText text(image.Buffer());
    RasterCanvas canvas(image.Buffer(), text);
    canvas.SetPenColor(kWhite);
    draw(canvas);
    return image;
}

Drawing InXor(Drawing draw) {
    return [draw](Canvas& c) {
        c.SetPenMode(PenMode::kXor);
        draw(c);
    };
}

// Pixels that differ from black, row by row.
std::vector<Point> Lit(const Image& image) {
    std::vector<Point> lit;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) != kBlackPixel) lit.push_back({x, y});
        }
    }
    return lit;
}

std::vector<Point> RowMajor(std::vector<Point> points) {
    std::sort(points.begin(), points.end());
    return points;
}

// A background where every pixel differs from its neighbours, so that any stray
// change shows.
Image Patterned(int width = kWidth, int height = kHeight) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y) = 0xFF000000u | ((x * 37) & 0xFF) << 16 | ((y * 59) & 0xFF) << 8 |
                             (((x + y) * 101) & 0xFF);
        }
    }
    return image;
}

// One row of pixels as '#' (white), 'b' (the blue brush), '.' (black), '?' (else).
std::string Row(const Image& image, int y, int from, int to) {
    std::string row;
    for (int x = from; x < to; ++x) {
        const std::uint32_t p = image.At(x, y);
        row += p == kBlackPixel ? '.' : p == kWhitePixel ? '#' : p == 0xFF0000FF ? 'b' : '?';
    }
    return row;
}

// --- Pixel buffer ------------------------------------------------------------------

TEST(RasterPixels, ColoursAreLaidOutAsQtsRgb32) {
    EXPECT_EQ(PixelOf(PackColor(0x12, 0x34, 0x56)), 0xFF123456u);
    Image image(2, 1);
    const Ink flip{PixelOf(PackColor(0xFF, 0x0F, 0x00)), true};
    image.At(0, 0) = 0xFF123456;
    flip.Apply(image.At(0, 0));
    EXPECT_EQ(image.At(0, 0), 0xFFED3B56u);
}

// --- Lines ---------------------------------------------------------------------------

struct LineCase {
    const char* name;
    Point from;
    Point to;
    std::vector<Point> pixels;
};

class RasterLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(RasterLineTest, CoversStartUpToButNotIncludingEnd) {
    const LineCase& c = GetParam();
    const Image image = Draw([&](Canvas& canvas) {
        canvas.MoveTo(c.from.x, c.from.y);
        canvas.LineTo(c.to.x, c.to.y);
    });
    EXPECT_EQ(Lit(image), RowMajor(c.pixels));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterLineTest,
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
        LineCase{"OutsideTheImage", {-10, -10}, {-5, 60}, {}},
        // Entering through the left edge and leaving through the top: the steps
        // inside are found without walking the ones outside.
        LineCase{"CuttingTheCorner", {-3, 3}, {5, -5}, {{0, 0}}}),
    [](const testing::TestParamInfo<LineCase>& test) { return std::string(test.param.name); });

// Lines in every direction and slope: one pixel per step of the major axis, each
// within half a pixel of the ideal line.
TEST(RasterLine, EveryDirectionStaysOnTheIdealLine) {
    const Point centre{32, 24};
    for (int dx = -20; dx <= 20; ++dx) {
        for (int dy = -20; dy <= 20; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Point end{centre.x + dx, centre.y + dy};
            const Image image = Draw([&](Canvas& canvas) {
                canvas.MoveTo(centre.x, centre.y);
                canvas.LineTo(end.x, end.y);
            });
            const std::vector<Point> lit = Lit(image);
            SCOPED_TRACE(testing::Message() << "to (" << end.x << ", " << end.y << ")");
            ASSERT_EQ(lit.size(), static_cast<size_t>(std::max(std::abs(dx), std::abs(dy))));
            EXPECT_EQ(image.At(centre.x, centre.y), kWhitePixel);
            EXPECT_EQ(image.At(end.x, end.y), kBlackPixel);
            for (const Point& p : lit) {
                const int ox = p.x - centre.x, oy = p.y - centre.y;
                // Distance along the minor axis from the ideal line.
                const double off = std::abs(dx) >= std::abs(dy)
                                       ? oy - static_cast<double>(dy) * ox / dx
                                       : ox - static_cast<double>(dx) * oy / dy;
                EXPECT_LE(std::abs(off), 0.5) << "pixel (" << p.x << ", " << p.y << ")";
            }
        }
    }
}

// The pixel of step i of a line from (x0, y0), by its definition: the minor
// coordinate nearest to the ideal line, a tie going to the side of the start.
Point StepPixel(Point from, Point to, std::int64_t i) {
    const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const std::int64_t num = std::llabs(minor) * i, den = std::llabs(major);
    const std::int64_t rounded = num / den + (2 * (num % den) > den ? 1 : 0);
    const std::int64_t along = (major > 0 ? 1 : -1) * i;
    const std::int64_t across = (minor < 0 ? -1 : 1) * rounded;
    return xMajor ? Point{static_cast<int>(from.x + along), static_cast<int>(from.y + across)}
                  : Point{static_cast<int>(from.x + across), static_cast<int>(from.y + along)};
}

// Long lines of every slope, many of them reaching far past the image, drawn with
// a solid and a dotted pen in both modes: exactly the pixels of the definition, the
// dotted pen on its dashes only, every pixel touched once.
TEST(RasterLine, LongAndClippedLinesGiveTheDefinedPixels) {
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> coordinate(-400, 460);
    std::uniform_int_distribution<int> nearby(-6, 6);
    for (int n = 0; n < 3000; ++n) {
        const Point from{coordinate(random), coordinate(random)};
        Point to{coordinate(random), coordinate(random)};
        // Every third line nearly along an axis, where runs are longest.
        if (n % 3 == 1) to.y = from.y + nearby(random);
        if (n % 3 == 2) to.x = from.x + nearby(random);
        const bool dotted = n % 2 == 1;
        const Dashes dashes = DashesOf(dotted ? PenStyle::kDot : PenStyle::kSolid);
        std::vector<Point> expected;
        const std::int64_t steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        for (std::int64_t i = 0; i < steps; ++i) {
            const Point p = StepPixel(from, to, i);
            if (p.x >= 0 && p.x < kWidth && p.y >= 0 && p.y < kHeight && dashes.Draws(i))
                expected.push_back(p);
        }
        for (const bool xorMode : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "from (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y
                         << ")" << (dotted ? " dotted" : "") << (xorMode ? " xor" : ""));
            const Image image = Draw([&](Canvas& canvas) {
                if (xorMode) canvas.SetPenMode(PenMode::kXor);
                canvas.SetPenStyle(dotted ? PenStyle::kDot : PenStyle::kSolid);
                canvas.MoveTo(from.x, from.y);
                canvas.LineTo(to.x, to.y);
            });
            ASSERT_EQ(Lit(image), RowMajor(expected));
        }
    }
}

TEST(RasterLine, KeepsThePenPositionAcrossMoveAndLine) {
    const Image image = Draw([](Canvas& canvas) {
        canvas.MoveTo(1, 1);
        canvas.LineTo(3, 1);
        canvas.LineTo(3, 3);
        canvas.MoveTo(10, 10);
        canvas.LineTo(10, 12);
        canvas.LineTo(8, 12);
        // Off the image and back: the position follows.
        canvas.LineTo(-40, 14);
        canvas.LineTo(-40, 16);
        canvas.LineTo(2, 16);
        canvas.MoveTo(20, 20);
        canvas.LineTo(21, 20);
    });
    EXPECT_EQ(Lit(image),
              RowMajor({{1, 1},  {2, 1},  {3, 1},  {3, 2},  {10, 10}, {10, 11}, {10, 12},
                        {9, 12}, {8, 12}, {7, 12}, {6, 12}, {5, 12},  {4, 12},  {3, 12},
                        {2, 12}, {1, 12}, {0, 12}, {0, 16}, {1, 16},  {20, 20}}));
}

struct StyleCase {
    const char* name;
    PenStyle style;
    const char* row;
};

class RasterPenStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(RasterPenStyleTest, DashesCountPixelsFromTheStart) {
    const StyleCase& c = GetParam();
    const int length = static_cast<int>(std::string(c.row).size());
    for (const bool leftwards : {false, true}) {
        SCOPED_TRACE(leftwards ? "leftwards" : "rightwards");
        const Image image = Draw([&](Canvas& canvas) {
            canvas.SetPenStyle(c.style);
            if (leftwards) {
                canvas.MoveTo(length, 3);
                canvas.LineTo(0, 3);
            } else {
                canvas.MoveTo(1, 3);
                canvas.LineTo(length + 1, 3);
            }
        });
        std::string expected = c.row;
        if (leftwards) std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(Row(image, 3, 1, length + 1), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, RasterPenStyleTest,
    testing::Values(StyleCase{"Solid", PenStyle::kSolid, "##############################"},
                    StyleCase{"Dot", PenStyle::kDot, "###...###...###...###...###..."},
                    StyleCase{"DashDot", PenStyle::kDashDot,
                              "#########......###......#########......"}),
    [](const testing::TestParamInfo<StyleCase>& test) { return std::string(test.param.name); });

// A line that starts off the image keeps the dashes it would have had: they count
// from its true start.
TEST(RasterPenStyle, DashesCountFromAStartOffTheImage) {
    const Image image = Draw([](Canvas& canvas) {
        canvas.SetPenStyle(PenStyle::kDashDot);
        canvas.MoveTo(-1000001, 3);
        canvas.LineTo(40, 3);
    });
    // Pixel x is dash index x + 1000001, and 1000001 = 41666 * 24 + 17.
    std::string expected;
    for (int x = 0; x < 40; ++x) {
        const int phase = (x + 17) % 24;
        expected += phase < 9 || (phase >= 15 && phase < 18) ? '#' : '.';
    }
    EXPECT_EQ(Row(image, 3, 0, 40), expected);
}

// --- Rectangles ----------------------------------------------------------------------

TEST(RasterRectangle, OutlinesTheBoxWithoutItsRightAndBottomEdges) {
    std::vector<Point> border;
    for (int x = 2; x <= 9; ++x) border.insert(border.end(), {{x, 3}, {x, 7}});
    for (int y = 4; y <= 6; ++y) border.insert(border.end(), {{2, y}, {9, y}});
    const int corners[][4] = {{2, 3, 10, 8}, {10, 8, 2, 3}, {2, 8, 10, 3}};
    for (const auto& c : corners) {
        const Image image = Draw([&](Canvas& canvas) {
            ClearBrush(canvas);
            canvas.Rectangle(c[0], c[1], c[2], c[3]);
        });
        EXPECT_EQ(Lit(image), RowMajor(border));
    }
}

TEST(RasterRectangle, EmptyBoxesAndASinglePixelDrawNothing) {
    const Image image = Draw([](Canvas& canvas) {
        canvas.Rectangle(5, 5, 5, 20);
        canvas.Rectangle(5, 5, 20, 5);
        canvas.Rectangle(30, 30, 31, 31);
        canvas.Ellipse(5, 5, 20, 5);
        canvas.Ellipse(5, 5, 5, 20);
        canvas.Arc(5, 5, 5, 5, 6, 5, 5, 4);
    });
    EXPECT_TRUE(Lit(image).empty());
}

// The background-filling rectangle: outline off the image, the brush over it all.
TEST(RasterRectangle, BoxAroundTheImageFillsIt) {
    const Image image = Draw(
        [](Canvas& canvas) {
            BlueBrush(canvas);
            canvas.Rectangle(-1, -1, kWidth + 1, kHeight + 1);
        },
        Patterned());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(image.At(x, y), 0xFF0000FFu);
    }
}

using Shape = std::function<void(Canvas&, int, int, int, int)>;

struct ShapeCase {
    const char* name;
    Shape draw;
};

class RasterBrushTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(RasterBrushTest, ClearBrushKeepsTheInsideSolidBrushFillsIt) {
    const Image background = Patterned();
    const Image clear = Draw(
        [](Canvas& canvas) {
            ClearBrush(canvas);
            GetParam().draw(canvas, 5, 5, 36, 36);
        },
        background);
    const Image solid = Draw(
        [](Canvas& canvas) {
            canvas.SetBrushStyle(BrushStyle::kSolid);
            canvas.SetBrushColor(PackColor(0, 128, 0));
            GetParam().draw(canvas, 5, 5, 36, 36);
        },
        background);
    for (const Point p : {Point{20, 20}, Point{12, 20}, Point{20, 28}}) {
        EXPECT_EQ(clear.At(p.x, p.y), background.At(p.x, p.y));
        EXPECT_EQ(solid.At(p.x, p.y), 0xFF008000u);
    }
    // The outline is in the pen colour either way, and nothing outside the box moves.
    EXPECT_EQ(clear.At(20, 5), kWhitePixel);
    EXPECT_EQ(solid.At(20, 5), kWhitePixel);
    for (const Image* image : {&clear, &solid}) {
        for (const Point p : {Point{20, 4}, Point{36, 20}, Point{20, 36}, Point{4, 20}}) {
            EXPECT_EQ(image->At(p.x, p.y), background.At(p.x, p.y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RasterBrushTest,
    testing::Values(ShapeCase{"Rectangle",
                              [](Canvas& c, int left, int top, int right, int bottom) {
                                  c.Rectangle(left, top, right, bottom);
                              }},
                    ShapeCase{"Ellipse", [](Canvas& c, int left, int top, int right,
                                            int bottom) { c.Ellipse(left, top, right, bottom); }}),
    [](const testing::TestParamInfo<ShapeCase>& test) { return std::string(test.param.name); });

// The dashes run clockwise round the outline from the second pixel of the top edge,
// as on the screen before; a solid brush shows in the gaps of the top and left
// edges, where the fill reaches, and the background in those of the others.
TEST(RasterRectangle, DashesRunClockwiseFromTheSecondPixelOfTheTop) {
    const Image image = Draw([](Canvas& canvas) {
        BlueBrush(canvas);
        canvas.SetPenStyle(PenStyle::kDot);
        canvas.Rectangle(2, 2, 20, 12);
    });
    // Rows 2 to 11, columns 2 to 19.
    const std::vector<std::string> expected = {
        "b###bbb###bbb###b.",  //
        "#bbbbbbbbbbbbbbbb.",  //
        "#bbbbbbbbbbbbbbbb#",  //
        "#bbbbbbbbbbbbbbbb#",  //
        "bbbbbbbbbbbbbbbbb#",  //
        "bbbbbbbbbbbbbbbbb.",  //
        "bbbbbbbbbbbbbbbbb.",  //
        "#bbbbbbbbbbbbbbbb.",  //
        "#bbbbbbbbbbbbbbbb#",  //
        "#...###...###...##",  //
    };
    std::vector<std::string> rows;
    for (int y = 2; y < 12; ++y) rows.push_back(Row(image, y, 2, 20));
    EXPECT_EQ(rows, expected);
    std::vector<Point> outside;
    for (const Point& p : Lit(image)) {
        if (p.x < 2 || p.x >= 20 || p.y < 2 || p.y >= 12) outside.push_back(p);
    }
    EXPECT_EQ(outside, std::vector<Point>{});
}

// A box one pixel wide or high is a single stroke, each pixel drawn once, with the
// dashes of both ways round.
struct ThinCase {
    const char* name;
    PenStyle style;
    int left, top, right, bottom;
    std::vector<Point> pixels;
};

class RasterThinRectangleTest : public testing::TestWithParam<ThinCase> {};

TEST_P(RasterThinRectangleTest, IsOneStroke) {
    const ThinCase& c = GetParam();
    for (const bool xorMode : {false, true}) {
        SCOPED_TRACE(xorMode ? "exclusive-or" : "copy");
        const Image image = Draw([&](Canvas& canvas) {
            if (xorMode) canvas.SetPenMode(PenMode::kXor);
            BlueBrush(canvas);  // never shows: there is no inside
            canvas.SetPenStyle(c.style);
            canvas.Rectangle(c.left, c.top, c.right, c.bottom);
        });
        EXPECT_EQ(Lit(image), RowMajor(c.pixels));
        for (const Point& p : Lit(image)) EXPECT_EQ(image.At(p.x, p.y), kWhitePixel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterThinRectangleTest,
    testing::Values(ThinCase{"Row", PenStyle::kSolid, 3, 5, 7, 6, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}},
                    ThinCase{"Column", PenStyle::kSolid, 9, 2, 10, 5, {{9, 2}, {9, 3}, {9, 4}}},
                    ThinCase{"TwoPixels", PenStyle::kSolid, 9, 2, 11, 3, {{9, 2}, {10, 2}}},
                    // Rightwards from the second pixel 3 on, then back from the last but one:
                    // that way the first pixel is the fourth of a period, off.
                    ThinCase{"DottedRow", PenStyle::kDot, 30, 22, 33, 23, {{31, 22}, {32, 22}}},
                    // Down from row 2 (dashes 0-9): rows 2-4 and 8-10; back up from row 10
                    // (dashes 10-19): rows 8-6 and 2-1. Rows 5 and 11 stay off.
                    ThinCase{
                        "DottedColumn",
                        PenStyle::kDot,
                        4,
                        1,
                        5,
                        12,
                        {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}}}),
    [](const testing::TestParamInfo<ThinCase>& test) { return std::string(test.param.name); });

// --- Clipping ------------------------------------------------------------------------

// Whatever lies off the image leaves what is on it as it would be in a larger
// image: the same shape drawn 100 pixels further right and down in an image 200
// pixels larger shows the same pixels there. Dashes keep their count, outlines
// their corners.
struct ClipCase {
    const char* name;
    Drawing draw;  // with coordinates for the small image
};

// Hands every operation on to another canvas with its coordinates moved by `by`.
class ShiftingCanvas final : public Canvas {
  public:
    ShiftingCanvas(Canvas& to, int by) : to_(to), by_(by) {}
    void SetPenMode(PenMode mode) override { to_.SetPenMode(mode); }
    void SetPenColor(Color color) override { to_.SetPenColor(color); }
    void SetPenStyle(PenStyle style) override { to_.SetPenStyle(style); }
    void SetBrushStyle(BrushStyle style) override { to_.SetBrushStyle(style); }
    void SetBrushColor(Color color) override { to_.SetBrushColor(color); }
    void SetFont(const std::string& name, int size, Color color) override {
        to_.SetFont(name, size, color);
    }
    void MoveTo(int x, int y) override { to_.MoveTo(x + by_, y + by_); }
    void LineTo(int x, int y) override { to_.LineTo(x + by_, y + by_); }
    void Rectangle(int l, int t, int r, int b) override {
        to_.Rectangle(l + by_, t + by_, r + by_, b + by_);
    }
    void Ellipse(int l, int t, int r, int b) override {
        to_.Ellipse(l + by_, t + by_, r + by_, b + by_);
    }
    void Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override {
        to_.Arc(l + by_, t + by_, r + by_, b + by_, x1 + by_, y1 + by_, x2 + by_, y2 + by_);
    }
    void TextOut(int x, int y, const std::string& text) override {
        to_.TextOut(x + by_, y + by_, text);
    }
    TextSize TextExtent(const std::string& text) override { return to_.TextExtent(text); }

  private:
    Canvas& to_;
    int by_;
};

class RasterClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(RasterClipTest, ShowsWhatALargerImageShows) {
    constexpr int kBy = 100;
    for (const bool xorMode : {false, true}) {
        SCOPED_TRACE(xorMode ? "exclusive-or" : "copy");
        const Drawing draw = xorMode ? InXor(GetParam().draw) : GetParam().draw;
        const Image small = Draw(draw, Patterned());
        const Image large = Draw(
            [&](Canvas& canvas) {
                ShiftingCanvas shifted(canvas, kBy);
                draw(shifted);
            },
            Patterned(kWidth + 2 * kBy, kHeight + 2 * kBy));
        const Image largeBackground = Patterned(kWidth + 2 * kBy, kHeight + 2 * kBy);
        int changed = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Compared as changes, since the two backgrounds differ.
                const bool smallChanged = small.At(x, y) != Patterned().At(x, y);
                const bool largeChanged =
                    large.At(x + kBy, y + kBy) != largeBackground.At(x + kBy, y + kBy);
                ASSERT_EQ(smallChanged, largeChanged) << "at " << x << ", " << y;
                changed += smallChanged;
            }
        }
        EXPECT_GT(changed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterClipTest,
    testing::Values(ClipCase{"RectangleOverTheLeftEdge",
                             [](Canvas& c) {
                                 ClearBrush(c);
                                 c.Rectangle(-6, 5, 5, 15);
                             }},
                    ClipCase{"RectangleOverTheTopLeftCorner",
                             [](Canvas& c) {
                                 BlueBrush(c);
                                 c.Rectangle(-6, -7, 5, 15);
                             }},
                    ClipCase{"RectangleOverTheRightAndBottomEdges",
                             [](Canvas& c) {
                                 ClearBrush(c);
                                 c.Rectangle(50, 40, 80, 70);
                             }},
                    ClipCase{"DottedRectangleRoundTheImage",
                             [](Canvas& c) {
                                 ClearBrush(c);
                                 c.SetPenStyle(PenStyle::kDot);
                                 c.Rectangle(-37, -5, 90, 30);
                             }},
                    ClipCase{"DashDotFilledRectangleOverTheCorner",
                             [](Canvas& c) {
                                 BlueBrush(c);
                                 c.SetPenStyle(PenStyle::kDashDot);
                                 c.Rectangle(70, 30, 41, -60);
                             }},
                    ClipCase{"ThinDottedRectangleOverTheEdge",
                             [](Canvas& c) {
                                 c.SetPenStyle(PenStyle::kDot);
                                 c.Rectangle(-23, 9, 30, 10);
                             }},
                    ClipCase{"DashDotLineThroughTheImage",
                             [](Canvas& c) {
                                 c.SetPenStyle(PenStyle::kDashDot);
                                 c.MoveTo(-50, -17);
                                 c.LineTo(90, 60);
                             }},
                    ClipCase{"EllipseOverTheLeftEdge",
                             [](Canvas& c) {
                                 BlueBrush(c);
                                 c.Ellipse(-30, 4, 20, 44);
                             }},
                    ClipCase{"EllipseRoundTheImage",
                             [](Canvas& c) {
                                 ClearBrush(c);
                                 c.Ellipse(-10, -20, 75, 60);
                             }},
                    ClipCase{"ArcOverTheCorner",
                             [](Canvas& c) { c.Arc(40, -30, 90, 20, 90, 20, 40, 20); }},
                    ClipCase{"TextOverTheLeftEdge",
                             [](Canvas& c) {
                                 BlueBrush(c);
                                 c.TextOut(-12, 10, "Ray");
                             }}),
    [](const testing::TestParamInfo<ClipCase>& test) { return std::string(test.param.name); });

// --- Ellipses ------------------------------------------------------------------------

// Twice the offset of a pixel's centre from the centre of the box left..right.
int Offset(int pixel, int low, int high) {
    return 2 * pixel + 1 - (low + high);
}

TEST(RasterEllipse, FitsTheBoxAndTouchesEverySide) {
    const Image image = Draw([](Canvas& canvas) {
        ClearBrush(canvas);
        canvas.Ellipse(4, 6, 30, 20);
    });
    const std::vector<Point> lit = Lit(image);
    ASSERT_FALSE(lit.empty());
    int left = 99, top = 99, right = -1, bottom = -1;
    for (const Point& p : lit) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        // Symmetric about the box's centre (17, 13) in pixel-centre terms.
        EXPECT_EQ(image.At(33 - p.x, p.y), kWhitePixel);
        EXPECT_EQ(image.At(p.x, 25 - p.y), kWhitePixel);
    }
    EXPECT_EQ(std::make_tuple(left, top, right, bottom), std::make_tuple(4, 6, 29, 19));
    EXPECT_EQ(image.At(17, 13), kBlackPixel);
}

// The outline by its definition, worked out pixel by pixel: with offsets folded
// into the quadrant X, Y >= 0, F(X, Y) = H^2 X^2 + W^2 Y^2 - W^2 H^2, each column
// X has the pixel of the nearest row Y whose midpoint row Y + 1 lies outside the
// curve (F > 0), and each row Y the pixel of the nearest column X with X + 1
// outside; a crossing exactly on a midpoint goes to the outer pixel.
// The part inside the image, found by bisection with exact 128-bit squares.
std::vector<Point> OutlineByDefinition(int left, int top, int right, int bottom) {
    const WideInt w = right - left - 1, h = bottom - top - 1;
    auto f = [&](WideInt x, WideInt y) { return h * h * x * x + w * w * y * y - w * w * h * h; };
    // The first of from, from + 2, ... before `to` that holds, or `to`.
    auto first = [](long from, long to, auto&& holds) {
        long lo = 0, hi = (to - from) / 2;
        while (lo < hi) {
            const long mid = (lo + hi) / 2;
            if (holds(from + 2 * mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return from + 2 * lo;
    };
    std::vector<Point> pixels;
    for (int py = std::max(top, 0); py < std::min(bottom, kHeight); ++py) {
        for (int px = std::max(left, 0); px < std::min(right, kWidth); ++px) {
            const long x = std::labs(Offset(px, left, right)),
                       y = std::labs(Offset(py, top, bottom));
            const long row = first(static_cast<long>(h % 2), static_cast<long>(h),
                                   [&](long r) { return f(x, r + 1) > 0; });
            const long column = first(static_cast<long>(w % 2), static_cast<long>(w),
                                      [&](long c) { return f(c + 1, y) > 0; });
            if (row == y || column == x) pixels.push_back({px, py});
        }
    }
    return pixels;
}

// Every box up to 40 by 40 pixels: the outline is the one its definition gives; it
// lies in the box and touches its four sides, is one closed 8-connected curve and,
// unless narrow, never two pixels thick; a solid brush fills exactly the pixels whose centres lie
// inside the ideal ellipse and not on the outline.
TEST(RasterEllipse, EveryBoxSizeGivesTheMidpointOutline) {
    constexpr int kLeft = 3, kTop = 2;
    for (int w = 1; w <= 40; ++w) {
        for (int h = 1; h <= 40; ++h) {
            SCOPED_TRACE(testing::Message() << w << " by " << h);
            const int right = kLeft + w, bottom = kTop + h;
            const Image image = Draw([&](Canvas& canvas) {
                BlueBrush(canvas);
                canvas.Ellipse(kLeft, kTop, right, bottom);
            });
            std::vector<Point> outline;
            for (const Point& p : Lit(image)) {
                if (image.At(p.x, p.y) == kWhitePixel) outline.push_back(p);
            }
            ASSERT_EQ(outline, OutlineByDefinition(kLeft, kTop, right, bottom));
            auto on = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
                       image.At(x, y) == kWhitePixel;
            };
            int left = kWidth, top = kHeight, rightmost = -1, lowest = -1;
            for (const Point& p : outline) {
                left = std::min(left, p.x), rightmost = std::max(rightmost, p.x);
                top = std::min(top, p.y), lowest = std::max(lowest, p.y);
                // Narrower ellipses need blocks at their ends.
                if (w >= 7 && h >= 7) {
                    ASSERT_FALSE(on(p.x + 1, p.y) && on(p.x, p.y + 1) && on(p.x + 1, p.y + 1))
                        << "a 2 by 2 block at " << p.x << ", " << p.y;
                }
            }
            ASSERT_EQ(std::make_tuple(left, top, rightmost, lowest),
                      std::make_tuple(kLeft, kTop, right - 1, bottom - 1));
            // One 8-connected curve.
            std::vector<bool> seen(kWidth * kHeight);
            std::queue<Point> next;
            next.push(outline.front());
            seen[outline.front().y * kWidth + outline.front().x] = true;
            size_t reached = 0;
            while (!next.empty()) {
                const Point p = next.front();
                next.pop();
                ++reached;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (on(p.x + dx, p.y + dy) && !seen[(p.y + dy) * kWidth + p.x + dx]) {
                            seen[(p.y + dy) * kWidth + p.x + dx] = true;
                            next.push({p.x + dx, p.y + dy});
                        }
                    }
                }
            }
            ASSERT_EQ(reached, outline.size());
            // The brush: inside the ideal ellipse and off the outline.
            const double a = w - 1, b = h - 1;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const double ox = Offset(x, kLeft, right), oy = Offset(y, kTop, bottom);
                    const bool inside = b * b * ox * ox + a * a * oy * oy < a * a * b * b;
                    const std::uint32_t pixel = image.At(x, y);
                    if (pixel == 0xFF0000FF) {
                        ASSERT_TRUE(inside) << x << ", " << y;
                    }
                    if (inside) {
                        ASSERT_NE(pixel, kBlackPixel) << x << ", " << y;
                    }
                }
            }
        }
    }
}

// Large boxes, whose rows are found by square roots rather than step by step, and
// boxes far larger than the image, seen through it.
TEST(RasterEllipse, LargeBoxesGiveTheMidpointOutlineToo) {
    const int boxes[][4] = {
        {-300, 2, 360, 45}, {3, -500, 60, 900}, {-2000, -1000, 62, 46}, {1, -70000, 200001, 40},
        {-9000, 5, 70, 47}, {-1, -1, 65, 49},   {-40, -3000, 30, 20},   {20, -100000, 21, 100000}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(testing::Message() << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3]);
        const Image image = Draw([&](Canvas& canvas) {
            ClearBrush(canvas);
            canvas.Ellipse(b[0], b[1], b[2], b[3]);
        });
        EXPECT_EQ(Lit(image), OutlineByDefinition(b[0], b[1], b[2], b[3]));
    }
}

// The pictures of the small circles the scene draws (focal points, mirror centres).
struct CircleCase {
    const char* name;
    int size;
    std::vector<std::string> rows;
};

class RasterSmallCircleTest : public testing::TestWithParam<CircleCase> {};

TEST_P(RasterSmallCircleTest, Looks) {
    const CircleCase& c = GetParam();
    const Image image = Draw([&](Canvas& canvas) {
        ClearBrush(canvas);
        canvas.Ellipse(10, 10, 10 + c.size, 10 + c.size);
    });
    std::vector<std::string> rows;
    for (int y = 10; y < 10 + c.size; ++y) rows.push_back(Row(image, y, 10, 10 + c.size));
    EXPECT_EQ(rows, c.rows);
    size_t drawn = 0;
    for (const std::string& row : c.rows) drawn += std::count(row.begin(), row.end(), '#');
    EXPECT_EQ(Lit(image).size(), drawn) << "pixels outside the box";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RasterSmallCircleTest,
    testing::Values(
        CircleCase{"OnePixel", 1, {"#"}}, CircleCase{"RadiusOne", 2, {"##", "##"}},
        CircleCase{"Three", 3, {".#.", "#.#", ".#."}},
        // Radius 3: a crossing exactly halfway between two pixels goes
        // to the outer one.
        CircleCase{"RadiusThree", 6, {".####.", "#....#", "#....#", "#....#", "#....#", ".####."}},
        CircleCase{"RadiusFive",
                   10,
                   {"...####...", "..#....#..", ".#......#.", "#........#", "#........#",
                    "#........#", "#........#", ".#......#.", "..#....#..", "...####..."}}),
    [](const testing::TestParamInfo<CircleCase>& test) { return std::string(test.param.name); });

// Flat and tall ellipses reach the ends of their boxes.
TEST(RasterEllipse, FlatEllipsesReachTheirTips) {
    const int sizes[][2] = {{60, 2}, {60, 3}, {60, 4}, {2, 45}, {3, 45}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        SCOPED_TRACE(testing::Message() << w << " by " << h);
        const Image image = Draw([&](Canvas& canvas) {
            ClearBrush(canvas);
            canvas.Ellipse(1, 1, 1 + w, 1 + h);
        });
        const std::vector<Point> lit = Lit(image);
        const auto [minX, maxX] =
            std::minmax_element(lit.begin(), lit.end(), [](Point a, Point b) { return a.x < b.x; });
        const auto [minY, maxY] =
            std::minmax_element(lit.begin(), lit.end(), [](Point a, Point b) { return a.y < b.y; });
        EXPECT_EQ(minX->x, 1);
        EXPECT_EQ(maxX->x, w);
        EXPECT_EQ(minY->y, 1);
        EXPECT_EQ(maxY->y, h);
        // No pixel column in the box is left out.
        for (int x = 1; x <= w; ++x) {
            EXPECT_TRUE(std::any_of(lit.begin(), lit.end(), [x](Point p) { return p.x == x; }))
                << "column " << x;
        }
    }
}

// --- Arcs ----------------------------------------------------------------------------

struct ArcCase {
    const char* name;
    int left, top, right, bottom;
    Point start;
    Point end;
    // The quadrants, in pixel-centre terms around the box's centre, that the arc
    // may touch: right-top, left-top, left-bottom, right-bottom.
    bool quadrants[4];
};

Image DrawArc(int left, int top, int right, int bottom, Point start, Point end) {
    return Draw([&](Canvas& canvas) {
        BlueBrush(canvas);  // an arc is never filled
        canvas.Arc(left, top, right, bottom, start.x, start.y, end.x, end.y);
    });
}

Image DrawEllipse(int left, int top, int right, int bottom) {
    return Draw([&](Canvas& canvas) {
        ClearBrush(canvas);
        canvas.Ellipse(left, top, right, bottom);
    });
}

class RasterArcTest : public testing::TestWithParam<ArcCase> {};

TEST_P(RasterArcTest, RunsCounterClockwiseAlongTheEllipse) {
    const ArcCase& c = GetParam();
    const Image arc = DrawArc(c.left, c.top, c.right, c.bottom, c.start, c.end);
    const Image ellipse = DrawEllipse(c.left, c.top, c.right, c.bottom);
    bool touched[4] = {false, false, false, false};
    for (const Point& p : Lit(arc)) {
        EXPECT_EQ(ellipse.At(p.x, p.y), kWhitePixel) << "off the ellipse at " << p.x << ", " << p.y;
        EXPECT_EQ(arc.At(p.x, p.y), kWhitePixel);
        const bool right = Offset(p.x, c.left, c.right) > 0;
        const bool top = Offset(p.y, c.top, c.bottom) < 0;
        touched[right ? (top ? 0 : 3) : (top ? 1 : 2)] = true;
    }
    for (int q = 0; q < 4; ++q) EXPECT_EQ(touched[q], c.quadrants[q]) << "quadrant " << q;
}

TEST_P(RasterArcTest, AndTheReverseArcMakeTheWholeEllipse) {
    const ArcCase& c = GetParam();
    const Image arc = DrawArc(c.left, c.top, c.right, c.bottom, c.start, c.end);
    const Image rest = DrawArc(c.left, c.top, c.right, c.bottom, c.end, c.start);
    std::vector<Point> both = Lit(arc);
    const std::vector<Point> restLit = Lit(rest);
    both.insert(both.end(), restLit.begin(), restLit.end());
    // Disjoint pieces: together exactly the ellipse, no pixel twice.
    EXPECT_EQ(RowMajor(both), Lit(DrawEllipse(c.left, c.top, c.right, c.bottom)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterArcTest,
    testing::Values(
        // Circle of radius 15 around (20, 20).
        ArcCase{"RightToTop", 5, 5, 35, 35, {35, 20}, {20, 5}, {true, false, false, false}},
        ArcCase{"TopToLeft", 5, 5, 35, 35, {20, 5}, {5, 20}, {false, true, false, false}},
        ArcCase{"LeftToBottom", 5, 5, 35, 35, {5, 20}, {20, 35}, {false, false, true, false}},
        ArcCase{"BottomToRight", 5, 5, 35, 35, {20, 35}, {35, 20}, {false, false, false, true}},
        ArcCase{
            "RightToBottomTheLongWay", 5, 5, 35, 35, {35, 20}, {20, 35}, {true, true, true, false}},
        // Radials through points far off the circle, on a flat ellipse.
        ArcCase{
            "FlatEllipseRightToTop", 5, 10, 55, 30, {60, 20}, {30, 0}, {true, false, false, false}},
        ArcCase{"FlatEllipseTopToBottom",
                5,
                10,
                55,
                30,
                {30, 11},
                {30, 47},
                {false, true, true, false}},
        // Points at the centre stand for the direction of +x.
        ArcCase{"FromTheCentre", 5, 5, 35, 35, {20, 20}, {20, 5}, {true, false, false, false}}),
    [](const testing::TestParamInfo<ArcCase>& test) { return std::string(test.param.name); });

TEST(RasterArc, CoincidentRadialsDrawTheWholeEllipse) {
    const std::vector<Point> ellipse = Lit(DrawEllipse(5, 8, 45, 40));
    EXPECT_EQ(Lit(DrawArc(5, 8, 45, 40, {40, 10}, {40, 10})), ellipse);
    EXPECT_EQ(Lit(DrawArc(5, 8, 45, 40, {35, 19}, {45, 14})), ellipse);
    EXPECT_EQ(Lit(DrawArc(5, 8, 45, 40, {25, 24}, {25, 24})), ellipse);  // both at the centre
}

// Start and end radials in every octant, on and between the axes and diagonals:
// the arc holds exactly the ellipse's pixels whose centres lie counter-clockwise
// from the start radial and before the end radial, a pixel on the start radial
// included and one on the end radial not. The directions are checked in floating
// point, away from the radials, and exactly on them.
TEST(RasterArc, StartAndEndRadialsInEveryOctant) {
    // A circle of 42 pixels around the point (22, 22): the diagonals run exactly
    // through pixel centres (and through pixels of this circle), the axes between
    // them.
    constexpr int kLeft = 1, kTop = 1, kRight = 43, kBottom = 43;
    struct Radial {
        int x, y;
    };
    std::vector<Radial> radials;
    for (int k = 0; k < 8; ++k) {
        const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        radials.push_back({22 + 25 * dx[k], 22 - 25 * dy[k]});  // on the axes and diagonals
        const double between = (k + 0.4) * std::numbers::pi / 4;
        radials.push_back({22 + static_cast<int>(std::lround(30 * std::cos(between))),
                           22 - static_cast<int>(std::lround(30 * std::sin(between)))});
    }
    const Image ellipse = DrawEllipse(kLeft, kTop, kRight, kBottom);
    const std::vector<Point> all = Lit(ellipse);
    // Directions y up from the box's centre, in doubled offsets, of a point and of a
    // pixel's centre.
    auto direction = [](int x, int y) {
        return std::pair<long, long>{2L * x - (kLeft + kRight), (kTop + kBottom) - 2L * y};
    };
    auto centre = [](int x, int y) {
        return std::pair<long, long>{2L * x + 1 - (kLeft + kRight), (kTop + kBottom) - 2L * y - 1};
    };
    int onRadials = 0;
    for (const Radial& from : radials) {
        for (const Radial& to : radials) {
            const Image arc = DrawArc(kLeft, kTop, kRight, kBottom, {from.x, from.y}, {to.x, to.y});
            const auto [sx, sy] = direction(from.x, from.y);
            const auto [ex, ey] = direction(to.x, to.y);
            const double start = std::atan2(sy, sx);
            double span = std::atan2(ey, ex) - start;
            while (span <= 1e-12) span += 2 * std::numbers::pi;
            for (const Point& p : all) {
                const auto [px, py] = centre(p.x, p.y);
                const bool lit = arc.At(p.x, p.y) == kWhitePixel;
                const bool onStart = sx * py == sy * px && sx * px + sy * py > 0;
                const bool onEnd = ex * py == ey * px && ex * px + ey * py > 0;
                SCOPED_TRACE(testing::Message()
                             << "from (" << from.x << ", " << from.y << ") to (" << to.x << ", "
                             << to.y << ") at " << p.x << ", " << p.y);
                if (onStart) {
                    ++onRadials;
                    ASSERT_TRUE(lit);
                    continue;
                }
                if (onEnd) {
                    ++onRadials;
                    ASSERT_FALSE(lit);
                    continue;
                }
                double along = std::atan2(py, px) - start;
                while (along < 0) along += 2 * std::numbers::pi;
                while (along >= 2 * std::numbers::pi) along -= 2 * std::numbers::pi;
                ASSERT_EQ(lit, along < span);
            }
            for (const Point& p : Lit(arc)) ASSERT_EQ(ellipse.At(p.x, p.y), kWhitePixel);
        }
    }
    EXPECT_GT(onRadials, 0);
}

// --- Exclusive-or ----------------------------------------------------------------------

struct XorCase {
    const char* name;
    Drawing draw;
};

const XorCase kXorCases[] = {
    {"ClosedPolyline",
     [](Canvas& c) {
         c.MoveTo(3, 3);
         c.LineTo(40, 10);
         c.LineTo(20, 40);
         c.LineTo(3, 3);
     }},
    {"DottedLine",
     [](Canvas& c) {
         c.SetPenStyle(PenStyle::kDot);
         c.MoveTo(60, 2);
         c.LineTo(2, 45);
     }},
    {"DashDotLineFromFarOff",
     [](Canvas& c) {
         c.SetPenStyle(PenStyle::kDashDot);
         c.MoveTo(-3000, 20);
         c.LineTo(70, 30);
     }},
    {"Rectangle",
     [](Canvas& c) {
         ClearBrush(c);
         c.Rectangle(4, 4, 50, 30);
     }},
    {"FilledRectangle",
     [](Canvas& c) {
         BlueBrush(c);
         c.Rectangle(15, 15, 25, 25);
     }},
    {"DottedFilledRectangle",
     [](Canvas& c) {
         BlueBrush(c);
         c.SetPenStyle(PenStyle::kDot);
         c.Rectangle(3, 5, 40, 33);
     }},
    {"RectangleTwoPixelsWide",
     [](Canvas& c) {
         BlueBrush(c);
         c.Rectangle(25, 2, 27, 9);
     }},
    {"RectangleOnePixelHigh",
     [](Canvas& c) {
         c.SetPenStyle(PenStyle::kDashDot);
         c.Rectangle(2, 20, 60, 21);
     }},
    {"RectangleOverTheEdges",
     [](Canvas& c) {
         ClearBrush(c);
         c.Rectangle(-5, 20, 70, 60);
     }},
    {"Ellipse",
     [](Canvas& c) {
         ClearBrush(c);
         c.Ellipse(4, 4, 50, 30);
     }},
    {"FilledEllipse",
     [](Canvas& c) {
         BlueBrush(c);
         c.Ellipse(7, 3, 30, 44);
     }},
    {"TinyEllipses",
     [](Canvas& c) {
         BlueBrush(c);
         c.Ellipse(2, 2, 3, 3);
         c.Ellipse(6, 2, 8, 4);
         c.Ellipse(10, 2, 13, 5);
         c.Ellipse(15, 2, 21, 8);
         c.Ellipse(25, 2, 26, 40);
         c.Ellipse(30, 2, 60, 3);
     }},
    {"Arc", [](Canvas& c) { c.Arc(4, 4, 44, 44, 44, 24, 4, 30); }},
    {"ArcOverTheEdge", [](Canvas& c) { c.Arc(-20, 10, 30, 60, 30, 35, 5, 60); }},
};

class RasterXorTest : public testing::TestWithParam<XorCase> {};

// Each pixel of an operation is changed once, so that exclusive-or on black shows
// exactly what copying shows.
TEST_P(RasterXorTest, OnceOnBlackMatchesCopy) {
    const Image copied = Draw(GetParam().draw);
    ASSERT_FALSE(Lit(copied).empty());
    EXPECT_EQ(Draw(InXor(GetParam().draw)), copied);
}

TEST_P(RasterXorTest, TwiceRestoresEveryPixel) {
    const Image background = Patterned();
    const Drawing once = InXor(GetParam().draw);
    ASSERT_NE(Draw(once, background), background);
    EXPECT_EQ(Draw(
                  [&](Canvas& canvas) {
                      once(canvas);
                      GetParam().draw(canvas);
                  },
                  background),
              background);
}

INSTANTIATE_TEST_SUITE_P(Drawings, RasterXorTest, testing::ValuesIn(kXorCases),
                         [](const testing::TestParamInfo<XorCase>& test) {
                             return std::string(test.param.name);
                         });

// Text: the background box and the glyphs each flip once, so twice restores.
TEST(RasterXor, TextTwiceRestoresEveryPixel) {
    const Image background = Patterned();
    const Drawing text = [](Canvas& c) {
        c.SetPenMode(PenMode::kXor);
        BlueBrush(c);
        c.SetFont("Ms Scans Seris", 8, kWhite);
        c.TextOut(2, 2, "Ray 1");
        c.TextOut(-4, 40, "Ray 1");
    };
    ASSERT_NE(Draw(text, background), background);
    EXPECT_EQ(Draw(
                  [&](Canvas& canvas) {
                      text(canvas);
                      text(canvas);
                  },
                  background),
              background);
}

// --- Text ------------------------------------------------------------------------------

TEST(RasterText, TheHostDrawsTheGlyphsOverTheBrushBox) {
    Image image = Patterned();
    const Image background = image;
    BlockText host(image.Buffer());
    RasterCanvas canvas(image.Buffer(), host);
    canvas.SetFont("DejaVu Sans", 12, PackColor(0, 255, 0));
    EXPECT_EQ(host.font, "DejaVu Sans");
    EXPECT_EQ(host.size, 12);
    EXPECT_EQ(canvas.TextExtent("abc").width, 15);
    BlueBrush(canvas);
    canvas.TextOut(10, 20, "ab");
    ASSERT_EQ(host.drawn.size(), 1u);
    EXPECT_EQ(host.drawn[0].x, 10);
    EXPECT_EQ(host.drawn[0].y, 20);
    EXPECT_EQ(host.drawn[0].text, "ab");
    EXPECT_EQ(host.drawn[0].color, PackColor(0, 255, 0));
    EXPECT_EQ(host.drawn[0].mode, PenMode::kCopy);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool inBox = x >= 10 && x < 20 && y >= 20 && y < 28;
            const bool glyph =
                inBox && y >= 21 && y <= 26 && (x - 10) % 5 >= 1 && (x - 10) % 5 <= 3;
            const std::uint32_t expected = glyph   ? 0xFF00FF00
                                           : inBox ? 0xFF0000FF
                                                   : background.At(x, y);
            ASSERT_EQ(image.At(x, y), expected) << x << ", " << y;
        }
    }

    // Under a clear brush only the glyphs, in the pen mode.
    image = background;
    ClearBrush(canvas);
    canvas.SetPenMode(PenMode::kXor);
    canvas.TextOut(30, 5, "a");
    ASSERT_EQ(host.drawn.size(), 2u);
    EXPECT_EQ(host.drawn[1].mode, PenMode::kXor);
    EXPECT_EQ(image.At(30, 5), background.At(30, 5));
    EXPECT_EQ(image.At(31, 6), background.At(31, 6) ^ 0x0000FF00);
}

// The host is asked to draw only what can show: text whose box and ink lie wholly
// off the image is left out, text whose ink reaches in is drawn.
TEST(RasterText, TextThatCannotShowIsLeftOut) {
    Image image;
    BlockText host(image.Buffer());
    RasterCanvas canvas(image.Buffer(), host);
    BlueBrush(canvas);
    // "ab" is 10 by 8 with ink a pixel round it; a pixel more of slack is allowed.
    for (const Point p : {Point{-12, 5}, Point{kWidth + 2, 5}, Point{5, -10}, Point{5, kHeight + 2},
                          Point{kMin, kMin}, Point{kMax, kMax}, Point{kMin, 5}, Point{5, kMax}}) {
        canvas.TextOut(p.x, p.y, "ab");
    }
    EXPECT_TRUE(host.drawn.empty());
    EXPECT_TRUE(Lit(image).empty());
    canvas.TextOut(-11, 5, "ab");
    canvas.TextOut(5, -9, "ab");
    canvas.TextOut(kWidth + 1, 5, "ab");
    EXPECT_EQ(host.drawn.size(), 3u);
}

// --- Coordinates at the integer limits --------------------------------------------

using canvas_limits::LimitCase;

// Beyond the cases every canvas meets: curves far larger than the image.
const LimitCase kRasterLimitCases[] = {
    {"FilledEllipseAcrossTheRange",
     [](Canvas& c) {
         BlueBrush(c);
         c.Ellipse(kMin, 10, kMax, 20);
     },
     [](Canvas& c) {
         BlueBrush(c);
         c.Ellipse(-100000000, 10, 100000000, 20);
     }},
    // A circle as large as the range, far round the image: only its inside shows.
    {"CurvesRoundTheImage",
     [](Canvas& c) {
         BlueBrush(c);
         c.Ellipse(kMin, kMin, kMax, kMax);
         c.Arc(kMin, kMin, kMax, kMax, kMin, kMin, kMax, kMin);
     },
     [](Canvas& c) {
         BlueBrush(c);
         c.Rectangle(-1, -1, kWidth + 1, kHeight + 1);
     }},
    // The left side of a circle of radius 2^30 whose centre lies a row above the
    // image runs straight down its first column.
    {"SideOfAHugeCircle",
     [](Canvas& c) {
         ClearBrush(c);
         c.Ellipse(0, kMin / 2, kMax, kMax / 2);
     },
     [](Canvas& c) {
         c.MoveTo(0, 0);
         c.LineTo(0, kHeight);
     }},
};

class RasterLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(RasterLimitTest, DrawsWhatShowsAsTheNearbyCall) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(Draw(c.extreme, Patterned()), Draw(c.nearby, Patterned()));
}

INSTANTIATE_TEST_SUITE_P(EveryCanvas, RasterLimitTest,
                         testing::ValuesIn(canvas_limits::kLimitCases),
                         [](const testing::TestParamInfo<LimitCase>& test) {
                             return std::string(test.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(Raster, RasterLimitTest, testing::ValuesIn(kRasterLimitCases),
                         [](const testing::TestParamInfo<LimitCase>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace quarnex
