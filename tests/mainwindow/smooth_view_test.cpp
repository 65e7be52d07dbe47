// SPDX-License-Identifier: GPL-3.0-or-later
// The smooth view against the exact picture: every example, run, drawn again from
// its drawing calls at 1.8, 2.5 and 4 screen pixels per picture pixel, lights the
// lit pixels of the exact picture within one picture pixel in the same colour
// (smoothed over the black paper); bold lines too; so does the browser edition's
// smooth canvas. And the view's commands: zoom
// about a point keeps it under the pointer, and neither zoom nor full screen
// changes the experiment.
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "exporting/work_area_drawing.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_area.h"
#include "model/experiment_file.h"
#include "platform/drawing_list.h"
#include "platform/files.h"
#include "platform/raster/smooth_raster_canvas.h"
#include "platform/tee_canvas.h"
#include "qt/image_canvas.h"

namespace quarnex {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb RgbOf(QRgb p) {
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Whether `smooth` is `exact` laid over black with some coverage of a quarter or
// more: the same colour, dimmed where a stroke covers a pixel only in part, and where
// a stroke of colour `other` runs within a pixel of it, blended with that one as
// antialiasing blends strokes that touch: smooth = a exact + b other, a >= 1/4.
bool SameColour(Rgb exact, Rgb smooth, Rgb other = {0, 0, 0}) {
    const double ee = exact.r * exact.r + exact.g * exact.g + exact.b * exact.b;
    const double oo = other.r * other.r + other.g * other.g + other.b * other.b;
    const double eo = exact.r * other.r + exact.g * other.g + exact.b * other.b;
    const double es = exact.r * smooth.r + exact.g * smooth.g + exact.b * smooth.b;
    const double os = other.r * smooth.r + other.g * smooth.g + other.b * smooth.b;
    // The least-squares a and b, b = 0 without another colour or when it is exact's.
    const double det = ee * oo - eo * eo;
    double a = es / ee, b = 0;
    if (oo > 0 && det > 1e-9 * ee * oo) {
        a = (es * oo - os * eo) / det;
        b = (os * ee - es * eo) / det;
        if (b < 0) a = es / ee, b = 0;
    }
    if (a < 0.25) return false;
    const double dr = smooth.r - a * exact.r - b * other.r,
                 dg = smooth.g - a * exact.g - b * other.g,
                 db = smooth.b - a * exact.b - b * other.b;
    return dr * dr + dg * dg + db * db <= 40.0 * 40.0;
}

struct Drawn {
    QImage exact;
    QImage withoutText;  // the same picture with no text drawn
    std::unique_ptr<DrawingList> calls;
};

// Passes every call on but the texts'.
class WithoutText final : public Canvas {
  public:
    explicit WithoutText(Canvas& to) : to_(to) {}
    void SetPenMode(PenMode mode) override { to_.SetPenMode(mode); }
    void SetPenColor(Color color) override { to_.SetPenColor(color); }
    void SetPenStyle(PenStyle style) override { to_.SetPenStyle(style); }
    void SetBrushStyle(BrushStyle style) override { to_.SetBrushStyle(style); }
    void SetBrushColor(Color color) override { to_.SetBrushColor(color); }
    void SetFont(const std::string& name, int size, Color color) override {
        to_.SetFont(name, size, color);
    }
    void MoveTo(int x, int y) override { to_.MoveTo(x, y); }
    void LineTo(int x, int y) override { to_.LineTo(x, y); }
    void Rectangle(int l, int t, int r, int b) override { to_.Rectangle(l, t, r, b); }
    void Ellipse(int l, int t, int r, int b) override { to_.Ellipse(l, t, r, b); }
    void Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override {
        to_.Arc(l, t, r, b, x1, y1, x2, y2);
    }
    void TextOut(int, int, const std::string&) override {}
    TextSize TextExtent(const std::string& text) override { return to_.TextExtent(text); }

