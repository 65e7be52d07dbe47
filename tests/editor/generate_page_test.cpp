// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a web page file: the template with the experiment file's bytes, saved by
// the rules of every saved file, and the refusals that leave everything as it was.
#include "exporting/generate_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/scratch_files.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;
using testing_files::Contents;
using testing_files::FileSizeLimit;
using testing_files::ScratchDir;

// The tests write a small template and a short experiment file, let GeneratePage join them, and
// compare the page with one put together by hand. The experiment's bytes go as base64 between the
// opening tag and "</script>", which stand side by side in the template. A PageOutcome carries a
// short message for the stage that failed and a detail that names the file. After a refusal the
// tests check that the old files still hold their bytes.
constexpr char kOpen[] =
    R"(<script id="quarnex-experiment" type="application/x-quarnex-experiment">)";
// An experiment file's first line and a GB18030 line ("光的折射"), and its base64.
constexpr char kExperiment[] =
    "Quarnex Optics Lab V1.0 Velmarin\r\n\xb9\xe2\xb5\xc4\xd5\xdb\xc9\xe4\r\n";
// Has to change together with kExperiment. Its 44 bytes make fourteen groups of three with two
// bytes over, so the text has 15 * 4 = 60 characters and ends in one "=".
constexpr char kExperimentText[] = "UXVhcm5leCBPcHRpY3MgTGFiIFYxLjAgVmVsbWFyaW4NCrnitcTV28nkDQo=";
constexpr char kOldPage[] = "<html>an older page that is replaced</html>";

class GeneratePageTest : public testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(template_, std::ios::binary) << "<html>\n" << kOpen << "</script>\n</html>\n";
        // The bytes hold no zero, so writing them as a C string loses nothing.
        std::ofstream(experiment_, std::ios::binary) << kExperiment;
    }
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_.path()))
            names.insert(e.path().filename().string());
        return names;
    }
    // Built from the constants rather than from the template file, so a page is not compared with
    // anything GeneratePage could have touched.
    std::string Page() const {
        return std::string("<html>\n") + kOpen + kExperimentText + "</script>\n</html>\n";
    }

    ScratchDir dir_{"generate-page-test"};
    std::string template_ = (dir_ / "quarnex-page.html").string();
    std::string experiment_ = (dir_ / "lesson.qvr").string();
    std::string target_ = (dir_ / "lesson.html").string();
};

