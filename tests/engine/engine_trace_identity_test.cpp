// SPDX-License-Identifier: GPL-3.0-or-later
// The engine traces and draws every pinned scene exactly as it did when the
// digests below were recorded: same float bits, events, boundaries, tie winners
// and strokes, on a recording canvas and on the canvas that draws nothing.
// Faster code must keep them; only a deliberate change of what the engine does
// records them again, with print_trace_digests. The engine's sines, cosines,
// tangents and arc functions are its own (numeric/), not the C library's, so the
// digests hold for every build without fused multiply-adds, the browser's too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "trace_identity_scenes.h"

namespace quarnex::trace_identity {
namespace {

struct Expected {
    const char* scene;
    std::uint64_t trace, picture;
};

const Expected kExpected[] = {
#include "trace_identity_digests.inc"
};

std::string Hex(std::uint64_t v) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
    return text;
}

TEST(TraceIdentityTest, EveryPinnedSceneTracesAndDrawsAsRecorded) {
    std::map<std::string, const Expected*> recorded;
    for (const Expected& e : kExpected) recorded[e.scene] = &e;
    DigestPinnedScenes(QUARNEX_EXAMPLES_DIR, [&](const SceneDigests& got) {
        const auto found = recorded.find(got.name);
        if (found == recorded.end()) {
            ADD_FAILURE() << "scene " << got.name << " has no recorded digests";
            return;
        }
        const Expected& want = *found->second;
        EXPECT_EQ(got.run.trace, want.trace)
            << "scene " << got.name << ": the traced pieces differ (now " << Hex(got.run.trace)
            << ")";
        EXPECT_EQ(got.run.picture, want.picture)
            << "scene " << got.name << ": the drawing differs (now " << Hex(got.run.picture) << ")";
        EXPECT_EQ(got.traceOnNullCanvas, want.trace)
            << "scene " << got.name
            << ": the traced pieces differ on the canvas that draws nothing";
        recorded.erase(found);
    });
    for (const auto& [name, expected] : recorded) ADD_FAILURE() << "scene " << name << " is gone";
}

}  // namespace
}  // namespace quarnex::trace_identity
