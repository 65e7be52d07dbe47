#include "fuzz/round_trip.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/experiment_file.h"

namespace quarnex {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

void CheckRoundTrip(const TForm1State& state) {
    const std::string written = FormatExperiment(state);
    auto reread = std::make_unique<TForm1State>();
    const LoadOutcome outcome = ParseExperiment(*reread, written);
    if (!outcome.accepted())
        Fail("the reader refuses what the writer wrote:", outcome.message + "\n" + outcome.detail);
    if (FormatExperiment(*reread) != written)
        Fail("written, read back and written again, the experiment changed:", written);
}

}  // namespace quarnex