TEST_F(GeneratePageTest, PageIsTheTemplateWithTheFilesBytes) {
    // The second round puts the old page over the one just made, so a call that wrote nothing
    // would be noticed.
    for (const bool oldTarget : {false, true}) {
        SCOPED_TRACE(oldTarget ? "over an old page" : "a new page");
        if (oldTarget) std::ofstream(target_) << kOldPage;
        const PageOutcome outcome = GeneratePage(template_, experiment_, target_);
        EXPECT_TRUE(outcome.ok()) << outcome.message << " " << outcome.detail;
        EXPECT_EQ(Contents(target_), Page());
        EXPECT_EQ(Entries(),
                  (std::set<std::string>{"lesson.html", "lesson.qvr", "quarnex-page.html"}));
    }
    // A page is a document, not a program.
    EXPECT_EQ(fs::status(target_).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(GeneratePageTest, PageThroughALinkIsWrittenWhereTheLinkPoints) {
    fs::create_directories(dir_ / "pages");
    const fs::path real = dir_ / "pages" / "real.html";
    std::ofstream(real) << kOldPage;
    fs::create_symlink("pages/real.html", target_);
    ASSERT_TRUE(GeneratePage(template_, experiment_, target_).ok());
    EXPECT_TRUE(fs::is_symlink(target_));
    EXPECT_EQ(Contents(real), Page());
}

TEST_F(GeneratePageTest, TargetThatIsOneOfTheSourcesIsRefusedAndKept) {
    // One source gets a symbolic link and the other a hard link. A hard link has no path to follow
    // back, so it can be recognised only by the identity of the file.
    fs::create_symlink(experiment_, dir_ / "experiment-link.html");
    fs::create_hard_link(template_, dir_ / "template-name.html");
    const std::string pageTemplate = Contents(template_);
    struct Case {
        std::string target;
        const char* detail;
    };
    const Case cases[] = {
        {experiment_, " 是实验文件本身"},
        {(dir_ / "." / "lesson.qvr").string(), " 是实验文件本身"},
        {(dir_ / "experiment-link.html").string(), " 是实验文件本身"},
        {template_, " 是网页模板本身"},
        {(dir_ / "template-name.html").string(), " 是网页模板本身"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const PageOutcome outcome = GeneratePage(template_, experiment_, c.target);
        EXPECT_EQ(outcome.message, "failed");
        // The detail quotes the target as the caller spelt it, not the source it turned out to be.
        EXPECT_EQ(outcome.detail, "\"" + c.target + "\"" + c.detail);
        EXPECT_EQ(Contents(experiment_), kExperiment);
        EXPECT_EQ(Contents(template_), pageTemplate);
    }
}

// Whatever step fails, the target is the old page byte for byte, or absent when
// there was none, and nothing else is left in the folder.
TEST_F(GeneratePageTest, FailureAtAnyStepLeavesTheOldTargetOrNone) {
    const std::string badTemplate = (dir_ / "bad.html").string();
    // This file stays in the folder through all the cases, which is why the names are compared
    // with a list taken before each call.
    std::ofstream(badTemplate) << "<html>no place for the experiment</html>";
    const std::string absentTemplate = (dir_ / "absent.html").string();
    const std::string absentExperiment = (dir_ / "absent.qvr").string();
    const std::string folder = dir_.path().string();
    struct Case {
        const char* what;
        std::string pageTemplate, experiment;
        rlim_t sizeLimit;  // 0: none
        const char* message;
        std::string detail;  // its beginning
    };
    // The limit of 40 bytes falls inside the template's opening tag, so the write breaks off
    // before any of the experiment is out.
    const Case cases[] = {
        {"no template file", absentTemplate, experiment_, 0, "failed",
         "无法打开文件 \"" + absentTemplate + "\": "},
        {"the template path is a folder", folder, experiment_, 0, "failed",
         "无法打开文件 \"" + folder + "\": "},
        {"no experiment file", template_, absentExperiment, 0, "failed2",
         "无法打开文件 \"" + absentExperiment + "\": "},
        {"a template without the experiment element", badTemplate, experiment_, 0,
         "网页模板格式不对", "\"" + badTemplate + "\" 中应有且只有一个空的实验元素"},
        {"writing the page breaks off", template_, experiment_, 40, "failed1",
         "无法保存文件 \"" + target_ + "\": File too large"},
    };
    for (const bool oldTarget : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (oldTarget ? ", over an old page" : ""));
            fs::remove(target_);
            if (oldTarget) std::ofstream(target_) << kOldPage;
            const std::set<std::string> before = Entries();
            PageOutcome outcome;
            if (c.sizeLimit) {
                // Set after the old page is written, since that page is 43 bytes long and would
                // not fit under 40.
                FileSizeLimit limit(c.sizeLimit);
                outcome = GeneratePage(c.pageTemplate, c.experiment, target_);
            } else {
                outcome = GeneratePage(c.pageTemplate, c.experiment, target_);
            }
            EXPECT_EQ(outcome.message, c.message);
            // Only the beginning is compared, because the text after the colon is left open in the
            // cases where a file cannot be opened.
            EXPECT_EQ(outcome.detail.substr(0, c.detail.size()), c.detail);
            EXPECT_EQ(Entries(), before);
            if (oldTarget)
                EXPECT_EQ(Contents(target_), kOldPage);
            else
                EXPECT_FALSE(fs::exists(target_));
        }
    }
}

TEST_F(GeneratePageTest, ReadOnlyPageIsRefusedAndKept) {
    std::ofstream(target_) << kOldPage;
    // No write bit for anyone. The detail expected below gives the read-only state as its reason,
    // unlike the "File too large" of a write that breaks off.
    fs::permissions(target_, fs::perms(0444));
    const PageOutcome outcome = GeneratePage(template_, experiment_, target_);
    EXPECT_EQ(outcome.message, "failed");
    EXPECT_EQ(outcome.detail, "无法保存文件 \"" + target_ + "\": 文件是只读的");
    EXPECT_EQ(Contents(target_), kOldPage);
}

}  // namespace
}  // namespace quarnex
