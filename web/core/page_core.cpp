// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module: the player's work area, run and pointer rules compiled to
// WebAssembly. The page's script (page/core_bridge.js) posts its events and asks
// for them to be handled; everything else comes back through Module.quarnexPage.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editing/work_area_latches.h"
#include "editing/work_area_session.h"
#include "engine/user_frame.h"
#include "platform/raster/raster_canvas.h"
#include "web/core/browser_host.h"
#include "web/core/browser_text_drawer.h"
#include "web/core/handed_texts.h"
#include "web/core/rgba_picture.h"

namespace quarnex::web {
namespace {

// Everything the page's work area holds, for the life of the page.
struct PageCore {
    PageCore()
        : words(static_cast<std::size_t>(kWorkAreaWidth) * kWorkAreaHeight, 0xFF000000u),
          pixels{words.data(), kWorkAreaWidth, kWorkAreaHeight, kWorkAreaWidth},
          text(pixels),
          canvas(pixels, text),
          session(state, tables, canvas, latches, host) {
        host.Attach(&session);
    }

    WorkAreaState state;
    RunTables tables;
    std::vector<std::uint32_t> words;
    PixelBuffer pixels;
    BrowserTextDrawer text;
    RasterCanvas canvas;
    WorkAreaLatches latches;
    BrowserHost host;
    WorkAreaSession session;
    std::vector<std::uint8_t> rgba;
};

PageCore* core = nullptr;

}  // namespace
}  // namespace quarnex::web

using quarnex::web::core;
using quarnex::web::Event;
using quarnex::web::EventKind;

extern "C" {

// The player's first showing: a black work area with the axes, scale 1, pace 100.
EMSCRIPTEN_KEEPALIVE void qx_start() {
    core = new quarnex::web::PageCore;
    core->session.ShowFirstTime();
    core->session.ReDraw();
}

// Queues an event of the pointer or the tool bar (see EventKind).
EMSCRIPTEN_KEEPALIVE void qx_post(int kind, int a, int b, int c) {
    core->host.Post(Event{static_cast<EventKind>(kind), a, b, c, {}, {}});
}

// Queues opening the file `name` (UTF-8) with its `length` bytes; the caller
// keeps both. A file the page could not read comes without its bytes, and
// `refusal` (OpenRefusal) says why.
EMSCRIPTEN_KEEPALIVE void qx_post_open(const char* name, const char* bytes, int length,
                                       int refusal) {
    core->host.Post(Event{EventKind::kOpen, refusal, 0, 0, name,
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

// The work area's picture as RGBA bytes, kWorkAreaWidth by kWorkAreaHeight.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qx_picture() {
    return quarnex::web::RgbaOf(core->pixels, core->rgba);
}

}  // extern "C"
