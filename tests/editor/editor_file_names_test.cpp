// SPDX-License-Identifier: GPL-3.0-or-later
// Where the editor finds the player file, the page template and the help page, and
// the experiment suffix rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exporting/file_names.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// Each test gets a start directory and a program directory under prefix/bin, both empty, so that
// every candidate file found was put there by the test itself.
class FileNamesTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("file-names-" + std::to_string(::getpid()));
        start_ = root_ / "start";
        program_ = root_ / "prefix" / "bin";
        fs::create_directories(start_);
        fs::create_directories(program_);
        // Only the share folder of the installed tree is made here; the player test makes
        // lib/quarnex itself.
        fs::create_directories(root_ / "prefix" / "share" / "quarnex");
    }
    void TearDown() override { fs::remove_all(root_); }
    // Creates a one-byte file. The lookups are judged by which path they return, so the content
    // does not matter.
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path root_, start_, program_;
};

// The files are added from the least preferred place to the most preferred, so each new one has to
// win over those already there.
TEST_F(FileNamesTest, PlayerFromTheStartDirectoryThenBesideTheProgramThenInstalled) {
    // The ".." stays in the path because the results are compared as strings: a lookup that tidied
    // the path would name the same file but fail the comparison.
    const fs::path installed = program_ / ".." / "lib" / "quarnex" / "quarnex.pan";
    // With no player anywhere, the start directory's path is returned although nothing exists
    // there, so the caller gets a path whose opening fails.
    EXPECT_EQ(PlayerFilePath(start_, program_), (start_ / "quarnex.pan").string());
    fs::create_directories(installed.parent_path());
    Touch(installed);
    EXPECT_EQ(PlayerFilePath(start_, program_), installed.string());
    Touch(program_ / "quarnex.pan");
    EXPECT_EQ(PlayerFilePath(start_, program_), (program_ / "quarnex.pan").string());
    Touch(start_ / "quarnex.pan");
    EXPECT_EQ(PlayerFilePath(start_, program_), (start_ / "quarnex.pan").string());
}

TEST_F(FileNamesTest, PageTemplateFromTheStartDirectoryThenBesideTheProgramThenInstalled) {
    const fs::path installed = program_ / ".." / "share" / "quarnex" / "quarnex-page.html";
    // Unlike the player, a missing template gives nullopt instead of a path.
    EXPECT_EQ(PageTemplatePath(start_, program_), std::nullopt);
    // A folder of that name is no template.
    fs::create_directories(start_ / "quarnex-page.html");
    EXPECT_EQ(PageTemplatePath(start_, program_), std::nullopt);
    Touch(installed);
    EXPECT_EQ(PageTemplatePath(start_, program_), installed.string());
    Touch(program_ / "quarnex-page.html");
    EXPECT_EQ(PageTemplatePath(start_, program_), (program_ / "quarnex-page.html").string());
    // The folder has to go first, since a file cannot be created under a name that a folder holds.
    fs::remove(start_ / "quarnex-page.html");
    Touch(start_ / "quarnex-page.html");
    EXPECT_EQ(PageTemplatePath(start_, program_), (start_ / "quarnex-page.html").string());
}