  private:
    Canvas& to_;
};

Drawn DrawExample(const std::string& path) {
    auto state = std::make_unique<WorkAreaState>();
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes).ok) << path;
    EXPECT_TRUE(ParseExperiment(*state, bytes).accepted()) << path;
    Drawn drawn{NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight)),
                NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight)),
                std::make_unique<DrawingList>(kWorkAreaWidth, kWorkAreaHeight)};
    ImageCanvas exact(&drawn.exact);
    TeeCanvas both(exact, *drawn.calls);
    both.SetSecondOn(true);
    LineAngleError ignored;
    DrawWorkArea(*state, both, true, {}, ignored);
    ImageCanvas plain(&drawn.withoutText);
    WithoutText noText(plain);
    DrawWorkArea(*state, noText, true, {}, ignored);
    return drawn;
}

// The lit pixels of the exact picture that the smooth one does not light within a
// picture pixel in their colour, alone or blended with a colour lit beside them.
std::vector<QPoint> Unmatched(const QImage& exact, const QImage& smooth, double scale) {
    std::vector<QPoint> missed;
    for (int y = 0; y < exact.height(); ++y) {
        for (int x = 0; x < exact.width(); ++x) {
            const Rgb want = RgbOf(exact.pixel(x, y));
            if (want.r + want.g + want.b == 0) continue;
            // The other colours lit within a pixel of it in the exact picture.
            std::vector<Rgb> beside{{0, 0, 0}};
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, exact.height() - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, exact.width() - 1); ++nx) {
                    const QRgb c = exact.pixel(nx, ny) & 0xFFFFFF;
                    if (c != 0 && c != (exact.pixel(x, y) & 0xFFFFFF)) beside.push_back(RgbOf(c));
                }
            bool found = false;
            const int x0 = static_cast<int>((x - 1) * scale),
                      x1 = static_cast<int>((x + 2) * scale);
            const int y0 = static_cast<int>((y - 1) * scale),
                      y1 = static_cast<int>((y + 2) * scale);
            for (int sy = std::max(y0, 0); sy < std::min(y1, smooth.height()) && !found; ++sy)
                for (int sx = std::max(x0, 0); sx < std::min(x1, smooth.width()) && !found; ++sx)
                    for (const Rgb& other : beside)
                        if (SameColour(want, RgbOf(smooth.pixel(sx, sy)), other)) {
                            found = true;
                            break;
                        }
            if (!found) missed.push_back({x, y});
        }
    }
    return missed;
}

std::size_t LitPixels(const QImage& image) {
    std::size_t lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) lit += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return lit;
}

// The pixels of `missed` that text drew (where the picture differs from the one
// without text), and the others.
struct Missed {
    std::size_t text = 0, other = 0;
};
Missed Split(const std::vector<QPoint>& missed, const Drawn& drawn) {
    Missed split;
    for (const QPoint& p : missed)
        ++(drawn.exact.pixel(p) != drawn.withoutText.pixel(p) ? split.text : split.other);
    return split;
}

std::size_t TextPixels(const Drawn& drawn) {
    std::size_t text = 0;
    for (int y = 0; y < drawn.exact.height(); ++y)
        for (int x = 0; x < drawn.exact.width(); ++x)
            text += (drawn.exact.pixel(x, y) & 0xFFFFFF) != 0 &&
                    drawn.exact.pixel(x, y) != drawn.withoutText.pixel(x, y);
    return text;
}

