// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/image_canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "qt/canvas_qt_text.h"
#include "tests/platform/canvas_limit_cases.h"
#include "tests/platform/image_differences.h"

namespace quarnex {
namespace {

using canvas_limits::Drawing;

// Checks that drawing through ImageCanvas onto a QImage gives exact, predictable pixels for
// shapes, pictures and text. The tests mostly go through Draw, which runs a drawing callback on a
// short-lived canvas and returns the finished image. That image is then compared pixel by pixel
// with a reference: the untouched background, a RasterCanvas on a plain buffer, QPainter's own
// output, or the same picture drawn with other coordinates. Patterned supplies a background on
// which stray or misplaced writes show up.
const QSize kSize(64, 48);
constexpr QRgb kWhiteRgb = 0xFFFFFFFF;
constexpr QRgb kBlackRgb = 0xFF000000;

// Draws on `image` with a white solid pen in copy mode.
QImage Draw(const Drawing& draw, QImage image = NewCanvasImage(kSize)) {
    {
        // The inner scope ends the canvas before the image is returned. `image` is a by-value
        // parameter, so the caller's QImage stays as it was and can serve afterwards as the
        // untouched background.
        ImageCanvas canvas(&image);
        canvas.SetPenColor(kWhite);
        draw(canvas);
    }
    return image;
}

// Pixels that differ from black.
std::vector<QPoint> Lit(const QImage& image) {
    // Collected row by row, so two results can be compared directly as vectors.
    std::vector<QPoint> lit;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kBlackRgb) lit.emplace_back(x, y);
        }
    }
    return lit;
}

// A background where every pixel differs from its neighbours, so that any stray
// change shows.
QImage Patterned() {
    QImage image = NewCanvasImage(kSize);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Both 37 and 59 are odd, so modulo 256 no two of the 64 columns share a red value and
            // no two of the 48 rows share a green one: every pixel is unique. For example, (7, 0)
            // gets red 259 & 0xFF = 3, green 0 and blue 707 & 0xFF = 195.
            image.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 59) & 0xFF, ((x + y) * 101) & 0xFF));
        }
    }
    return image;
}

// Text for a raster canvas on a plain buffer, which these shapes never use.
class NoText final : public TextDrawer {
  public:
    void SetFont(const std::string&, int) override {}
    TextSize Extent(const std::string&) override { return {}; }
    TextInk Ink(const std::string&) override { return {}; }
    void DrawGlyphs(int, int, const std::string&, Color, PenMode) override {}
};

// Everything but text is the rasteriser's, pixel for pixel, in the image's own
// layout.
TEST(ImageCanvas, ShapesAreTheRasterisersPixels) {
    const Drawing shapes = [](Canvas& c) {
        c.SetPenColor(PackColor(255, 128, 0));
        c.MoveTo(3, 40);
        c.LineTo(60, 2);
        c.SetPenStyle(PenStyle::kDashDot);
        c.LineTo(10, 10);
        c.SetPenStyle(PenStyle::kSolid);
        c.SetBrushColor(PackColor(0, 0, 200));
        c.Rectangle(20, 20, 45, 40);
        // From here on the result depends on the pixels already there, so both canvases must start
        // from the same background.
        c.SetPenMode(PenMode::kXor);
        c.SetBrushStyle(BrushStyle::kClear);
        c.Ellipse(5, 5, 50, 30);
        // The coordinates pass the left edge (-10) and the 48 rows (60), so clipping is compared
        // as well.
        c.Arc(-10, 10, 40, 60, 40, 30, -10, 30);
    };
    const QImage background = Patterned();
    const QImage drawn = Draw(shapes, background);
    // Rows are packed without padding: pixel (3, 2) is element 2 * 64 + 3 = 131. The same formula
    // fills the buffer and reads it back.
    std::vector<std::uint32_t> pixels(kSize.width() * kSize.height());
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x)
            pixels[y * kSize.width() + x] = background.pixel(x, y);
    }
    NoText text;
    RasterCanvas raster(PixelBuffer{pixels.data(), kSize.width(), kSize.height(), kSize.width()},
                        text);
    // Repeats the pen Draw sets before its callback, so both canvases receive the same sequence of
    // calls.
    raster.SetPenColor(kWhite);
    shapes(raster);
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x) {
            ASSERT_EQ(drawn.pixel(x, y), pixels[y * kSize.width() + x]) << x << ", " << y;
        }
    }
}

