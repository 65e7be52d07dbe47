// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_codec.h"
#include "qt/image_canvas.h"
#include "qt/painter_canvas.h"
#include "tests/platform/canvas_limit_cases.h"
#include "tests/platform/image_differences.h"

namespace quarnex {
namespace {

using canvas_limits::Drawing;

// Draws through SvgCanvas into a QSvgGenerator that writes to memory, then checks the SVG in two
// ways. The limit cases are rendered back into an image and compared pixel by pixel with the image
// of a nearby call. The shapes test reads the XML as a flat list of elements and compares their
// attributes. Both let the canvas go out of scope before they read the buffer, because
// QSvgGenerator finishes its document only when painting on it ends.
const QSize kSize(64, 48);

// --- Coordinates at the integer limits -------------------------------------------

class SvgCanvasLimitTest : public testing::TestWithParam<canvas_limits::LimitCase> {};

// The SVG as Qt's own renderer shows it in an image of the canvas's size.
QImage RenderedSvg(const Drawing& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        PrepareSvgGenerator(generator, kSize);
        generator.setOutputDevice(&buffer);
        // Declared after the generator, so it is destroyed first, while the device it draws on
        // still exists.
        SvgCanvas canvas(&generator);
        canvas.SetPenColor(kWhite);
        draw(canvas);
    }
    QSvgRenderer renderer(buffer.data());
    // An EXPECT, since GoogleTest's ASSERT macros return without a value and so cannot stand in a
    // function that returns an image.
    EXPECT_TRUE(renderer.isValid());
    QImage image = NewCanvasImage(kSize);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

TEST_P(SvgCanvasLimitTest, ShowsWhatTheNearbyCallShows) {
    const canvas_limits::LimitCase& c = GetParam();
    const QImage extreme = RenderedSvg(c.extreme);
    // Comparing with an empty list, not just testing for one, makes a failure print the points
    // that differ.
    EXPECT_EQ(PixelsThatDiffer(extreme, RenderedSvg(c.nearby)), std::vector<QPoint>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, SvgCanvasLimitTest, testing::ValuesIn(canvas_limits::kLimitCases),
                         [](const testing::TestParamInfo<canvas_limits::LimitCase>& test) {
                             // GoogleTest takes only letters, digits and underscores here, and
                             // each name once in the suite, so names of new limit cases must keep
                             // to that.
                             return std::string(test.param.name);
                         });

// --- SVG -----------------------------------------------------------------------

struct SvgElement {
    std::string name;
    QXmlStreamAttributes attributes;
    // The stroke dash array of the element or of the innermost group that sets one.
    std::string dashes;
    // Filled only for elements named "text"; empty for others.
    std::string text;

    // A missing attribute gives an empty string. Blanks at the ends are dropped and inner runs
    // become one, so "10,20 110,70 " compares equal to "10,20 110,70".
    std::string Attribute(const char* attribute) const {
        return attributes.value(QLatin1String(attribute)).toString().simplified().toStdString();
    }
};

std::vector<SvgElement> ParseSvg(const QByteArray& svg) {
    std::vector<SvgElement> elements;
    // A stack with one entry for each open group. The empty entry at the bottom stands for no
    // group, so back() is valid outside groups too.
    std::vector<std::string> dashes{std::string()};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            std::string own =
                xml.attributes().value(QLatin1String("stroke-dasharray")).toString().toStdString();
            if (own.empty()) own = dashes.back();
            if (xml.name() == QLatin1String("g")) {
                dashes.push_back(own);
                // Groups only pass their dashes on; they are not listed as elements themselves.
                continue;
            }
            SvgElement element{xml.name().toString().toStdString(), xml.attributes(), own, {}};
            // This reads on past the element's end tag, so the name and attributes have to be
            // copied first.
            if (element.name == "text") element.text = xml.readElementText().toStdString();
            elements.push_back(element);
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            dashes.pop_back();
        }
    }
    // atEnd() is also true after an error, so without this check a broken document would pass for
    // a short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

// The index counts only elements of this name, from 0. The pointer leads into the vector and holds
// only while that is unchanged; it is null when there are too few.
const SvgElement* Find(const std::vector<SvgElement>& elements, const std::string& name,
                       int index = 0) {
    for (const SvgElement& element : elements) {
        if (element.name == name && index-- == 0) return &element;
    }
    return nullptr;
}

// The first and the last point of an SVG path.
std::pair<QPointF, QPointF> PathEnds(const std::string& d) {
    const QStringList numbers =
        QString::fromStdString(d).split(QRegularExpression("[^0-9.eE+-]+"), Qt::SkipEmptyParts);
    // Two points need four numbers; with fewer, both ends come back as (0, 0).
    if (numbers.size() < 4) return {};
    const auto at = [&](qsizetype i) { return numbers[i].toDouble(); };
    const qsizetype n = numbers.size();
    return {QPointF(at(0), at(1)), QPointF(at(n - 2), at(n - 1))};
}

TEST(SvgCanvas, WritesShapesDashesAndText) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    PrepareSvgGenerator(generator, QSize(800, 600));
    generator.setOutputDevice(&buffer);
    {
        SvgCanvas canvas(&generator);
        canvas.SetPenMode(PenMode::kXor);  // SVG draws in copy mode
        canvas.SetPenColor(PackColor(255, 0, 0));
        canvas.SetPenStyle(PenStyle::kDashDot);
        canvas.MoveTo(10, 20);
        canvas.LineTo(110, 70);
        canvas.SetPenStyle(PenStyle::kDot);
        // Starts at (110, 70), where the LineTo before it left the pen.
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
    EXPECT_EQ(dashDot->dashes, "9,6,3,6");
    EXPECT_EQ(dotted->Attribute("points"), "110,70 210,70");
    EXPECT_EQ(dotted->dashes, "3,3");

    // Boxes lose their right and bottom edges, as on the raster.
    const SvgElement* rect = Find(elements, "rect");
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->Attribute("x"), "300");
    EXPECT_EQ(rect->Attribute("y"), "100");
    EXPECT_EQ(rect->Attribute("width"), "99");
    EXPECT_EQ(rect->Attribute("height"), "49");
    // Also shows that the solid pen ended the dots of the line before: neither the rectangle nor a
    // group around it sets dashes.
    EXPECT_EQ(rect->dashes, "");

