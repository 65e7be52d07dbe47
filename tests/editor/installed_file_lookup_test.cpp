// SPDX-License-Identifier: GPL-3.0-or-later
// The installed editor's lookups land on the installed player file and page template
// when the start folder holds none of them (the usual case for a program started from
// the menu), and on the help page when the installed share folder is a data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "exporting/file_names.h"
#include "tests/support/scratch_files.h"
#include "tests/support/skip_or_fail.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;
using testing_files::Contents;
using testing_files::ScratchDir;

class InstalledFileLookupTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* root = std::getenv("QUARNEX_INSTALL_ROOT");
        ASSERT_NE(root, nullptr) << "QUARNEX_INSTALL_ROOT names the installed tree";
        bin_ = fs::path(root) / "usr" / "bin";
        ASSERT_TRUE(fs::is_regular_file(bin_ / "raybench"));
    }
    fs::path bin_;
    ScratchDir start_{"installed-lookup"};
};

TEST_F(InstalledFileLookupTest, PlayerFileIsTheInstalledCopyOfTheBuiltPlayer) {
    const fs::path found = PlayerFilePath(start_.path().string(), bin_.string());
    EXPECT_TRUE(fs::equivalent(found, bin_ / ".." / "lib" / "quarnex" / "quarnex.pan")) << found;
    ASSERT_TRUE(fs::is_regular_file(found));
    EXPECT_TRUE(Contents(found) == Contents(QUARNEX_PLAYER_PATH));
}

TEST_F(InstalledFileLookupTest, PageTemplateIsTheInstalledCopyOfTheBuiltTemplate) {
    const fs::path built = fs::path(QUARNEX_BUILD_DIR) / "editor" / "quarnex-page.html";
    if (!fs::is_regular_file(built))
        SKIP_OR_FAIL("this build made no page template (no Emscripten)");
    const std::optional<std::string> found =
        PageTemplatePath(start_.path().string(), bin_.string());
    ASSERT_TRUE(found);
    EXPECT_TRUE(fs::equivalent(*found, bin_ / ".." / "share" / "quarnex" / "quarnex-page.html"));
    EXPECT_TRUE(Contents(*found) == Contents(built));
}

TEST_F(InstalledFileLookupTest, HelpPageOfEachLanguageIsItsInstalledPage) {
    for (const char* language : {"zh_CN", "en_US"}) {
        SCOPED_TRACE(language);
        const std::string page = HelpFileName(language);
        const fs::path share = bin_ / ".." / "share";
        const std::optional<std::string> found =
            HelpPagePath(bin_.string(), {share.string()}, language);
        ASSERT_TRUE(found);
        EXPECT_TRUE(fs::equivalent(*found, share / "quarnex" / "help" / page));
        EXPECT_EQ(Contents(*found),
                  Contents(fs::path(QUARNEX_SOURCE_DIR) / "editor" / "help" / page));
    }
}

}  // namespace
}  // namespace quarnex
