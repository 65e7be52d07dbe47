// SPDX-License-Identifier: GPL-3.0-or-later
// "最近的文件" in the file menu: filled by opening and saving, kept in the
// settings (a scratch folder in the tests), a gone file reported and dropped.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <filesystem>

#include "editor_window_fixture.h"
#include "product/product_settings.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// Each test starts with an empty list in both places, before the window reads it.
struct EmptyRecentList {
    EmptyRecentList() {
        QSettings(product::kSettingsOrganization, product::kSettingsApplication)
            .remove("recentFiles");
        QSettings().remove("recentFiles");
    }
};

class EditorRecentFilesTest : private EmptyRecentList, public EditorWindowTest {
  protected:
    static std::vector<std::string> Shown(EditorWindow& form) {
        std::vector<std::string> out;
        for (QAction* a : form.findChild<QMenu*>("recentFilesMenu")->actions())
            out.push_back(a->text().toStdString());
        return out;
    }
    std::vector<std::string> Shown() { return Shown(*form_); }
    QAction* Entry(int i) { return form_->findChild<QMenu*>("recentFilesMenu")->actions().at(i); }
    void SaveAs(const std::string& name) {
        host_.files.push_back(Path(name));
        form_->OnSaveAs();
    }
};

TEST_F(EditorRecentFilesTest, OpenedAndSavedFilesNewestFirstAndOpenedFromTheMenu) {
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(form_->findChild<QMenu*>("recentFilesMenu")->isEnabled());
    SaveFileWithRays(Path("two.qvr"), 2);
    form_->OpenFile(Path("two.qvr"));
    AddRay();
    SaveAs("mine");
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"&1 " + Path("mine.qvr"), "&2 " + Path("two.qvr")}));
    EXPECT_TRUE(form_->findChild<QMenu*>("recentFilesMenu")->isEnabled());

    // The experiment changed since it was saved: the save question first, as Open
    // asks it.
    AddRay();
    host_.answers.push_back(Answer::kNo);
    Entry(1)->trigger();
    EXPECT_EQ(host_.questions, std::vector<std::string>{kSaveQuestionText});
    EXPECT_EQ(state().fileName, Path("two.qvr"));
    EXPECT_EQ(state().lightRays.count, 2);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"&1 " + Path("two.qvr"), "&2 " + Path("mine.qvr")}));
}

// The list lives in the editor's own settings file; one that earlier versions left in
// the settings without an organisation is taken over once.
TEST_F(EditorRecentFilesTest, KeptInTheEditorsSettingsAndTakenOverFromTheMisplacedOnes) {
    SaveFileWithRays(Path("old.qvr"), 1);
    SaveFileWithRays(Path("new.qvr"), 1);
    QSettings().setValue("recentFiles", QStringList{QString::fromStdString(Path("old.qvr"))});
    form_->OpenFile(Path("new.qvr"));
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"&1 " + Path("new.qvr"), "&2 " + Path("old.qvr")}));
    EXPECT_FALSE(QSettings().contains("recentFiles"));
    const QSettings own(product::kSettingsOrganization, product::kSettingsApplication);
    EXPECT_EQ(own.value("recentFiles").toStringList(),
              (QStringList{QString::fromStdString(Path("new.qvr")),
                           QString::fromStdString(Path("old.qvr"))}));
}

TEST_F(EditorRecentFilesTest, GoneFileSaysSoAndLeavesTheList) {
    SaveFileWithRays(Path("gone.qvr"), 1);
    SaveFileWithRays(Path("kept.qvr"), 1);
    form_->OpenFile(Path("gone.qvr"));
    form_->OpenFile(Path("kept.qvr"));
    fs::remove(Path("gone.qvr"));
    Entry(1)->trigger();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"找不到文件 " + Path("gone.qvr")});
    EXPECT_TRUE(host_.questions.empty());
    EXPECT_EQ(state().fileName, Path("kept.qvr"));
    EXPECT_EQ(Shown(), std::vector<std::string>{"&1 " + Path("kept.qvr")});
}

TEST_F(EditorRecentFilesTest, EightAtMostAndKeptForTheNextWindow) {
    AddRay();
    for (char name = '1'; name <= '9'; ++name) SaveAs(std::string(1, name));
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.front(), "&1 " + Path("9.qvr"));
    EXPECT_EQ(shown.back(), "&8 " + Path("2.qvr"));
    EditorWindow next;
    EXPECT_EQ(Shown(next), shown);
}

}  // namespace
}  // namespace quarnex
