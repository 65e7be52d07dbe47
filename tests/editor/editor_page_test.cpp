// SPDX-License-Identifier: GPL-3.0-or-later
// Generating a web page through the editor's window: the template found as the
// player file is, the saved experiment embedded, the same bytes as qvrtool's, and
// the refusals.
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <filesystem>

#include "editor_window_fixture.h"
#include "platform/base64.h"
#include "tests/support/modal_windows.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// Drives the editor's page command and compares the bytes it leaves on disk, and what the dialog
// host recorded, with what is expected. The expected page is built here on its own, by putting the
// Base64 of the saved file into the fixture template, so the window and qvrtool are held to the
// same rule. SaveLesson must run before saved_ is read, and the host's files and answers are
// queued before the command that takes them.
const fs::path kFixtureTemplate =
    fs::path(QUARNEX_SOURCE_DIR) / "tests" / "support" / "page-template-fixture.html";
// Must match the opening tag in the fixture byte for byte, since PageOf inserts the experiment
// directly behind it.
constexpr char kElementStart[] =
    R"(<script id="quarnex-experiment" type="application/x-quarnex-experiment">)";

class EditorPageTest : public EditorWindowTest {
  protected:
    // The copy takes the name the command looks for. copy_file throws when the target exists, so
    // call this once per test.
    void PutTemplate() { fs::copy_file(kFixtureTemplate, Dir() / "quarnex-page.html"); }
    // Two rays and a note in Chinese ("光的折射" in 宋体, GB18030), saved as lesson.qvr.
    void SaveLesson() {
        AddRay();
        AddRay(300);
        WorkAreaState& s = state();
        const std::string words = "\xb9\xe2\xb5\xc4\xd5\xdb\xc9\xe4", font = "\xcb\xce\xcc\xe5";
        s.notes.item[s.notes.count++] = Note{words, 100, 100, 200, 120, 255, 255, 0, 12, font};
        // With a name already set, OnSave writes there and no save dialog has to be answered.
        s.fileName = Path("lesson.qvr");
        form_->OnSave();
        // Read back from disk rather than formatted from the state, so later checks compare with
        // the file itself.
        saved_ = Contents(Path("lesson.qvr"));
        // The note's raw GB18030 bytes are in the file, so the embedding is tried on more than
        // ASCII.
        ASSERT_NE(saved_.find(words), std::string::npos);
    }
    // The fixture template with `experiment` embedded, as the page must be.
    static std::string PageOf(const std::string& experiment) {
        std::string page = Contents(kFixtureTemplate);
        const size_t at = page.find(kElementStart);
        // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
        EXPECT_NE(at, std::string::npos);
        return page.insert(at + std::string(kElementStart).size(), Base64(experiment));
    }
    // Runs qvrtool in `folder` with `arguments`; its exit code.
    static int Qvrtool(const fs::path& folder, const QStringList& arguments) {
        QProcess process;
        // Relative names in the arguments, and the template looked up without --template, resolve
        // against this folder.
        process.setWorkingDirectory(QString::fromStdString(folder.string()));
        process.start(QVRTOOL_PATH, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return process.exitCode();
    }
    // File names joined into one string, so that a stray file left by a refused command shows up
    // as a difference.
    std::string Listing() const {
        std::string names;
        for (const fs::directory_entry& e : fs::directory_iterator(Dir()))
            names += e.path().filename().string() + " ";
        return names;
    }
    std::string saved_;
};

TEST_F(EditorPageTest, PageHoldsTheFileAsLastSavedAndQvrtoolWritesTheSameBytes) {
    PutTemplate();
    SaveLesson();
    // Changed after saving: the page must not hold this.
    AddRay(500);
    host_.files.push_back(Path("lesson.html"));
    // Triggered through the menu action, which also checks that the action is connected; the other
    // tests call OnGeneratePage directly.
    form_->findChild<QAction*>("generatePageItem")->trigger();
    ASSERT_EQ(host_.dialogs.size(), 1u);
    EXPECT_EQ(host_.dialogs[0].name, "pageDialog");
    EXPECT_EQ(host_.dialogs[0].filter, "*.html|*.html");
    EXPECT_EQ(host_.dialogs[0].defaultSuffix, "html");
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(form_->findChild<QLabel*>("noticePanel")->text().toStdString(),
              "已写入 " + Path("lesson.html"))
        << "the status bar says where it was written";
    const std::string page = Contents(Path("lesson.html"));
    EXPECT_EQ(page, PageOf(saved_));
    // Nothing was saved or changed in memory by the command.
    EXPECT_EQ(Contents(Path("lesson.qvr")), saved_);
    // Two rays from SaveLesson and the one at 500: the unsaved ray is still there, though the page
    // lacks it.
    EXPECT_EQ(state().lightRays.count, 3);

    // The tool, with the template named and with the one in its working folder.
    ASSERT_EQ(Qvrtool(Dir(), {"page", "lesson.qvr", "-o", "named.html", "--template",
                              QString::fromStdString(kFixtureTemplate.string())}),
              0);
    ASSERT_EQ(Qvrtool(Dir(), {"page", "lesson.qvr", "-o", "found.html"}), 0);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole pages.
    EXPECT_TRUE(Contents(Path("named.html")) == page);
    EXPECT_TRUE(Contents(Path("found.html")) == page);
}

TEST_F(EditorPageTest, TargetDialogIsTheHtmlSaveDialogCaptionedWithTheCommand) {
    PutTemplate();
    SaveLesson();
    WidgetDialogHost platformDialogs(form_.get());
    form_->SetDialogHost(&platformDialogs);
    std::string name, title, suffix, filters;
    // Whatever window comes up is closed, so that a message box in place of the
    // dialog fails the test instead of waiting.
    WhenShown<QDialog>([&](QDialog* window) {
        // For a window of another kind the cast gives null, the strings stay empty and the checks
        // below fail.
        if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
            name = dialog->objectName().toStdString();
            title = dialog->windowTitle().toStdString();
            suffix = dialog->defaultSuffix().toStdString();
            filters = dialog->nameFilters().join(";").toStdString();
        }
        window->reject();
    });
    form_->OnGeneratePage();
    // platformDialogs dies at the end of this body while the window lives on in the fixture, so
    // the fixture's host goes back first.
    form_->SetDialogHost(&host_);
    EXPECT_EQ(name, "pageDialog");
    EXPECT_EQ(title, "生成网页");
    EXPECT_EQ(suffix, "html");
    // Qt's form of the "*.html|*.html" filter: the label, then the pattern in brackets.
    EXPECT_EQ(filters, "*.html (*.html)");
}

