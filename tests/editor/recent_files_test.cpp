// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the recent-files list.
#include "editor/recent_files.h"

#include <gtest/gtest.h>

namespace quarnex {
namespace {

using Names = std::vector<std::string>;

// The list and the path go in and the new list comes back, so each case stands alone and needs no
// stored settings.
TEST(RecentFilesTest, NewestFirstWithoutRepeatsAndAtMostEight) {
    struct Case {
        const char* what;
        Names list;
        std::string path;
        Names expected;
    };
    // Exactly at the limit: adding "9" pushes out "8", while adding "8" again only moves it, so
    // the repeat must not cost another entry.
    const Names eight{"1", "2", "3", "4", "5", "6", "7", "8"};
    for (const Case& c : {
             Case{"first", {}, "a", {"a"}},
             Case{"new in front", {"a", "b"}, "c", {"c", "a", "b"}},
             Case{"again moves to the front", {"a", "b", "c"}, "c", {"c", "a", "b"}},
             Case{"ninth drops the oldest", eight, "9", {"9", "1", "2", "3", "4", "5", "6", "7"}},
             Case{"a listed one keeps all eight",
                  eight,
                  "8",
                  {"8", "1", "2", "3", "4", "5", "6", "7"}},
         })
        EXPECT_EQ(WithRecentFile(c.list, c.path), c.expected) << c.what;
}

TEST(RecentFilesTest, RemovingLeavesTheOthersInOrder) {
    // The parentheses around the expected list keep the macro from splitting it at its comma.
    EXPECT_EQ(WithoutRecentFile({"a", "b", "c"}, "b"), (Names{"a", "c"}));
    EXPECT_EQ(WithoutRecentFile({"a", "c"}, "b"), (Names{"a", "c"}));
}

}  // namespace
}  // namespace quarnex
