// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a script of editing actions on the desktop's core (the work-area session
// as the desktop window drives it) and writes the experiment's file as Save writes
// it, so that the page's tests can hold the page's file against it.
//   replay_editing SCRIPT OUT.qvr
// One action a line:
//   tool KIND [keep]       arm a creation tool (0: the pointer tool)
//   press BUTTON X Y TURN [FREE]  the pointer (BUTTON as MouseButton, TURN 1 with
//                          Ctrl, FREE 1 with Shift)
//   move X Y
//   release X Y
//   undo | redo | copy | paste | delete | escape | new
//   nudge DX DY
//   snap ON                snapping to the grid on (1) or off
//   properties             the properties command; then lines "box N TEXT",
//                          "color C", "pace P", "memo TEXT" (\n for line breaks)
//                          and "ok" or "cancel"
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "editing/work_area_session.h"
#include "engine/run_tables.h"
#include "model/experiment_file.h"
#include "platform/recording_canvas.h"

namespace {

using namespace quarnex;

class ReplayHost final : public SessionHost {
  public:
    bool SlowRunOn() override { return false; }
    void RefreshImage() override {}
    std::int64_t NowMs() override { return 0; }
    void StartPaceTimer(int) override {}
    void StopPaceTimer() override {}
    bool LiveModeOn() const override { return false; }
    void ShowPanel(int, const std::string&) override {}
    void PictureChanged() override {}
    void ShowMessage(const std::string&) override {}
};

std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The rest of the line after the word just read, without its first space.
std::string Rest(std::istringstream& line) {
    std::string rest;
    std::getline(line, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    return rest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: replay_editing SCRIPT OUT.qvr\n");
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    auto state = std::make_unique<WorkAreaState>();
    auto tables = std::make_unique<RunTables>();
    RecordingCanvas canvas;
    WorkAreaLatches latches;
    ReplayHost host;
    WorkAreaSession session(*state, *tables, canvas, latches, host);
    session.ShowFirstTime();
    session.ReDraw();

    PropertyEdit shown;
    PropertyEdit edited;
    std::string text;
    while (std::getline(script, text)) {
        std::istringstream line(text);
        std::string word;
        if (!(line >> word)) continue;
        if (word == "tool") {
            int kind = 0;
            std::string keep;
            line >> kind >> keep;
            if (keep == "keep") {
                session.KeepToolArmed(kind);
            } else {
                session.ChooseTool(kind);
            }
        } else if (word == "press") {
            int button = 0, x = 0, y = 0, turn = 0, free = 0;
            line >> button >> x >> y >> turn >> free;
            session.Press(static_cast<MouseButton>(button), x, y, turn != 0, free != 0);
        } else if (word == "move" || word == "release" || word == "nudge") {
            int a = 0, b = 0;
            line >> a >> b;
            if (word == "move") session.Move(a, b);
            if (word == "release") session.Release(a, b);
            if (word == "nudge") session.Nudge(a, b);
        } else if (word == "snap") {
            int on = 0;
            line >> on;
            session.SetSnapToGrid(on != 0);
        } else if (word == "undo") {
            session.Undo();
        } else if (word == "redo") {
            session.Redo();
        } else if (word == "copy") {
            session.Copy();
        } else if (word == "paste") {
            session.Paste();
        } else if (word == "delete") {
            session.Delete();
        } else if (word == "escape") {
            session.Escape();
            session.DropTool();
        } else if (word == "new") {
            session.StartNew();
        } else if (word == "properties") {
            shown = session.BeginProperties();
            edited = shown;
        } else if (word == "box") {
            int n = 0;
            line >> n;
            auto& edits = edited.dialog == PropertyDialog::kExperiment ? edited.experiment.edits
                                                                       : edited.element.edits;
            edits[static_cast<std::size_t>(n)] = Rest(line);
        } else if (word == "color") {
            line >> edited.element.color;
        } else if (word == "pace") {
            line >> edited.experiment.slowSteps;
        } else if (word == "memo") {
            edited.experiment.memo = Unescaped(Rest(line));
        } else if (word == "ok" || word == "cancel") {
            const bool ok = word == "ok" && !CheckProperties(edited);
            session.EndProperties(shown, ok ? &edited : nullptr);
        } else {
            std::fprintf(stderr, "unknown action: %s\n", text.c_str());
            return 1;
        }
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << FormatExperiment(*state);
    return out ? 0 : 1;
}
