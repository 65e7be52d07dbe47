// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module: the player's work area, run and pointer rules compiled to
// WebAssembly. The page's script (page/core_bridge.js) posts its events and asks
// for them to be handled; everything else comes back through Module.quarnexPage.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editing/dialog_experiment.h"
#include "editing/property_edit.h"
#include "editing/work_area_latches.h"
#include "editing/work_area_session.h"
#include "engine/user_frame.h"
#include "exporting/page_writer.h"
#include "exporting/work_area_drawing.h"
#include "model/experiment_file.h"
#include "platform/drawing_list.h"
#include "platform/raster/raster_canvas.h"
#include "platform/raster/smooth_raster_canvas.h"
#include "platform/tee_canvas.h"
#include "platform/text_codec.h"
#include "render/paper_canvas.h"
#include "web/core/browser_host.h"
#include "web/core/browser_smooth_text.h"
#include "web/core/browser_text_drawer.h"
#include "web/core/handed_texts.h"
#include "web/core/rgba_picture.h"
#include "web/core/svg_document.h"

namespace quarnex::web {
namespace {

// Everything the page's work area holds, for the life of the page.
struct PageCore {
    PageCore()
        : words(static_cast<std::size_t>(kWorkAreaWidth) * kWorkAreaHeight, 0xFF000000u),
          pixels{words.data(), kWorkAreaWidth, kWorkAreaHeight, kWorkAreaWidth},
          text(pixels),
          canvas(pixels, text),
          session(state, tables, tee, latches, host) {
        host.Attach(&session, &state, &latches);
    }

    WorkAreaState state;
    RunTables tables;
    std::vector<std::uint32_t> words;
    PixelBuffer pixels;
    BrowserTextDrawer text;
    RasterCanvas canvas;
    // The calls the picture was drawn with, kept while the page shows it smoothed.
    DrawingList drawing{kWorkAreaWidth, kWorkAreaHeight};
    TeeCanvas tee{canvas, drawing};
    WorkAreaLatches latches;
    BrowserHost host;
    WorkAreaSession session;
    std::vector<std::uint8_t> rgba;
    // The editor's: the dialog open and its fields as shown and as edited, whether
    // it asks for a new note's text, the refusal of its last check, the file text
    // last saved or opened, and the bytes last handed out.
    PropertyEdit shown;
    PropertyEdit edited;
    bool newNote = false;
    CheckFailure refusal;
    std::string savedText;
    std::string handed;
    // The smooth picture as qx_smooth_picture hands it out, and its text.
    std::vector<std::uint32_t> smoothPixels;
    BrowserSmoothText smoothText;
};

PageCore* core = nullptr;

// Whether the work area shows more than the repainted scene: the light of a run.
bool LightShown() {
    std::vector<std::uint32_t> words(core->words.size(), 0xFF000000u);
    PixelBuffer pixels{words.data(), kWorkAreaWidth, kWorkAreaHeight, kWorkAreaWidth};
    RasterCanvas canvas(pixels, core->text);
    auto scene = std::make_unique<WorkAreaState>(core->state);
    LineAngleError ignored;
    DrawWorkArea(*scene, canvas, false, {}, ignored);
    return words != core->words;
}

}  // namespace
}  // namespace quarnex::web

using quarnex::web::core;
using quarnex::web::Event;
using quarnex::web::EventKind;
using quarnex::web::LightShown;

