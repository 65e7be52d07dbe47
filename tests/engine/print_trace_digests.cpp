// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the digests of every pinned scene in the form of
// trace_identity_digests.inc. Only for a deliberate change of what the engine
// traces or draws:
//   build/tests/print_trace_digests > tests/engine/trace_identity_digests.inc
#include <cinttypes>
#include <cstdio>

#include "trace_identity_scenes.h"

int main() {
    using namespace quarnex::trace_identity;
    std::printf("// Scene, trace digest, picture digest. Written by print_trace_digests.\n");
    int disagreeing = 0;
    DigestPinnedScenes(QUARNEX_EXAMPLES_DIR, [&](const SceneDigests& d) {
        std::printf("{\"%s\", 0x%016" PRIx64 "ull, 0x%016" PRIx64 "ull},\n", d.name.c_str(),
                    d.run.trace, d.run.picture);
        if (d.traceOnNullCanvas != d.run.trace) {
            std::fprintf(stderr, "%s: traced differently on the canvas that draws nothing\n",
                         d.name.c_str());
            ++disagreeing;
        }
    });
    return disagreeing == 0 ? 0 : 1;
}
