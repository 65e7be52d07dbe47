// SPDX-License-Identifier: GPL-3.0-or-later
// Experiments built the way a user builds them, from a seed: creation gestures,
// drags, copies and pastes, deletions, the origin tool and every property dialog,
// with entries at the edges of what the dialogs accept (±3.4E38, the smallest
// floats, whole numbers at their limits, line breaks and NUL in texts) and entries
// they refuse. The same seed always gives the same experiment.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "editing/clipboard.h"
#include "editing/dialog_elements.h"
#include "editing/dialog_experiment.h"
#include "editing/dialog_values.h"
#include "editing/element_access.h"
#include "editing/mouse.h"
#include "engine/geometry_records.h"
#include "engine/user_frame.h"
#include "model/work_area_state.h"
#include "platform/null_canvas.h"
#include "platform/numbers.h"
#include "render/handles.h"
#include "render/pixels.h"

namespace quarnex::random_experiments {

// The stored float fields of a record, in no particular order; the mirror's focal
// length is not stored.
inline std::vector<float> StoredFloats(const LightRay& r) {
    return {r.x1, r.y1, r.x2, r.y2, r.nFactor};
}
inline std::vector<float> StoredFloats(const RectangularGlass& r) {
    return {r.x1, r.y1, r.x2, r.y2, r.n};
}
inline std::vector<float> StoredFloats(const Prism& r) {
    return {r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.n};
}
inline std::vector<float> StoredFloats(const Lens& r) {
    return {r.x1, r.y1, r.x2, r.y2, r.f};
}
inline std::vector<float> StoredFloats(const SphericalMirror& r) {
    return {r.cx, r.cy, r.r, r.fromAngle, r.toAngle, r.xs, r.ys, r.xe, r.ye};
}
inline std::vector<float> StoredFloats(const PlaneMirror& r) {
    return {r.x1, r.y1, r.x2, r.y2};
}
inline std::vector<float> StoredFloats(const Note& r) {
    return {r.x1, r.y1, r.x2, r.y2};
}
inline std::vector<float> StoredFloats(const PointSource& r) {
    return {r.x1, r.y1, r.x2, r.y2, r.fromAngle, r.toAngle, r.nFactor};
}
inline std::vector<float> StoredFloats(const ParallelBeam& r) {
    return {r.x1, r.y1, r.x2, r.y2, r.nFactor};
}
inline std::vector<float> StoredFloats(const SemicircularGlass& r) {
    return {r.cx, r.cy, r.r, r.facing, r.n};
}
inline std::vector<float> StoredFloats(const RoundGlass& r) {
    return {r.cx, r.cy, r.r, r.n};
}
inline std::vector<float> StoredFloats(const Screen& r) {
    return {r.x1, r.y1, r.x2, r.y2};
}

template <class R>
bool AllFinite(const R& r) {
    for (float v : StoredFloats(r))
        if (!std::isfinite(v)) return false;
    return true;
}

inline std::uint32_t Bits(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The OK check of the dialog that edits records of R's kind.
inline CheckFunction CheckOf(const LightRay&) {
    return CheckLightRay;
}
inline CheckFunction CheckOf(const RectangularGlass&) {
    return CheckRectangularGlass;
}
inline CheckFunction CheckOf(const Prism&) {
    return CheckPrism;
}
inline CheckFunction CheckOf(const Lens&) {
    return CheckLens;
}
inline CheckFunction CheckOf(const SphericalMirror&) {
    return CheckSphericalMirror;
}
inline CheckFunction CheckOf(const PlaneMirror&) {
    return CheckSegment;
}
inline CheckFunction CheckOf(const Note&) {
    return CheckNote;
}
inline CheckFunction CheckOf(const PointSource&) {
    return CheckPointSource;
}
inline CheckFunction CheckOf(const ParallelBeam&) {
    return CheckParallelBeam;
}
inline CheckFunction CheckOf(const SemicircularGlass&) {
    return CheckSemicircularGlass;
}
inline CheckFunction CheckOf(const RoundGlass&) {
    return CheckRoundGlass;
}
inline CheckFunction CheckOf(const Screen&) {
    return CheckSegment;
}

// The largest numbers a single holds, of either sign.
inline const std::vector<std::string> kHugeNumbers = {"3.4E38",
                                                      "-3.4E38",
                                                      "3.40282346638529E38",
                                                      "-3.40282346638529E38",
                                                      "3.4028235E38",
                                                      "-3.4028235E38",
                                                      "3E38",
                                                      "-3E38"};

// Number entries at the edges of single precision and of whole numbers, and some
// that a dialog refuses.
inline const std::vector<std::string> kEdgeNumbers = {
    "3.5E38", "1E39", "-1E39",      "1E-45",       "-1.4E-45",   "1E-40",       "1E-50",
    "-0",     "0",    "2147483647", "-2147483648", "2147483648", "-2147483649", "16777217",
    "1",      "0.5",  "179.999999", "-180",        "",           "abc",         "1\n2",
    "INF",    "NAN",  " 7 "};

// Whole-number entries, for the boxes that take whole numbers.
inline const std::vector<std::string> kEdgeWholeNumbers = {
    "2147483647", "-2147483648", "2147483648", "0", "-0", "+5", "400", "-300", "12.5", "1e3"};

// Pieces of typed or pasted text: line breaks of every kind, NUL and plain text.
inline const std::vector<std::string> kTextPieces = {
    "注释", "a",  "光线 u > 2f", " ",      "\r\n",   "\r", "\n", std::string(1, '\0'),
    "\v",   "\f", "\u0085",      "\u2028", "\u2029", "\t"};

inline const std::vector<std::string> kFontNames = {"宋体", "DejaVu Sans", "MS Sans Serif",
                                                    "Ms Scans Seris", ""};

inline const std::vector<int> kEdgeInts = {
    std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0, 1, 8, 12, 72};

// The tools that create elements: the kind codes of the fifteen stored tables.
inline constexpr std::array<int, 15> kCreatedKinds = {
    kLightRay,          kRectangularGlass, kPrism,     kConvexLens, kConcaveLens, kConvexMirror,
    kConcaveMirror,     kPlaneMirror,      kPlainLine, kNote,       kPointSource, kParallelBeam,
    kSemicircularGlass, kRoundGlass,       kScreen};

enum Action {
    kCreate,
    kDrag,
    kPaste,
    kDelete,
    kElementDialog,
    kExperimentDialog,
    kPickOrigin,
    kActionCount
};

// How often each action ran and what the dialogs did, to see that every path was
// taken.
struct Tally {
    std::array<int, kActionCount> actions{};
    int confirmedDialogs = 0;
    int refusedDialogs = 0;
    // Confirmed annotation dialogs whose text or font name held a line break or NUL.
    int textsWithBreaksConfirmed = 0;
    // Confirmed element dialogs whose record then held a value that is not finite.
    int nonFiniteStores = 0;

    void Add(const Tally& t) {
        for (int a = 0; a < kActionCount; ++a) actions[a] += t.actions[a];
        confirmedDialogs += t.confirmedDialogs;
        refusedDialogs += t.refusedDialogs;
        textsWithBreaksConfirmed += t.textsWithBreaksConfirmed;
        nonFiniteStores += t.nonFiniteStores;
    }
};

class ExperimentBuilder {
  public:
    explicit ExperimentBuilder(std::uint32_t seed) : random_(seed) {}

    // A new experiment after `steps` random actions, started as a file may leave the
    // window: any origin and scale.
    std::unique_ptr<WorkAreaState> Build(int steps) {
        auto s = std::make_unique<WorkAreaState>();
        s->slowSteps = 100;
        s->scale = OneIn(2) ? 1 : Pick(kEdgeInts);
        s->originX = OneIn(2) ? 400 : Pick(kEdgeInts);
        s->originY = OneIn(2) ? 300 : Pick(kEdgeInts);
        for (int i = 0; i < steps; ++i) Act(*s, NextAction());
        return s;
    }

    Tally tally;

  private:
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool OneIn(int n) { return Between(1, n) == 1; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Between(0, static_cast<int>(items.size()) - 1)];
    }

    // Creations and element dialogs most often, so that tables fill and values go
    // to their edges.
    Action NextAction() {
        static constexpr std::array<int, kActionCount> kWeights = {4, 2, 2, 1, 4, 1, 1};
        return static_cast<Action>(
            std::discrete_distribution<int>(kWeights.begin(), kWeights.end())(random_));
    }

    // A pointer position over the work area, or a little beyond its edges.
    int PointerX() { return Between(-20, 1000); }
    int PointerY() { return Between(-20, 800); }

    // Any finite single, by its bits, or a value of a plain size.
    std::string RandomNumber() {
        if (OneIn(2)) return FloatToStr(Between(-100000, 100000) / 8.0);
        for (;;) {
            const std::uint32_t b = static_cast<std::uint32_t>(random_());
            float v;
            std::memcpy(&v, &b, sizeof v);
            if (std::isfinite(v)) return FloatToStr(v);
        }
    }
    std::string NumberEntry(const std::string& shown) {
        switch (Between(0, 2)) {
            case 0: return shown;
            case 1: return Pick(OneIn(2) ? kHugeNumbers : kEdgeNumbers);
            default: return RandomNumber();
        }
    }
    std::string WholeNumberEntry(const std::string& shown) {
        switch (Between(0, 2)) {
            case 0: return shown;
            case 1: return Pick(kEdgeWholeNumbers);
            default: return IntToStr(static_cast<int>(random_()));
        }
    }
    std::string TextEntry() {
        std::string t;
        for (int n = Between(0, 5); n > 0; --n) t += Pick(kTextPieces);
        return t;
    }
    static bool HasBreakOrNul(const std::string& t) {
        return t.find_first_of(std::string("\r\n\v\f\0", 5)) != std::string::npos ||
               t.find("\u2028") != std::string::npos;
    }

    // Selects a random element, as a click on it would; false when there is none.
    bool SelectSome(WorkAreaState& s) {
        std::vector<int> kinds;
        ForEachStoredTable(s, [&](const auto& table, int kind) {
            if (table.count > 0) kinds.push_back(kind);
        });
        if (kinds.empty()) return false;
        s.selKind = Pick(kinds);
        VisitTable(s, s.selKind, [&](auto& table) { table.sel = Between(0, table.count - 1); });
        return true;
    }

    void Act(WorkAreaState& s, Action action) {
        ++tally.actions[action];
        switch (action) {
            case kCreate: return Create(s);
            case kDrag: return Drag(s);
            case kPaste:
                // Mostly a fresh copy; otherwise whatever the clipboard still holds.
                if (!OneIn(3) && SelectSome(s)) CopySelection(s);
                MouseMove(s, canvas_, latches_, PointerX(), PointerY(), false);
                PasteAtPointer(s, canvas_, latches_.lineAngle);
                return;
            case kDelete:
                if (SelectSome(s)) DeleteSelection(s, canvas_, latches_.lineAngle);
                return;
            case kElementDialog:
                if (SelectSome(s)) EditSelected(s);
                return;
            case kExperimentDialog: return EditExperiment(s);
            case kPickOrigin:
                s.activeTool = -1;
                MouseDown(s, canvas_, latches_, MouseButton::kLeft, PointerX(), PointerY());
                MouseUp(s, canvas_, latches_, PointerX(), PointerY());
                return;
            case kActionCount: return;
        }
    }

    // Press on empty space with a tool armed, move, release: the new element, and for
    // an annotation its dialog, which deletes it again when the entry is refused.
    void Create(WorkAreaState& s) {
        s.armedTool = kCreatedKinds[Between(0, kCreatedKinds.size() - 1)];
        const int ax = PointerX(), ay = PointerY();
        MouseDown(s, canvas_, latches_, MouseButton::kLeft, ax, ay);
        const bool still = OneIn(8);
        const int rx = still ? ax : PointerX(), ry = still ? ay : PointerY();
        MouseMove(s, canvas_, latches_, rx, ry, false);
        const MouseOutcome out = MouseUp(s, canvas_, latches_, rx, ry);
        if (out.editNewAnnotation && !EditSelected(s))
            DeleteSelection(s, canvas_, latches_.lineAngle);
    }

    // A press on a handle or the reference point of an element in view, moves with
    // or without live mode, and the release somewhere else.
    void Drag(WorkAreaState& s) {
        int x = PointerX(), y = PointerY();
        if (SelectSome(s)) {
            const HandleList handles = SelectionHandles(s);
            PointF p{};
            VisitSelected(s, [&](const auto& r) {
                if constexpr (requires { r.cx; })
                    p = {r.cx, r.cy};
                else
                    p = {r.x1, r.y1};
            });
            if (handles.count > 0 && OneIn(2)) {
                const HandlePoint& h = handles.points[Between(0, handles.count - 1)];
                p = {h.x, h.y};
            }
            const int px = Pixel(p.x), py = Pixel(p.y);
            if (px >= -20 && px <= 1000 && py >= -20 && py <= 800) x = px, y = py;
        }
        MouseDown(s, canvas_, latches_, MouseButton::kLeft, x, y);
        const bool live = OneIn(2);
        for (int moves = Between(0, 3); moves > 0; --moves)
            MouseMove(s, canvas_, latches_, PointerX(), PointerY(), live);
        MouseUp(s, canvas_, latches_, PointerX(), PointerY());
    }

    // The properties command on the selected element: fill, change some boxes, the
    // colour bars and (for an annotation) the text and font, then OK. False when the
    // dialog refused the entries; then nothing is stored.
    bool EditSelected(WorkAreaState& s) {
        bool confirmed = false;
        VisitSelected(s, [&](auto& r) {
            using R = std::remove_cvref_t<decltype(r)>;
            const UserFrame frame = FrameOf(s);
            ElementFields f = Fill(r, frame, latches_.lineAngle);
            for (int n = 1; n < static_cast<int>(f.edits.size()); ++n) {
                if (OneIn(2)) continue;
                const bool whole = (std::is_same_v<R, Note> && (n == 1 || n == 2)) ||
                                   (std::is_same_v<R, PointSource> && n == box::kSourceRays) ||
                                   (std::is_same_v<R, ParallelBeam> && n == box::kBeamRays);
                f.edits[n] = whole ? WholeNumberEntry(f.edits[n]) : NumberEntry(f.edits[n]);
            }
            if constexpr (std::is_same_v<R, SphericalMirror>) {
                // An arc that the angle checks let through, now and then.
                if (OneIn(2)) {
                    const double from =
                        OneIn(2) ? Between(-720, 720) : NumberOf(Pick(kEdgeNumbers));
                    f.edits[4] = FloatToStr(from);
                    f.edits[5] = FloatToStr(from + Between(1, 1799) / 10.0);
                }
            }
            if (OneIn(2)) f.color = PackColor(Between(0, 255), Between(0, 255), Between(0, 255));
            if constexpr (std::is_same_v<R, Note>) {
                if (!OneIn(3)) f.edits[5] = TextEntry();
                if (OneIn(2)) f.fontName = Pick(kFontNames) + (OneIn(2) ? TextEntry() : "");
                if (OneIn(2)) f.fontSize = OneIn(2) ? Pick(kEdgeInts) : Between(1, 200);
            }
            if (CheckOf(r)(f.edits)) {
                ++tally.refusedDialogs;
                return;
            }
            confirmed = true;
            ++tally.confirmedDialogs;
            if constexpr (std::is_same_v<R, Note>) {
                if (HasBreakOrNul(f.edits[5]) || HasBreakOrNul(f.fontName))
                    ++tally.textsWithBreaksConfirmed;
                Store(f, frame, canvas_, r);
            } else {
                Store(f, frame, r);
            }
            if (!AllFinite(r)) ++tally.nonFiniteStores;
        });
        s.activeTool = 0;
        s.dragMode = 0;
        return confirmed;
    }

    // The experiment dialog with nothing selected: origin, pace and description.
    void EditExperiment(WorkAreaState& s) {
        s.selKind = kNone;
        ExperimentFields f = Fill(s);
        if (OneIn(2)) f.edits[1] = WholeNumberEntry(f.edits[1]);
        if (OneIn(2)) f.edits[2] = WholeNumberEntry(f.edits[2]);
        f.slowSteps = Between(0, 1000);
        if (OneIn(2)) f.memo = TextEntry();
        if (CheckExperiment(f.edits)) {
            ++tally.refusedDialogs;
            return;
        }
        ++tally.confirmedDialogs;
        Store(f, s);
    }

    std::mt19937 random_;
    // Draws nothing: only the records matter here, and the annotation dialog's
    // measured box is then the corner itself.
    NullCanvas canvas_;
    // Raised by elements without a direction; nothing here shows it.
    WorkAreaLatches latches_;
};

}  // namespace quarnex::random_experiments