    const SvgElement* ellipse = Find(elements, "ellipse");
    ASSERT_TRUE(ellipse);
    // The box from 300 to 361 loses one pixel and spans 300 to 360: centre 330, radius 30. Down
    // the page, 200 to 240 gives radius 20.
    EXPECT_EQ(ellipse->Attribute("cx"), "330");
    EXPECT_EQ(ellipse->Attribute("rx"), "30");
    EXPECT_EQ(ellipse->Attribute("ry"), "20");

    // From the right radial counter-clockwise to the top one: a quarter of the
    // circle of radius 49.5 around (549.5, 149.5).
    const SvgElement* arc = Find(elements, "path");
    ASSERT_TRUE(arc);
    const auto [from, to] = PathEnds(arc->Attribute("d"));
    EXPECT_NEAR(from.x(), 599, 1e-3);
    EXPECT_NEAR(from.y(), 149.5, 1e-3);
    EXPECT_NEAR(to.x(), 549.5, 1e-3);
    EXPECT_NEAR(to.y(), 100, 1e-3);

    const SvgElement* text = Find(elements, "text");
    ASSERT_TRUE(text);
    // The canvas was given the text in the local encoding; the SVG must hold the same characters.
    EXPECT_EQ(text->text, "凸透镜");
    EXPECT_EQ(text->Attribute("fill"), "#ffffff");
}

}  // namespace
}  // namespace quarnex
