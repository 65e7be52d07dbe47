// SPDX-License-Identifier: GPL-3.0-or-later
// A test that needs a tool or locale the machine may lack: skipped without it, but
// failed when CI is set, so that CI on a new machine checks everything the README
// promises (a missing tool there is a missing install step).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

// Used as a statement in a test body: SKIP_OR_FAIL("no German locale here");
#define SKIP_OR_FAIL(reason)                                                                 \
    do {                                                                                     \
        if (std::getenv("CI")) FAIL() << (reason) << " (CI is set: nothing may be skipped)"; \
        GTEST_SKIP() << (reason);                                                            \
    } while (false)
