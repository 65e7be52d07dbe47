// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the generated scenes of the trace identity tests as experiment files, for
// the tests that compare the browser edition's core with qvrtool. Each file is the
// scene as the editor would save it, with one plain line and one note added, whose
// places and colours follow from the scene's number, so that every element kind is
// drawn. Scenes that a file cannot hold (NaN, infinities) are written all the same:
// both readers must refuse them alike.
//   write_identity_scenes FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/experiment_file.h"
#include "trace_identity_scenes.h"

namespace {

using quarnex::WorkAreaState;

// GB18030 bytes: "注释" in "宋体".
constexpr char kNoteText[] = "\xd7\xa2\xca\xcd 42";
constexpr char kNoteFont[] = "\xcb\xce\xcc\xe5";

void AddLineAndNote(WorkAreaState& state, int k) {
    if (state.plainLines.count < quarnex::kTableCapacity) {
        quarnex::PlainLine& l = state.plainLines.item[state.plainLines.count++];
        l.x1 = static_cast<float>(37 * k % 800), l.y1 = static_cast<float>(53 * k % 600);
        l.x2 = l.x1 + 120, l.y2 = l.y1 + static_cast<float>(k % 90) - 45;
        l.red = 255, l.green = (k * 40) % 256, l.blue = 0;
    }
    if (state.notes.count < quarnex::kTableCapacity) {
        quarnex::Note& t = state.notes.item[state.notes.count++];
        t.x1 = static_cast<float>(71 * k % 760), t.y1 = static_cast<float>(29 * k % 580);
        t.label = kNoteText;
        t.fontName = kNoteFont;
        t.fontSize = 9 + k % 12;
        t.red = 255, t.green = 255, t.blue = (k * 90) % 256;
    }
}

// "kind/3-plane-mirror" -> "003-kind-3-plane-mirror.qvr"
std::string FileName(int k, const std::string& scene) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", k);
    std::string name = number;
    for (char c : scene) name += (c == '/' || c == ' ') ? '-' : c;
    return name + ".qvr";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_identity_scenes FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    using namespace quarnex::trace_identity;
    for (int k = 0; k < GeneratedSceneCount(); ++k) {
        IdentityScene scene = GeneratedScene(k);
        AddLineAndNote(*scene.state, k);
        std::ofstream(folder / FileName(k, scene.name), std::ios::binary)
            << quarnex::FormatExperiment(*scene.state);
    }
    return 0;
}