// The canvas writes into the image's own pixels: copies taken while it draws are
// deep and keep what they showed.
TEST(ImageCanvas, CopiesTakenWhileItDrawsKeepTheirPixels) {
    QImage image = NewCanvasImage(kSize);
    ImageCanvas canvas(&image);
    canvas.SetPenColor(kWhite);
    canvas.MoveTo(0, 10);
    canvas.LineTo(30, 10);
    // Taken between the two lines: row 10 is already drawn and must be in the copy, row 20 comes
    // later and must not be.
    const QImage copy = image;
    canvas.MoveTo(0, 20);
    canvas.LineTo(30, 20);
    // Read while the canvas is still alive, so this also shows that the second line went into
    // `image` itself and not into the pixels the copy holds.
    EXPECT_EQ(image.pixel(5, 20), kWhiteRgb);
    EXPECT_EQ(copy.pixel(5, 20), kBlackRgb);
    EXPECT_EQ(copy.pixel(5, 10), kWhiteRgb);
}

TEST(ImageCanvas, ImagesOfOtherFormatsAreConverted) {
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        ImageCanvas canvas(&image);
        canvas.SetPenColor(PackColor(10, 20, 30));
        canvas.MoveTo(1, 1);
        canvas.LineTo(5, 1);
    }
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(3, 1), qRgb(10, 20, 30));
    // The end point of a line is not drawn: from (1, 1) to (5, 1) the pen covers x = 1 to 4, and 5
    // keeps the black fill.
    EXPECT_EQ(image.pixel(5, 1), kBlackRgb);
}

TEST(ImageCanvas, PicturesAreCopiedWhateverThePenMode) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    const QImage image = Draw(
        [&](Canvas& c) {
            c.SetPenMode(PenMode::kXor);
            // The cast relies on Draw always passing an ImageCanvas to its callback.
            static_cast<ImageCanvas&>(c).DrawPicture(10, 5, picture);
        },
        Patterned());
    const QImage background = Patterned();
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x) {
            // The 4 by 3 picture covers x = 10 to 13 and y = 5 to 7. Had the pen mode applied, red
            // at (10, 5) would be 114 ^ 200 = 186 instead of 200.
            const bool inside = QRect(10, 5, 4, 3).contains(x, y);
            ASSERT_EQ(image.pixel(x, y), inside ? qRgb(200, 100, 50) : background.pixel(x, y));
        }
    }
}

// --- Text ----------------------------------------------------------------------

// Counts the pixels of `image` inside and outside `box` that differ from `background`.
struct Changes {
    int inside = 0;
    int outside = 0;
};

// Both images need the same size. A pixel painted in the colour it already had counts as
// unchanged.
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

TEST(ImageCanvasText, SolidBrushPaintsTheExtentClearBrushOnlyTheGlyphs) {
    const QImage background = Patterned();
    const std::string text = "Abc 12";
    TextSize extent;
    const QImage opaque = Draw(
        [&](Canvas& canvas) {
            canvas.SetFont("Ms Scans Seris", 8, kWhite);
            canvas.SetBrushStyle(BrushStyle::kSolid);
            canvas.SetBrushColor(PackColor(0, 0, 255));
            // Measured after SetFont, as the extent belongs to the selected font, and stored
            // through the reference capture so that the box can be built once Draw has returned.
            extent = canvas.TextExtent(text);
            canvas.TextOut(5, 7, text);
        },
        background);
    ASSERT_GT(extent.width, 0);
    ASSERT_GT(extent.height, 0);
    const QRect box(5, 7, extent.width, extent.height);
    int glyph = 0;
    // QRect's bottom() and right() are the last row and column inside the box, hence <= in both
    // loops.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = opaque.pixel(x, y);
            // Only the pure brush and text colours are allowed, so a blended, antialiased edge
            // would fail here.
            ASSERT_TRUE(pixel == qRgb(0, 0, 255) || pixel == kWhiteRgb) << x << ", " << y;
            glyph += pixel == kWhiteRgb;
        }
    }
    // Guards against an empty text passing as a plain blue box.
    EXPECT_GT(glyph, 10);
    EXPECT_EQ(ChangesAgainst(opaque, background, box).outside, 0);

    const QImage transparent = Draw(
        [&](Canvas& canvas) {
            canvas.SetFont("Ms Scans Seris", 8, kWhite);
            canvas.SetBrushStyle(BrushStyle::kClear);
            canvas.SetBrushColor(PackColor(0, 0, 255));
            canvas.TextOut(5, 7, text);
        },
        background);
    const Changes changes = ChangesAgainst(transparent, background, box);
    // Counting changes finds every glyph pixel because the background holds no white: red would
    // first reach 255 at x = 83, beyond the 64 columns.
    EXPECT_EQ(changes.inside, glyph);
    EXPECT_EQ(changes.outside, 0);
}