extern "C" {

// The player's first showing: a black work area with the axes, scale 1, pace 100.
EMSCRIPTEN_KEEPALIVE void qx_start() {
    core = new quarnex::web::PageCore;
    core->session.ShowFirstTime();
    core->session.ReDraw();
}

// Queues an event of the pointer, the tool bar or the keyboard (see EventKind).
EMSCRIPTEN_KEEPALIVE void qx_post(int kind, int a, int b, int c, int d) {
    core->host.Post(Event{static_cast<EventKind>(kind), a, b, c, d, {}, {}});
}

// Queues opening the file `name` (UTF-8) with its `length` bytes; the caller
// keeps both. A file the page could not read comes without its bytes, and
// `refusal` (OpenRefusal) says why.
EMSCRIPTEN_KEEPALIVE void qx_post_open(const char* name, const char* bytes, int length,
                                       int refusal) {
    core->host.Post(Event{EventKind::kOpen, refusal, 0, 0, 0, name,
                          std::string(bytes, static_cast<std::size_t>(length))});
}

// Handles the queued events and shows the picture.
EMSCRIPTEN_KEEPALIVE void qx_handle_events() {
    core->host.HandleEvents();
    core->host.ShowPictureIfChanged();
}

// The pace timer the core started has run out: the slow run goes on.
EMSCRIPTEN_KEEPALIVE void qx_continue_run() {
    core->host.PaceTimerRanOut();
}

// The core's texts as written from now on, until the page hands a table again.
EMSCRIPTEN_KEEPALIVE void qx_clear_texts() {
    quarnex::web::ClearHandedTexts();
}

// One text of the page's language's table (each UTF-8): the core shows
// `translation` where it would show `source` in `context`.
EMSCRIPTEN_KEEPALIVE void qx_add_text(const char* context, const char* source,
                                      const char* translation) {
    quarnex::web::AddHandedText(context, source, translation);
}

// What the editor's tool box, buttons and menus show: the armed tool, the tool kept
// armed, the selection's and the clipboard's kinds, and whether there is a step to
// undo and to redo.
EMSCRIPTEN_KEEPALIVE int qx_armed_tool() {
    return core->state.armedTool;
}
EMSCRIPTEN_KEEPALIVE int qx_kept_tool() {
    return core->session.KeptTool();
}
EMSCRIPTEN_KEEPALIVE int qx_selected_kind() {
    return core->state.selKind;
}
EMSCRIPTEN_KEEPALIVE int qx_clipboard_kind() {
    return core->state.clipKind;
}
EMSCRIPTEN_KEEPALIVE int qx_can_undo() {
    return core->session.CanUndo();
}
EMSCRIPTEN_KEEPALIVE int qx_can_redo() {
    return core->session.CanRedo();
}
EMSCRIPTEN_KEEPALIVE int qx_run_in_progress() {
    return core->session.RunInProgress();
}

// The experiment's file as Save writes it (GB18030, CR LF); its length by
// qx_handed_length. Valid until the next call that hands bytes out.
EMSCRIPTEN_KEEPALIVE const char* qx_file_bytes() {
    core->handed = quarnex::FormatExperiment(core->state);
    return core->handed.data();
}
EMSCRIPTEN_KEEPALIVE int qx_handed_length() {
    return static_cast<int>(core->handed.size());
}
// The experiment as it is now counts as saved (after Save, Open, New and the start).
EMSCRIPTEN_KEEPALIVE void qx_keep_as_saved() {
    core->savedText = quarnex::FormatExperiment(core->state);
}
// Whether the experiment differs from the one last saved, opened or started: the
// save question's rule.
EMSCRIPTEN_KEEPALIVE int qx_modified() {
    return quarnex::FormatExperiment(core->state) != core->savedText;
}
// The work area as an SVG document, as the editor's export writes it: the scene,
// and the light where the work area shows it, with angle labels when `angles`;
// on white paper when `onPaper`. Its length by qx_handed_length.
EMSCRIPTEN_KEEPALIVE const char* qx_svg_picture(int angles, int onPaper) {
    quarnex::RunOptions options;
    options.angleLabels = angles != 0;
    const bool run = LightShown();
    auto scene = std::make_unique<quarnex::WorkAreaState>(core->state);
    quarnex::web::SvgDocument svg(quarnex::kWorkAreaWidth, quarnex::kWorkAreaHeight,
                                  quarnex::LocalToUtf8(core->state.fileName), core->text);
    quarnex::PaperCanvas paper(svg);
    quarnex::LineAngleError ignored;
    quarnex::DrawWorkArea(*scene, onPaper ? static_cast<quarnex::Canvas&>(paper) : svg, run,
                          options, ignored);
    core->handed = svg.Text();
    return core->handed.data();
}

// The work area's picture as RGBA bytes on white paper (OnPaper), for the PNG
// export.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qx_paper_picture() {
    std::vector<std::uint32_t> paper(core->words.size());
    std::transform(core->words.begin(), core->words.end(), paper.begin(), [](std::uint32_t w) {
        // 0xFFRRGGBB as the canvas's Color 0xBBGGRR, and back.
        const quarnex::Color c = ((w >> 16) & 0xFF) | (w & 0xFF00) | ((w & 0xFF) << 16);
        const quarnex::Color p = quarnex::OnPaper(c);
        return 0xFF000000u | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    });
    const quarnex::PixelBuffer pixels{paper.data(), quarnex::kWorkAreaWidth,
                                      quarnex::kWorkAreaHeight, quarnex::kWorkAreaWidth};
    return quarnex::web::RgbaOf(pixels, core->rgba);
}

