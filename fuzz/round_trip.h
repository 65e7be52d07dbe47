// The writer's promise, checked by every fuzz target: what it writes, the reader
// reads back unchanged.
#pragma once

#include "model/form_state.h"

namespace quarnex {

// Writes the experiment, reads the text back and writes that again. Aborts, with
// the reader's message or the text, when the reader refuses the text or the two
// texts differ (they hold every stored value, so equal texts mean equal
// experiments).
void CheckRoundTrip(const TForm1State& state);

}  // namespace quarnex