TEST(ImageCanvasText, PointSizesAreScreenPointsNegativeSizesPixels) {
    QImage image = NewCanvasImage(kSize);
    ImageCanvas canvas(&image);
    const auto extentAt = [&](int size) {
        canvas.SetFont("Ms Scans Seris", size, kWhite);
        return canvas.TextExtent("Lens");
    };
    // 12 points at 96 dots per inch are 16 pixels.
    const TextSize twelvePoints = extentAt(12);
    const TextSize sixteenPixels = extentAt(-16);
    EXPECT_EQ(twelvePoints.width, sixteenPixels.width);
    EXPECT_EQ(twelvePoints.height, sixteenPixels.height);
    // At 96 dots per inch 8 points are about 10.7 pixels, so both measures must fall below those
    // of the 16-pixel font.
    const TextSize eightPoints = extentAt(8);
    EXPECT_LT(eightPoints.height, twelvePoints.height);
    EXPECT_LT(eightPoints.width, twelvePoints.width);
    EXPECT_GT(extentAt(0).height, 0);
}

TEST(ImageCanvasText, ChineseFontNameAndTextFindCjkGlyphs) {
    const std::string songTi = Utf8ToLocal("宋体");
    const auto render = [&](const char* utf8) {
        TextSize extent;
        const QImage image = Draw([&](Canvas& canvas) {
            canvas.SetFont(songTi, 12, kWhite);
            canvas.SetBrushStyle(BrushStyle::kClear);
            extent = canvas.TextExtent(Utf8ToLocal(utf8));
            canvas.TextOut(2, 2, Utf8ToLocal(utf8));
        });
        // EXPECT, not ASSERT: the bare return in ASSERT does not compile in a lambda that returns
        // an image.
        EXPECT_GT(extent.width, extent.height) << utf8;  // two square glyphs
        return image;
    };
    const QImage light = render("光线");
    const QImage lens = render("透镜");
    EXPECT_GT(Lit(light).size(), 20u);
    EXPECT_GT(Lit(lens).size(), 20u);
    // Missing glyphs would all be the same box.
    EXPECT_NE(Lit(light), Lit(lens));
}

// Qt's glyphs in exclusive-or mode flip their pixels, over the flipped background
// box: a second drawing restores the picture.
TEST(ImageCanvasText, ExclusiveOrTwiceRestoresEveryPixel) {
    const QImage background = Patterned();
    const Drawing text = [](Canvas& c) {
        c.SetPenMode(PenMode::kXor);
        c.SetBrushStyle(BrushStyle::kSolid);
        c.SetBrushColor(PackColor(0, 0, 255));
        c.SetFont("Ms Scans Seris", 8, kWhite);
        c.TextOut(2, 2, "Ray 1");
        c.SetBrushStyle(BrushStyle::kClear);
        c.TextOut(20, 30, "Ray 2");
    };
    const QImage once = Draw(text, background);
    // Without this check, a canvas that drew nothing at all would pass the comparison below.
    ASSERT_NE(once, background);
    // Both rounds run on one canvas. The first leaves a clear brush behind, but `text` sets the
    // solid one again at its start, so the second repeats the same pixels. A red of 39 flipped
    // with 255 becomes 216, and flipped again 39.
    EXPECT_EQ(Draw(
                  [&](Canvas& c) {
                      text(c);
                      text(c);
                  },
                  background),
              background);
}

