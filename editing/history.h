// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of one work area: snapshots of the experiment proper (what the
// experiment file holds: the element tables, origin, scale and description) and the
// slow-run pace set in the same dialog, with the selection, one per completed change.
//
// Every command that changes the experiment calls Commit once it has finished (a
// release of the pointer, a dialog's OK, paste, delete, a rotation, a nudge); the
// history compares the experiment and pace with the ones it holds and records a
// step only when they differ, so a command that changed nothing leaves no step. Consecutive
// commits with the same merge key (a run of arrow-key nudges) make one step.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/work_area_state.h"

namespace quarnex {

class History {
  public:
    // The oldest steps are forgotten beyond this many.
    static constexpr int kDepth = 200;

    // Starts a history whose present is `state`, with nothing to undo or redo.
    explicit History(const WorkAreaState& state);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // New and Open: the same as a fresh history of `state`.
    void Reset(const WorkAreaState& state);

    // A change of `state` is complete. Records one step when its experiment or pace
    // differs from the present one's (and forgets whatever could be redone); true then. A
    // non-empty `mergeKey` equal to that of the step just recorded, with nothing
    // undone, redone or pressed since, folds this change into that step instead.
    bool Commit(const WorkAreaState& state, const std::string& mergeKey = {});

    // The selection of `state` becomes the present one's, the one an undo back to
    // it restores; a merging run of commits ends. Called by a press on the work area.
    void NoteSelection(const WorkAreaState& state);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    // Gives `state` the experiment, the pace and the selection of the step before
    // (after) the present one; false, changing nothing, when there is none.
    // Everything else in `state` (clipboard, run state, file name, tools) keeps its
    // value.
    bool Undo(WorkAreaState& state);
    bool Redo(WorkAreaState& state);

  private:
    struct Snapshot;

    std::unique_ptr<Snapshot> present_;
    std::deque<std::unique_ptr<Snapshot>> undo_;   // oldest first
    std::vector<std::unique_ptr<Snapshot>> redo_;  // the next redo last
    std::string lastMergeKey_;
};

}  // namespace quarnex
