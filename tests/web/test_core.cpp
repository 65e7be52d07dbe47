// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly as the page's module is, for the tests in Node:
// the trace that qvrtool trace prints, the picture that qvrtool render draws, and
// where that picture holds text, whose pixels are the host's own.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/run.h"
#include "exporting/refusal.h"
#include "exporting/trace_report.h"
#include "model/experiment_file.h"
#include "platform/raster/raster_canvas.h"
#include "render/redraw.h"
#include "web/core/browser_text_drawer.h"
#include "web/core/rgba_picture.h"

namespace quarnex::web {
namespace {

// The raster canvas, noting a box round every text it draws that holds the text's
// pixels on any host: at least one em a character wide and 1.6 em high, with a
// margin of 3 pixels.
class TextBoxCanvas final : public Canvas {
  public:
    explicit TextBoxCanvas(RasterCanvas& canvas) : canvas_(canvas) {}

    void SetPenMode(PenMode mode) override { canvas_.SetPenMode(mode); }
    void SetPenColor(Color color) override { canvas_.SetPenColor(color); }
    void SetPenStyle(PenStyle style) override { canvas_.SetPenStyle(style); }
    void SetBrushStyle(BrushStyle style) override { canvas_.SetBrushStyle(style); }
    void SetBrushColor(Color color) override { canvas_.SetBrushColor(color); }
    void SetFont(const std::string& name, int pointSize, Color color) override {
        canvas_.SetFont(name, pointSize, color);
        em_ = pointSize > 0   ? std::ceil(pointSize * 96.0 / 72)
              : pointSize < 0 ? -static_cast<double>(pointSize)
                              : 16;
    }
    void MoveTo(int x, int y) override { canvas_.MoveTo(x, y); }
    void LineTo(int x, int y) override { canvas_.LineTo(x, y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        canvas_.Rectangle(left, top, right, bottom);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        canvas_.Ellipse(left, top, right, bottom);
    }
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override {
        canvas_.Arc(left, top, right, bottom, x1, y1, x2, y2);
    }
    void TextOut(int x, int y, const std::string& text) override {
        canvas_.TextOut(x, y, text);
        const TextSize extent = canvas_.TextExtent(text);
        const std::int64_t width = std::max<std::int64_t>(
            extent.width, static_cast<std::int64_t>(std::ceil(em_ * CharacterCount(text))));
        const std::int64_t height =
            std::max<std::int64_t>(extent.height, static_cast<std::int64_t>(std::ceil(1.6 * em_)));
        boxes_ += boxes_.size() > 1 ? "," : "";
        std::ostringstream box;
        box << '[' << x - kMargin << ',' << y - kMargin << ',' << x + width + kMargin << ','
            << y + height + kMargin << ']';
        boxes_ += box.str();
    }
    TextSize TextExtent(const std::string& text) override { return canvas_.TextExtent(text); }

    // [[left, top, right, bottom], ...] of every text drawn so far.
    std::string Boxes() const { return boxes_ + "]"; }

  private:
    // Characters of the text: GB18030 spends two or four bytes on each that is not ASCII.
    static double CharacterCount(const std::string& text) {
        double count = 0;
        for (unsigned char c : text) count += c < 0x80 ? 1 : 0.5;
        return count;
    }

    static constexpr std::int64_t kMargin = 3;
    RasterCanvas& canvas_;
    double em_ = 16;
    std::string boxes_ = "[";
};

std::string reply;
std::vector<std::uint8_t> rgba;

std::string Refusal(const LoadOutcome& outcome) {
    std::ostringstream text;
    PrintRefusal(outcome, text);
    return text.str();
}

}  // namespace
}  // namespace quarnex::web

using namespace quarnex;
using namespace quarnex::web;

extern "C" {

// What qvrtool trace prints for a file of these bytes: on standard output after
// "0\n" when the file is accepted (with "error\n" and the end when the engine
// reported one), on standard error after "1\n" when it is refused.
EMSCRIPTEN_KEEPALIVE const char* qx_test_trace(const char* bytes, int length) {
    auto state = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome =
        ParseExperiment(*state, std::string_view(bytes, static_cast<std::size_t>(length)));
    if (!outcome.accepted()) {
        reply = "1\n" + Refusal(outcome);
        return reply.c_str();
    }
    auto tables = std::make_unique<RunTables>();
    LineAngleError error;
    reply = "0\n" + TraceAsJson(*state, *tables, error) + '\n';
    if (error.Take()) reply += "error\n";
    return reply.c_str();
}

// What qvrtool render draws for a file of these bytes, after the run unless `run`
// is 0: RGBA bytes of the work area, and in reply the boxes of its texts; null
// when the file is refused.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qx_test_render(const char* bytes, int length, int run) {
    auto state = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome =
        ParseExperiment(*state, std::string_view(bytes, static_cast<std::size_t>(length)));
    if (!outcome.accepted()) return nullptr;
    std::vector<std::uint32_t> words(static_cast<std::size_t>(kWorkAreaWidth) * kWorkAreaHeight,
                                     0xFF000000u);
    const PixelBuffer pixels{words.data(), kWorkAreaWidth, kWorkAreaHeight, kWorkAreaWidth};
    BrowserTextDrawer text(pixels);
    RasterCanvas raster(pixels, text);
    TextBoxCanvas canvas(raster);
    LineAngleError error;  // qvrtool render's "error" goes to standard error, not in the picture
    ReDraw(*state, canvas, error);
    if (run) {
        auto tables = std::make_unique<RunTables>();
        RunExperiment(*state, *tables, canvas, error);
    }
    reply = canvas.Boxes();
    return RgbaOf(pixels, rgba);
}

// The text boxes of the last picture, as JSON.
EMSCRIPTEN_KEEPALIVE const char* qx_test_text_boxes() {
    return reply.c_str();
}

}  // extern "C"