// Qt draws each text once and the canvas keeps its pixels: they are exactly those
// Qt draws itself, anywhere, also partly off the image, in both pen modes (where
// two glyphs share a pixel, as the underscores do, exclusive-or flips it back),
// drawn again and again, and for a font too large to keep.
TEST(ImageCanvasText, GlyphsAreTheOnesQtDraws) {
    struct Font {
        const char* name;
        int size;
    };
    const Font fonts[] = {{"Ms Scans Seris", 8},
                          {"\xCB\xCE\xCC\xE5", 12},
                          {"DejaVu Sans", -13},
                          {"DejaVu Serif", 20},
                          {"DejaVu Sans", -3000}};
    const char* texts[] = {"-350", "a__b /\\/\\", "\xCD\xB9\xCD\xB8\xBE\xB5 f", "Wg|"};
    // (5, 7) comes twice, so a text also lands on itself: copying repeats it, exclusive-or takes
    // it away again. The last place is far off the image for the small fonts, but puts the picture
    // inside the text area of the 3000-pixel one.
    const QPoint places[] = {{5, 7}, {-6, 20}, {40, -5}, {50, 40}, {5, 7}, {-900, -1700}};
    for (const Font& font : fonts) {
        for (const char* text : texts) {
            for (const PenMode mode : {PenMode::kCopy, PenMode::kXor}) {
                SCOPED_TRACE(testing::Message() << font.name << " " << font.size << " \"" << text
                                                << "\" mode " << static_cast<int>(mode));
                const QImage drawn = Draw(
                    [&](Canvas& c) {
                        c.SetPenMode(mode);
                        // drawText below paints glyphs without a background, so the canvas must
                        // leave its own out too.
                        c.SetBrushStyle(BrushStyle::kClear);
                        c.SetFont(font.name, font.size, PackColor(40, 200, 90));
                        for (const QPoint& p : places) c.TextOut(p.x(), p.y(), text);
                    },
                    Patterned());
                QImage byQt = Patterned();
                {
                    // The painter has to end before `byQt` is compared, hence the scope.
                    QPainter painter(&byQt);
                    painter.setRenderHint(QPainter::TextAntialiasing, false);
                    painter.setFont(CanvasFont(font.name, font.size));
                    painter.setCompositionMode(mode == PenMode::kXor
                                                   ? QPainter::RasterOp_SourceXorDestination
                                                   : QPainter::CompositionMode_SourceOver);
                    painter.setPen(QColor(40, 200, 90));
                    for (const QPoint& p : places) {
                        // TextOut takes the top of the text, while drawText takes the baseline, so
                        // the ascent is added: with an ascent of 11, y = 7 becomes 18.
                        painter.drawText(QPointF(p.x(), p.y() + painter.fontMetrics().ascent()),
                                         CanvasString(text));
                    }
                }
                EXPECT_EQ(PixelsThatDiffer(drawn, byQt), std::vector<QPoint>{});
            }
        }
    }
}

// --- Coordinates at the integer limits -------------------------------------------

class ImageCanvasLimitTest : public testing::TestWithParam<canvas_limits::LimitCase> {};

TEST_P(ImageCanvasLimitTest, DrawsWhatShowsAsTheNearbyCall) {
    const canvas_limits::LimitCase& c = GetParam();
    // Each call gets its own fresh pattern, so the two pictures can differ only through their
    // coordinates.
    const QImage extreme = Draw(c.extreme, Patterned());
    EXPECT_EQ(PixelsThatDiffer(extreme, Draw(c.nearby, Patterned())), std::vector<QPoint>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCanvasLimitTest, testing::ValuesIn(canvas_limits::kLimitCases),
                         [](const testing::TestParamInfo<canvas_limits::LimitCase>& test) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores.
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace quarnex
