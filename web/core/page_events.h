// SPDX-License-Identifier: GPL-3.0-or-later
// The events the page posts to its core, by code and by the name the page's script
// uses (the build writes the names and codes into the page, see web/core_constants.h).
#pragma once

#include <string>

namespace quarnex::web {

// What the page asks for; a, b, c and d as the kind says.
enum class EventKind : int {
    kPress = 1,    // a button (MouseButton), b x, c y, d: 1 turns (Ctrl held), 2 keeps off
                   // the grid (Shift held), 3 both
    kMove = 2,     // a x, b y
    kRelease = 3,  // a button, b x, c y
    kRun = 4,
    kStop = 5,
    kPause = 6,  // a: 1 down, 0 up
    kModes = 7,  // a: slow run on, b: live mode on
    kOpen = 8,   // the file `name` with `bytes`; a: why it was not read (OpenRefusal)
    // The editor's.
    kDoubleClick = 9,
    kTool = 10,    // a: the kind (0 the pointer tool), b: 1 keeps it armed
    kEscape = 11,  // stops a run, else cancels the creation and drops a kept tool
    kNudge = 12,   // a dx, b dy
    kUndo = 13,
    kRedo = 14,
    kCopy = 15,
    kPaste = 16,
    kDelete = 17,
    kNew = 18,
    kAngles = 19,  // a: 1 runs label their hits with angles
    // A press by touch: as kPress, d the touch's reach in pixels (TouchTarget); the
    // moves and the release that follow keep the shift it took.
    kTouchPress = 20,
    // A second finger turns what the first holds: a press with Ctrl at (a, b), the
    // first finger's place, shifted as a touch press there would be (c the reach).
    kTouchTurn = 21,
    kGrid = 22,  // a: 1 the grid is shown, b: 1 presses snap to it
};

// Why the page could not read a file it opens.
enum class OpenRefusal : int {
    kNone = 0,      // read: the bytes are the file's
    kTooLarge = 1,  // beyond the read limit
    kNotAFile = 2,  // the browser gives no bytes for it (a folder)
};
struct OpenRefusalName {
    const char* name;
    OpenRefusal refusal;
};
inline constexpr OpenRefusalName kOpenRefusals[] = {
    {"none", OpenRefusal::kNone},
    {"tooLarge", OpenRefusal::kTooLarge},
    {"notAFile", OpenRefusal::kNotAFile},
};

struct EventName {
    const char* name;
    EventKind kind;
};
// The events the page's script posts by name; a file comes through qx_post_open.
inline constexpr EventName kPostedEvents[] = {
    {"press", EventKind::kPress},
    {"move", EventKind::kMove},
    {"release", EventKind::kRelease},
    {"run", EventKind::kRun},
    {"stop", EventKind::kStop},
    {"pause", EventKind::kPause},
    {"modes", EventKind::kModes},
    {"doubleClick", EventKind::kDoubleClick},
    {"tool", EventKind::kTool},
    {"escape", EventKind::kEscape},
    {"nudge", EventKind::kNudge},
    {"undo", EventKind::kUndo},
    {"redo", EventKind::kRedo},
    {"copy", EventKind::kCopy},
    {"paste", EventKind::kPaste},
    {"delete", EventKind::kDelete},
    {"new", EventKind::kNew},
    {"angles", EventKind::kAngles},
    {"touchPress", EventKind::kTouchPress},
    {"touchTurn", EventKind::kTouchTurn},
    {"grid", EventKind::kGrid},
};

struct Event {
    EventKind kind;
    int a = 0, b = 0, c = 0, d = 0;
    std::string name, bytes;
};

}  // namespace quarnex::web
