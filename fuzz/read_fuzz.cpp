// SPDX-License-Identifier: GPL-3.0-or-later
// The reader on arbitrary bytes. The text codec converts them both ways as the C
// library's iconv does. An accepted experiment must survive the writer: written and
// read back, every stored value is the same. Then it is run and drawn as the window
// would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "fuzz/round_trip.h"
#include "fuzz/run_and_draw.h"
#include "model/experiment_file.h"
#include "platform/text_codec.h"
#include "tests/support/iconv_reference.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quarnex::StartOffscreenQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quarnex;
    auto state = std::make_unique<WorkAreaState>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (LocalToUtf8(bytes) != IconvLocalToUtf8(bytes) ||
        Utf8ToLocal(bytes) != IconvUtf8ToLocal(bytes))
        std::abort();
    if (!ParseExperiment(*state, bytes).accepted()) return 0;
    CheckRoundTrip(*state);
    RunAndDraw(*state);
    return 0;
}
