// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/history.h"

#include <utility>

#include "model/experiment_file.h"
#include "model/kind_table.h"

namespace quarnex {

namespace {

// Copies the stored tables' records, counts and selected slots; the clipboard
// records stay.
template <int... Codes>
void CopyTables(const WorkAreaState& from, WorkAreaState& to, KindList<Codes...>) {
    auto copy = [](const auto& source, auto& target) {
        target.count = source.count;
        target.sel = source.sel;
        target.item = source.item;
    };
    (copy(from.*KindEntry<Codes>::table, to.*KindEntry<Codes>::table), ...);
}

template <int... Codes>
void CopySelection(const WorkAreaState& from, WorkAreaState& to, KindList<Codes...>) {
    auto copy = [](const auto& source, auto& target) { target.sel = source.sel; };
    (copy(from.*KindEntry<Codes>::table, to.*KindEntry<Codes>::table), ...);
    to.selKind = from.selKind;
}

}  // namespace

// A copy of the window state, of which the experiment proper, the slow-run pace
// that the experiment dialog sets with it, and the selection are given back.
// `file` is the experiment's file text, which with the pace tells whether two
// snapshots differ.
struct History::Snapshot {
    WorkAreaState held;
    std::string file;

    explicit Snapshot(const WorkAreaState& s) : held(s), file(FormatExperiment(s)) {}

    bool SameAs(const Snapshot& other) const {
        return file == other.file && held.slowSteps == other.held.slowSteps;
    }

    void TakeSelection(const WorkAreaState& s) { CopySelection(s, held, StoredKinds{}); }

    void RestoreInto(WorkAreaState& s) const {
        CopyTables(held, s, StoredKinds{});
        s.originX = held.originX;
        s.originY = held.originY;
        s.scale = held.scale;
        s.description = held.description;
        s.slowSteps = held.slowSteps;
        s.selKind = held.selKind;
    }
};

History::History(const WorkAreaState& state) : present_(std::make_unique<Snapshot>(state)) {}

// Defined here because deleting a Snapshot through unique_ptr needs the complete type, which the
// header only declares.
History::~History() = default;

void History::Reset(const WorkAreaState& state) {
    present_ = std::make_unique<Snapshot>(state);
    undo_.clear();
    redo_.clear();
    lastMergeKey_.clear();
}

bool History::Commit(const WorkAreaState& state, const std::string& mergeKey) {
    auto now = std::make_unique<Snapshot>(state);
    if (now->SameAs(*present_)) {
        // Nothing changed, but the selection may have.
        present_->TakeSelection(state);
        return false;
    }
    const bool merge = !mergeKey.empty() && mergeKey == lastMergeKey_ && !undo_.empty();
    if (!merge) {
        undo_.push_back(std::move(present_));
        if (undo_.size() > static_cast<std::size_t>(kDepth)) undo_.pop_front();
    }
    present_ = std::move(now);
    redo_.clear();
    lastMergeKey_ = mergeKey;
    return true;
}

void History::NoteSelection(const WorkAreaState& state) {
    present_->TakeSelection(state);
    lastMergeKey_.clear();
}

bool History::Undo(WorkAreaState& state) {
    if (undo_.empty()) return false;
    redo_.push_back(std::move(present_));
    present_ = std::move(undo_.back());
    undo_.pop_back();
    present_->RestoreInto(state);
    lastMergeKey_.clear();
    return true;
}

bool History::Redo(WorkAreaState& state) {
    if (redo_.empty()) return false;
    undo_.push_back(std::move(present_));
    present_ = std::move(redo_.back());
    redo_.pop_back();
    present_->RestoreInto(state);
    lastMergeKey_.clear();
    return true;
}

}  // namespace quarnex
