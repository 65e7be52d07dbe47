#include "editing/double_click.h"

namespace quarnex {
namespace {

bool doubleClickGuard = false;

}  // namespace

bool DoubleClick(const TForm1State& s) {
    if (s.selKind <= 0) return false;
    doubleClickGuard = true;
    return true;
}

bool TakeDoubleClickGuard() {
    const bool raised = doubleClickGuard;
    doubleClickGuard = false;
    return raised;
}

}  // namespace quarnex
