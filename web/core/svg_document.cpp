// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/svg_document.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/angles.h"
#include "numeric/portable_math.h"
#include "platform/raster/box.h"
#include "platform/text_codec.h"

namespace quarnex::web {
namespace {

// How far outside the picture a straight box edge is kept: farther edges cannot
// show, and renderers handle numbers near the picture best.
constexpr std::int64_t kEdgeMargin = 16;
// The font rules of the canvases: points on a screen of 96 dots an inch, a
// negative size in pixels, none the default font's 12 pixels, at most 8192.
constexpr int kDefaultFontPixels = 12;
constexpr int kMostFontPixels = 8192;

std::string ColourOf(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(c & 0xFF),
                  static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
    return text;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::string Number(std::int64_t v) {
    return std::to_string(v);
}

// `text` (UTF-8) as XML character data or an attribute's value.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // XML 1.0 takes no control characters but tab, line feed and return.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                    out += c;
        }
    }
    return out;
}

// Whether nothing of the box's pixels comes within a pixel of the picture.
bool Misses(const Box& box, int width, int height) {
    return box.right < 0 || box.left > width + 1 || box.bottom < 0 || box.top > height + 1;
}

// The box with each edge farther than kEdgeMargin outside the picture moved in to
// that distance; what moves lies outside the picture.
Box HeldNear(const Box& box, int width, int height) {
    return Box(std::max<std::int64_t>(box.left, -kEdgeMargin),
               std::max<std::int64_t>(box.top, -kEdgeMargin),
               std::min<std::int64_t>(box.right, width + kEdgeMargin),
               std::min<std::int64_t>(box.bottom, height + kEdgeMargin));
}

// Counter-clockwise angle in radians, y up, of the radial from (cx, cy) to (x, y).
double RadialAngle(double cx, double cy, double x, double y) {
    return math::Atan2(cy - y, x - cx);
}

}  // namespace

SvgDocument::SvgDocument(int width, int height, const std::string& title, TextDrawer& text)
    : width_(width), height_(height), text_(text) {
    SetFont("", 0, 0);
    body_ += "<title>" + Escaped(title) + "</title>\n";
}

std::string SvgDocument::Text() {
    EndLines();
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    // Strokes on the pixel centres, where the raster puts them.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\">\n<g transform=\"translate(0.5 0.5)\" shape-rendering=\"crispEdges\">\n" + body_ +
           "</g>\n</svg>\n";
}

void SvgDocument::SetPenColor(Color color) {
    penColor_ = color;
}

void SvgDocument::SetPenStyle(PenStyle style) {
    penStyle_ = style;
}

std::string SvgDocument::Stroke() const {
    std::string stroke = " stroke=\"" + ColourOf(penColor_) + "\"";
    switch (penStyle_) {
        case PenStyle::kDot: stroke += " stroke-dasharray=\"3 3\""; break;
        case PenStyle::kDashDot: stroke += " stroke-dasharray=\"9 6 3 6\""; break;
        case PenStyle::kSolid: break;
    }
    return stroke;
}

std::string SvgDocument::Fill() const {
    return brushStyle_ == BrushStyle::kSolid ? " fill=\"" + ColourOf(brushColor_) + "\""
                                             : " fill=\"none\"";
}

void SvgDocument::EndLines() {
    if (points_.empty()) return;
    body_ += "<polyline fill=\"none\"" + linesStroke_ + " points=\"" + points_ + "\"/>\n";
    points_.clear();
}

void SvgDocument::MoveTo(int x, int y) {
    if (x != penX_ || y != penY_) EndLines();
    penX_ = x;
    penY_ = y;
}

void SvgDocument::LineTo(int x, int y) {
    if (x == penX_ && y == penY_) return;
    const std::string stroke = Stroke();
    if (!points_.empty() && stroke != linesStroke_) EndLines();
    if (points_.empty()) {
        linesStroke_ = stroke;
        points_ = Number(penX_) + "," + Number(penY_);
    }
    points_ += " " + Number(std::int64_t{x}) + "," + Number(std::int64_t{y});
    penX_ = x;
    penY_ = y;
}

// The outline covers the box's right and bottom edges too, so it is a pixel
// smaller than the box; a fill covers the box's pixels.
void SvgDocument::Rectangle(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, width_, height_)) return;
    EndLines();
    const Box near = HeldNear(box, width_, height_);
    body_ += "<rect x=\"" + Number(near.left) + "\" y=\"" + Number(near.top) + "\" width=\"" +
             Number(near.right - near.left - 1) + "\" height=\"" +
             Number(near.bottom - near.top - 1) + "\"" + Fill() + Stroke() + "/>\n";
}