TEST_F(EditorPageTest, UnsavedExperimentAsksToSaveFirst) {
    // With the template in place, the missing save is the only reason left to refuse.
    PutTemplate();
    AddRay();
    form_->OnGeneratePage();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"请先保存实验"});
    EXPECT_TRUE(host_.dialogs.empty());
}

TEST_F(EditorPageTest, WithoutATemplateItSaysSoAndWritesNothing) {
    SaveLesson();
    const std::string before = Listing();
    form_->OnGeneratePage();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"找不到网页模板 quarnex-page.html"});
    EXPECT_TRUE(host_.dialogs.empty());
    EXPECT_EQ(Listing(), before);
}

TEST_F(EditorPageTest, ExistingTargetIsAskedAboutAndCancelKeepsIt) {
    PutTemplate();
    SaveLesson();
    std::ofstream(Path("old.html")) << "an older page";
    host_.files.push_back(Path("old.html"));
    // The first round declines the overwrite and the second accepts it, with the same target both
    // times.
    host_.answers.push_back(Answer::kCancel);
    form_->OnGeneratePage();
    EXPECT_EQ(host_.questions, std::vector<std::string>{kOverwriteQuestionText});
    EXPECT_EQ(Contents(Path("old.html")), "an older page");
    host_.files.push_back(Path("old.html"));
    host_.answers.push_back(Answer::kOk);
    form_->OnGeneratePage();
    EXPECT_EQ(Contents(Path("old.html")), PageOf(saved_));
    EXPECT_TRUE(host_.messages.empty());
}

TEST_F(EditorPageTest, TargetThatIsTheExperimentOrTheTemplateIsRefused) {
    PutTemplate();
    SaveLesson();
    const std::string pageTemplate = Contents(Path("quarnex-page.html"));
    // The link and the "." path below name the same files in another spelling, so comparing path
    // text alone would let them through.
    fs::create_symlink("lesson.qvr", Dir() / "lesson-link.html");
    const std::vector<std::string> targets = {Path("lesson.qvr"), Path("lesson-link.html"),
                                              Path("quarnex-page.html"),
                                              (Dir() / "." / "quarnex-page.html").string()};
    for (const std::string& target : targets) {
        host_.files.push_back(target);
        // An overwrite question would be answered with OK, so only the refusal itself can keep
        // these files unchanged.
        host_.answers.push_back(Answer::kOk);
        form_->OnGeneratePage();
    }
    EXPECT_EQ(host_.messages, std::vector<std::string>(targets.size(), "failed"));
    EXPECT_EQ(host_.details, (std::vector<std::string>{"\"" + targets[0] + "\" 是实验文件本身",
                                                       "\"" + targets[1] + "\" 是实验文件本身",
                                                       "\"" + targets[2] + "\" 是网页模板本身",
                                                       "\"" + targets[3] + "\" 是网页模板本身"}));
    EXPECT_EQ(Contents(Path("lesson.qvr")), saved_);
    EXPECT_EQ(Contents(Path("quarnex-page.html")), pageTemplate);
}

}  // namespace
}  // namespace quarnex