// The data folders come as QStandardPaths gives them, the user's own first.
TEST_F(FileNamesTest, HelpFromTheBuildTreeThenTheFirstDataFolderThatHoldsIt) {
    const fs::path home = root_ / "home-data", system = root_ / "system-data";
    // The middle folder is never created, so the lookup has to step over a missing entry to reach
    // the system's.
    const std::vector<std::string> dataFolders{home.string(), (root_ / "none").string(),
                                               system.string()};
    struct Case {
        const char* language;
        const char* page;
        const char* otherPage;
    };
    // The second round swaps page and otherPage, so each page serves once as the one wanted and
    // once as the wrong language. Both rounds share the same folders, hence the clean-up at the
    // end.
    for (const Case c :
         {Case{"zh_CN", "index.htm", "index.en.htm"}, Case{"en_US", "index.en.htm", "index.htm"}}) {
        SCOPED_TRACE(c.language);
        const fs::path inHome = home / "quarnex" / "help" / c.page;
        const fs::path inSystem = system / "quarnex" / "help" / c.page;
        const fs::path built = program_ / "help" / c.page;
        for (const fs::path& folder :
             {inHome.parent_path(), inSystem.parent_path(), built.parent_path()})
            fs::create_directories(folder);
        // The working directory's page and the other language's pages are never taken.
        Touch(start_ / c.page);
        Touch(home / "quarnex" / "help" / c.otherPage);
        Touch(program_ / "help" / c.otherPage);
        // Three pages exist by now, yet none counts: one lies in the working directory and two are
        // in the other language.
        EXPECT_EQ(HelpPagePath(program_, dataFolders, c.language), std::nullopt);
        // A folder of that name is no page.
        fs::create_directories(home / "quarnex" / "help" / c.page);
        Touch(inSystem);
        EXPECT_EQ(HelpPagePath(program_, dataFolders, c.language), inSystem.string());
        // fs::remove() also deletes an empty folder, which frees the name for the real page.
        fs::remove(inHome);
        Touch(inHome);
        EXPECT_EQ(HelpPagePath(program_, dataFolders, c.language), inHome.string());
        Touch(built);
        EXPECT_EQ(HelpPagePath(program_, dataFolders, c.language), built.string());
        // The page beside the program is found without any data folder, so a build tree works on
        // its own.
        EXPECT_EQ(HelpPagePath(program_, {}, c.language), built.string());
        // Leaves the folders but none of the pages. Otherwise the otherPage of this round would be
        // found as the wanted page in the next.
        for (const fs::path& p :
             {fs::path(start_ / c.page), inHome, inSystem, built,
              home / "quarnex" / "help" / c.otherPage, program_ / "help" / c.otherPage})
            fs::remove(p);
        EXPECT_EQ(HelpPagePath(program_, {}, c.language), std::nullopt);
    }
}

// The language part alone decides, whether "_" or "-" follows it or nothing. "zha_CN" guards the
// boundary: it begins with the letters zh but is another language, so a plain prefix test would
// fail here.
TEST(HelpFileNameTest, ChineseLocalesGetTheChinesePageEveryOtherTheEnglishOne) {
    struct Case {
        const char* language;
        const char* page;
    };
    for (const Case c :
         {Case{"zh_CN", "index.htm"}, Case{"zh_TW", "index.htm"}, Case{"zh-Hans-CN", "index.htm"},
          Case{"zh", "index.htm"}, Case{"en_US", "index.en.htm"}, Case{"en", "index.en.htm"},
          Case{"de_DE", "index.en.htm"}, Case{"C", "index.en.htm"}, Case{"", "index.en.htm"},
          Case{"zha_CN", "index.en.htm"}}) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(HelpFileName(c.language), c.page);
    }
}

// The last three letters decide, in exact case and without asking for a dot: "xqvr" is kept,
// "x.qvR" gets a second ending, and "qv" is shorter than the ending itself.
TEST(ExperimentSuffixTest, OnlyAnExactQvrEndingIsKept) {
    EXPECT_EQ(WithExperimentSuffix("a/x.QVR"), "a/x.QVR.qvr");
    EXPECT_EQ(WithExperimentSuffix("xqvr"), "xqvr");
    EXPECT_EQ(WithExperimentSuffix("x.txt"), "x.txt.qvr");
    EXPECT_EQ(WithExperimentSuffix("qv"), "qv.qvr");
    EXPECT_EQ(WithExperimentSuffix("x.qvR"), "x.qvR.qvr");
}

// Differs from the suffix rule in both points: case is ignored, so "B.QVR" counts, and the dot is
// required, so "aqvr" does not. A name that is nothing but the ending, ".qvr", is accepted.
TEST(DroppedFileTest, OnlyNamesEndingInDotQvrAreExperiments) {
    struct Case {
        const char* name;
        bool experiment;
    };
    for (const Case c : {Case{"/tmp/a.qvr", true}, Case{"B.QVR", true}, Case{"光路.Qvr", true},
                         Case{".qvr", true}, Case{"aqvr", false}, Case{"a.qvr.txt", false},
                         Case{"a.png", false}, Case{"qvr", false}, Case{"", false}})
        EXPECT_EQ(IsExperimentFileName(c.name), c.experiment) << c.name;
}

}  // namespace
}  // namespace quarnex