// Curves keep their whole box: moving an edge of it would move the part that shows.
void SvgDocument::Ellipse(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, width_, height_)) return;
    EndLines();
    const double rx = static_cast<double>(box.right - box.left - 1) / 2;
    const double ry = static_cast<double>(box.bottom - box.top - 1) / 2;
    body_ += "<ellipse cx=\"" + Number(static_cast<double>(box.left) + rx) + "\" cy=\"" +
             Number(static_cast<double>(box.top) + ry) + "\" rx=\"" + Number(rx) + "\" ry=\"" +
             Number(ry) + "\"" + Fill() + Stroke() + "/>\n";
}

void SvgDocument::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, width_, height_)) return;
    EndLines();
    const double rx = static_cast<double>(box.right - box.left - 1) / 2;
    const double ry = static_cast<double>(box.bottom - box.top - 1) / 2;
    const double cx = static_cast<double>(box.left) + rx, cy = static_cast<double>(box.top) + ry;
    // From the radial through (x1, y1) counter-clockwise to the one through (x2, y2),
    // on the ellipse: the point on a radial of angle a has the parametric angle t
    // with tan t = tan a * rx / ry.
    const double start = RadialAngle(cx, cy, x1, y1);
    double span = RadialAngle(cx, cy, x2, y2) - start;
    if (span <= 0) span += 2 * kPi;
    auto point = [&](double radial) {
        const double t = math::Atan2(math::Sin(radial) * rx, math::Cos(radial) * ry);
        return std::pair{cx + rx * math::Cos(t), cy - ry * math::Sin(t)};
    };
    const auto [sx, sy] = point(start);
    std::string d = "M" + Number(sx) + "," + Number(sy);
    // A whole ellipse is two halves: one arc cannot end where it starts.
    const int halves = span >= 2 * kPi ? 2 : 1;
    for (int i = 1; i <= halves; ++i) {
        const auto [ex, ey] = point(start + span * i / halves);
        const bool large = span / halves > kPi;
        d += " A" + Number(rx) + "," + Number(ry) + " 0 " + (large ? "1" : "0") + " 0 " +
             Number(ex) + "," + Number(ey);
    }
    body_ += "<path fill=\"none\"" + Stroke() + " d=\"" + d + "\"/>\n";
}

void SvgDocument::SetFont(const std::string& name, int pointSize, Color color) {
    text_.SetFont(name, pointSize);
    const std::string unicode = LocalToUtf8(name);
    fontFamily_ = unicode.empty() ? "sans-serif" : "'" + unicode + "', sans-serif";
    std::int64_t pixels = kDefaultFontPixels;
    if (pointSize > 0) pixels = std::int64_t{pointSize} * 96 / 72;
    if (pointSize < 0) pixels = -std::int64_t{pointSize};
    fontPixels_ = static_cast<int>(std::min<std::int64_t>(pixels, kMostFontPixels));
    fontColor_ = color;
}

void SvgDocument::TextOut(int x, int y, const std::string& text) {
    const TextSize size = text_.Extent(text);
    const Box box(x, y, std::int64_t{x} + std::max(size.width, 1), std::int64_t{y} + size.height);
    if (Misses(box, width_, height_)) return;
    EndLines();
    if (brushStyle_ == BrushStyle::kSolid && !box.IsEmpty()) {
        const Box near = HeldNear(box, width_, height_);
        body_ += "<rect x=\"" + Number(near.left) + "\" y=\"" + Number(near.top) + "\" width=\"" +
                 Number(near.right - near.left) + "\" height=\"" + Number(near.bottom - near.top) +
                 "\" transform=\"translate(-0.5 -0.5)\"" + Fill() + "/>\n";
    }
    body_ += "<text x=\"" + Number(std::int64_t{x}) + "\" y=\"" + Number(std::int64_t{y}) +
             "\" dominant-baseline=\"text-before-edge\" font-family=\"" + Escaped(fontFamily_) +
             "\" font-size=\"" + std::to_string(fontPixels_) + "px\" fill=\"" +
             ColourOf(fontColor_) + "\" transform=\"translate(-0.5 -0.5)\">" +
             Escaped(LocalToUtf8(text)) + "</text>\n";
}

TextSize SvgDocument::TextExtent(const std::string& text) {
    return text_.Extent(text);
}

}  // namespace quarnex::web
