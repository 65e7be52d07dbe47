// SPDX-License-Identifier: GPL-3.0-or-later
// The scenes on which the engine's traces are pinned: several hundred generated
// from a fixed seed, covering every element kind, mirror ends, grazing and
// near-vertical beams, ties, degenerate elements and several frames, the
// benchmark scenes, and every example experiment.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/work_area_state.h"
#include "trace_digest.h"

namespace quarnex::trace_identity {

struct IdentityScene {
    std::string name;
    std::unique_ptr<WorkAreaState> state;
    std::unique_ptr<WaitScript> script;  // a slow run with commands in its waits, or none
};

// The generated scenes, always the same ones in the same order.
int GeneratedSceneCount();
// Builds generated scene k afresh (0 <= k < GeneratedSceneCount()).
IdentityScene GeneratedScene(int k);

// The example experiments in `folder` (*.qvr), sorted by file name.
std::vector<std::string> ExampleNames(const std::string& folder);
// Loads one of them; the scene is named "example/" + its file name.
IdentityScene ExampleScene(const std::string& folder, const std::string& fileName);

struct SceneDigests {
    std::string name;
    RunDigests run;  // on a recording canvas
    std::uint64_t
        traceOnNullCanvas;  // the same scene built afresh, on the canvas that draws nothing
};

// Digests every generated scene, then every example, in this order, all over one
// set of run tables, so that whatever a run leaves in them meets the next run.
void DigestPinnedScenes(const std::string& examplesFolder,
                        const std::function<void(const SceneDigests&)>& take);

}  // namespace quarnex::trace_identity