// The experiment's description as the experiment's dialog shows it (UTF-8, '\n'
// between lines), for the printed page.
EMSCRIPTEN_KEEPALIVE const char* qx_description() {
    core->handed = quarnex::Fill(core->state).memo;
    return core->handed.c_str();
}

// The pupils' page of the experiment: `pageTemplate` (`length` bytes, the page's own
// template) with the experiment's file in it, as `qvrtool page` writes it; null
// when the template has no empty experiment element.
EMSCRIPTEN_KEEPALIVE const char* qx_pupils_page(const char* pageTemplate, int length) {
    const auto page = quarnex::PageWithExperiment(
        std::string_view(pageTemplate, static_cast<std::size_t>(length)),
        quarnex::FormatExperiment(core->state));
    if (!page) return nullptr;
    core->handed = *page;
    return core->handed.data();
}

// The properties command: fills the dialog of the selection (or of the experiment)
// and answers which (PropertyDialog); its fields are read with qx_field_* and
// changed with qx_edit_*. `newNote` is 1 when it asks for the text of the note just
// placed.
EMSCRIPTEN_KEEPALIVE int qx_properties_begin(int newNote) {
    core->shown = core->session.BeginProperties();
    core->edited = core->shown;
    core->newNote = newNote != 0;
    core->host.ShowPictureIfChanged();
    return static_cast<int>(core->shown.dialog);
}
// The kind of the element shown (0 for the experiment).
EMSCRIPTEN_KEEPALIVE int qx_field_kind() {
    return core->shown.kind;
}
// Box n's text (UTF-8) as shown.
EMSCRIPTEN_KEEPALIVE const char* qx_field_text(int n) {
    const quarnex::PropertyEdit& e = core->shown;
    const auto& edits =
        e.dialog == quarnex::PropertyDialog::kExperiment ? e.experiment.edits : e.element.edits;
    return edits[static_cast<std::size_t>(n)].c_str();
}
EMSCRIPTEN_KEEPALIVE int qx_field_color() {
    return static_cast<int>(core->shown.element.color);
}
EMSCRIPTEN_KEEPALIVE const char* qx_field_font_name() {
    return core->shown.element.fontName.c_str();
}
EMSCRIPTEN_KEEPALIVE int qx_field_font_size() {
    return core->shown.element.fontSize;
}
EMSCRIPTEN_KEEPALIVE int qx_field_pace() {
    return core->shown.experiment.slowSteps;
}
EMSCRIPTEN_KEEPALIVE const char* qx_field_memo() {
    return core->shown.experiment.memo.c_str();
}
EMSCRIPTEN_KEEPALIVE void qx_edit_text(int n, const char* text) {
    quarnex::PropertyEdit& e = core->edited;
    auto& edits =
        e.dialog == quarnex::PropertyDialog::kExperiment ? e.experiment.edits : e.element.edits;
    edits[static_cast<std::size_t>(n)] = text;
}
EMSCRIPTEN_KEEPALIVE void qx_edit_color(int color) {
    core->edited.element.color = static_cast<quarnex::Color>(color);
}
EMSCRIPTEN_KEEPALIVE void qx_edit_font(const char* name, int size) {
    core->edited.element.fontName = name;
    core->edited.element.fontSize = size;
}
EMSCRIPTEN_KEEPALIVE void qx_edit_pace(int pace) {
    core->edited.experiment.slowSteps = pace;
}
EMSCRIPTEN_KEEPALIVE void qx_edit_memo(const char* memo) {
    core->edited.experiment.memo = memo;
}
// The OK check on the fields as edited: 0 when they pass, else the box refused,
// with the message and what the box accepts in qx_refusal_message and
// qx_refusal_accepts.
EMSCRIPTEN_KEEPALIVE int qx_properties_check() {
    const quarnex::CheckResult failure = quarnex::CheckProperties(core->edited);
    if (!failure) return 0;
    core->refusal = *failure;
    return failure->edit;
}
EMSCRIPTEN_KEEPALIVE const char* qx_refusal_message() {
    return core->refusal.message.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* qx_refusal_accepts() {
    return core->refusal.accepts.c_str();
}
// The dialog closes, with OK on fields that passed the check (1) or cancelled (0):
// a confirmed edit is written back; a new note without its text leaves again.
// Answers whether the experiment changed.
EMSCRIPTEN_KEEPALIVE int qx_properties_end(int confirmed) {
    quarnex::WorkAreaSession& session = core->session;
    const bool stored = session.EndProperties(core->shown, confirmed ? &core->edited : nullptr);
    if (core->newNote) {
        if (!confirmed) session.DropNewNote();
        session.ChangeCompleted();
        core->newNote = false;
    }
    core->host.ShowPictureIfChanged();
    return stored;
}

// The page shows the work area smoothed (1) from now on, drawn again from its
// drawing calls, or the picture's pixels (0). Turned on, the scene is painted
// again (and run in live mode) so that the calls hold all of it.
EMSCRIPTEN_KEEPALIVE void qx_set_smooth(int on) {
    const bool was = core->tee.SecondOn();
    core->tee.SetSecondOn(on != 0);
    if (on && !was) {
        core->drawing.Clear();
        core->session.StopWaitingRun();
        core->session.ReDraw();
        core->session.RunIfLive();
    }
    core->host.ShowPictureIfChanged();
}

// The smooth picture, RGBA bytes `width` by `height` device pixels: the drawing
// calls drawn again at `scale` device pixels a picture pixel (bold: strokes two
// device pixels wider), the device pixel (left, top) from the picture's top-left
// corner first; what lies off the picture is left clear.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qx_smooth_picture(int width, int height, double scale,
                                                           int bold, double left, double top) {
    constexpr double kBoldExtra = 2;
    std::vector<std::uint32_t>& pixels = core->smoothPixels;
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    const quarnex::SmoothLook look{scale, std::max(1.0, scale) + (bold ? kBoldExtra : 0), left, top,
                                   true};
    quarnex::SmoothRasterCanvas canvas({pixels.data(), width, height, width},
                                       quarnex::kWorkAreaWidth, quarnex::kWorkAreaHeight, look,
                                       core->smoothText);
    core->drawing.DrawOn(canvas);
    return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

// The work area's picture as RGBA bytes, kWorkAreaWidth by kWorkAreaHeight.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qx_picture() {
    return quarnex::web::RgbaOf(core->pixels, core->rgba);
}

// The picture `width` by `height` screen pixels, each showing the picture pixel
// under it (ScaledRgbaOf).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qx_scaled_picture(int width, int height) {
    return quarnex::web::ScaledRgbaOf(core->pixels, width, height, core->rgba);
}

}  // extern "C"