// Every stroke, box, ellipse and arc lights the pixels the exact picture lights, in
// their colour, alone or blended with a stroke beside them; only where a later
// stroke, antialiased a little wider, covers an earlier one entirely may a pixel go
// unmatched: at most one in 400, one in a hundred with bold lines, which are wider by
// design. (Before strokes ran half a step back and dashes by the raster's steps, one
// in fifty went unmatched.) Text is drawn from the font's outlines scaled up
// rather than its hinted pixels, a fraction of a pixel off: at most one text pixel in
// twenty (all but the thin minus signs and the edges of digits).
TEST(SmoothView, EveryExampleAtEveryScaleLightsWhatTheExactPictureLights) {
    const QDir examples(QString::fromLocal8Bit(QUARNEX_EXAMPLES_DIR));
    const QStringList files = examples.entryList({"*.qvr"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const Drawn drawn = DrawExample(examples.filePath(name).toStdString());
        const std::size_t lit = LitPixels(drawn.exact), text = TextPixels(drawn);
        for (const double scale : {1.8, 2.5, 4.0}) {
            for (const bool bold : {false, true}) {
                const QImage smooth = WorkArea::SmoothPicture(
                    *drawn.calls, QSize(kWorkAreaWidth, kWorkAreaHeight), scale, bold);
                const Missed missed = Split(Unmatched(drawn.exact, smooth, scale), drawn);
                const std::string what =
                    name.toStdString() + " at " + std::to_string(scale) + (bold ? " bold" : "");
                EXPECT_LE(missed.other, (lit - text) / (bold ? 100 : 400))
                    << what << ": " << missed.other << " of " << lit - text << " pixels";
                EXPECT_LE(missed.text, text / 20)
                    << what << ": " << missed.text << " of " << text << " text pixels";
            }
        }
    }
}

// The browser edition's smooth canvas, from the same drawing calls, lights what the
// exact picture lights as the desktop's smooth view does, outside text (which the
// browser draws: the page's tests look at it), at every scale, bold too.
class NoGlyphs final : public SmoothTextHost {
  public:
    void SetFont(const std::string&, int) override {}
    TextSize Extent(const std::string&) override { return {}; }
    TextCoverage Coverage(const std::string&, double) override { return {}; }
};

TEST(SmoothView, TheBrowsersSmoothCanvasLightsWhatTheExactPictureLights) {
    const QDir examples(QString::fromLocal8Bit(QUARNEX_EXAMPLES_DIR));
    const QStringList files = examples.entryList({"*.qvr"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const Drawn drawn = DrawExample(examples.filePath(name).toStdString());
        const std::size_t lit = LitPixels(drawn.exact), text = TextPixels(drawn);
        for (const double scale : {1.8, 2.5, 4.0}) {
            for (const bool bold : {false, true}) {
                QImage smooth(qCeil(kWorkAreaWidth * scale), qCeil(kWorkAreaHeight * scale),
                              QImage::Format_RGB32);
                smooth.fill(Qt::black);
                NoGlyphs glyphs;
                const SmoothLook look{scale, std::max(1.0, scale) + (bold ? 2 : 0), 0, 0, false};
                SmoothRasterCanvas canvas(
                    {reinterpret_cast<std::uint32_t*>(smooth.bits()), smooth.width(),
                     smooth.height(), smooth.bytesPerLine() / 4},
                    kWorkAreaWidth, kWorkAreaHeight, look, glyphs);
                drawn.calls->DrawOn(canvas);
                const Missed missed = Split(Unmatched(drawn.exact, smooth, scale), drawn);
                EXPECT_LE(missed.other, (lit - text) / (bold ? 100 : 400))
                    << name.toStdString() << " at " << scale << (bold ? " bold" : "") << ": "
                    << missed.other << " of " << lit - text << " pixels";
            }
        }
    }
}

// Drawn in bands of rows side by side, the smooth picture is the one drawn whole,
// pixel for pixel: strokes, fills, text and the bands' borders through all of them.
TEST(SmoothView, BandsDrawnSideBySideGiveThePictureDrawnWhole) {
    const QDir examples(QString::fromLocal8Bit(QUARNEX_EXAMPLES_DIR));
    const QStringList files = examples.entryList({"*.qvr"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const Drawn drawn = DrawExample(examples.filePath(name).toStdString());
        for (const double scale : {1.8, 2.5}) {
            for (const bool bold : {false, true}) {
                const QSize size(kWorkAreaWidth, kWorkAreaHeight);
                const QImage whole = WorkArea::SmoothPicture(*drawn.calls, size, scale, bold, 1);
                for (const int bands : {3, 4}) {
                    EXPECT_TRUE(WorkArea::SmoothPicture(*drawn.calls, size, scale, bold, bands) ==
                                whole)
                        << name.toStdString() << " at " << scale << (bold ? " bold" : "") << " in "
                        << bands << " bands";
                }
            }
        }
    }
}

}  // namespace
}  // namespace quarnex
