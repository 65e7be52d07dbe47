// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/browser_host.h"

#include <emscripten.h>

#include <utility>

#include "platform/files.h"

namespace quarnex::web {
namespace {

// A run at pace 0 waits for nothing, but still hands the browser its turn this
// often, so that the page stays alive and a click on stop comes through.
constexpr std::int64_t kMostMsWithoutTurn = 10;

// The JavaScript inside EM_JS is no C++ for clang-format.
// clang-format off
// The page's script: Module.quarnexPage (see page/core_bridge.js).
EM_JS(void, qx_show_panel, (int panel, const char* text),
      { Module.quarnexPage.showPanel(panel, UTF8ToString(text)); });
EM_JS(void, qx_show_message, (const char* text, const char* detail),
      { Module.quarnexPage.showMessage(UTF8ToString(text), UTF8ToString(detail)); });
EM_JS(void, qx_opened, (int accepted), { Module.quarnexPage.opened(accepted !== 0); });
EM_JS(void, qx_show_picture, (), { Module.quarnexPage.showPicture(); });
// Resolves at the deadline (never when negative) or as soon as the page posts an
// event; with 0, as soon as the browser has had its turn.
EM_ASYNC_JS(void, qx_take_turn, (int maxWaitMs), { await Module.quarnexPage.takeTurn(maxWaitMs); });

// clang-format on

}  // namespace

void BrowserHost::HandleEvents() {
    while (!queue_.empty()) {
        // Out of the queue first: handling it may wait, and handle later events there.
        const Event event = std::move(queue_.front());
        queue_.pop_front();
        Handle(event);
    }
}

void BrowserHost::Handle(const Event& event) {
    switch (event.kind) {
        case EventKind::kPress:
            session_->Press(static_cast<MouseButton>(event.a), event.b, event.c);
            break;
        case EventKind::kMove: session_->Move(event.a, event.b); break;
        case EventKind::kRelease: session_->Release(event.b, event.c); break;
        case EventKind::kRun: session_->Run(); break;
        case EventKind::kStop: session_->Stop(); break;
        case EventKind::kPause: session_->SetPaused(event.a != 0); break;
        case EventKind::kModes:
            slowRun_ = event.a != 0;
            liveMode_ = event.b != 0;
            break;
        case EventKind::kOpen: {
            const LoadOutcome outcome = session_->Open([&event](WorkAreaState& read) {
                if (event.a != 0) return UnreadableFile(read, event.name, kFileTooLarge);
                return ParseExperiment(read, event.bytes);
            });
            if (!outcome.accepted()) {
                qx_show_message(outcome.message.c_str(), outcome.detail.c_str());
            }
            qx_opened(outcome.accepted());
            break;
        }
    }
}

std::int64_t BrowserHost::NowMs() {
    return static_cast<std::int64_t>(emscripten_get_now());
}

void BrowserHost::ProcessEvents(int maxWaitMs) {
    if (queue_.empty() && (maxWaitMs != 0 || NowMs() - lastTurnMs_ >= kMostMsWithoutTurn)) {
        ShowPictureIfChanged();
        qx_take_turn(maxWaitMs);
        lastTurnMs_ = NowMs();
    }
    HandleEvents();
}

void BrowserHost::ShowPanel(int panel, const std::string& text) {
    qx_show_panel(panel, text.c_str());
}

void BrowserHost::ShowMessage(const std::string& text) {
    qx_show_message(text.c_str(), "");
}

void BrowserHost::ShowPictureIfChanged() {
    if (!pictureChanged_) return;
    pictureChanged_ = false;
    qx_show_picture();
}

}  // namespace quarnex::web
