// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/work_area_state.h"

namespace quarnex {

void WorkAreaState::ClearExperiment() {
    Clear();
    selKind = kNone;
}

}  // namespace quarnex
