// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the page found as the help command finds it in the data folders,
// shown inside the editor with its pictures and inner links, back and forward; web
// and mail links handed to the opener.
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <set>

#include "editor/help_window.h"
#include "editor_window_fixture.h"
#include "tests/support/interface_language_scope.h"

namespace quarnex {
namespace {

// A page with a red picture, links inside and out, and a section far below.
std::string PageHtml(const std::string& title) {
    // The title is the one part that differs between pages, so the tests can tell which of several
    // pages was loaded.
    std::string html = "<html><head><title>" + title +
                       "</title></head><body>"
                       "<p><img src=\"picture.png\"></p>"
                       "<p><a href=\"#far\">下面一节</a> <a href=\"https://example.org/more\">"
                       "网页链接</a> <a href=\"mailto:teacher@example.org\">写信链接</a></p>";
    // 120 lines make the page much taller than the window, so that the link to "far" has to
    // scroll.
    for (int i = 0; i < 120; ++i) html += "<p>填充的一行</p>";
    return html + "<h2 id=\"far\">远处的一节</h2><p>这里是最后。</p></body></html>";
}

// Points the data folders at the test's own directory, so that help pages installed on the machine
// cannot be found. Most tests write a page, open it through the editor and then work on the
// window's browser.
class EditorHelpTest : public EditorWindowTest {
  protected:
    // The data folders QStandardPaths gives are the test's own: the user's and the
    // system's.
    void SetUp() override {
        EditorWindowTest::SetUp();
        // The old values are read before they are replaced below, and TearDown() puts them back,
        // since the environment is shared by all tests in the process.
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"})
            savedVariables_.emplace_back(name, qgetenv(name));
        qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString(UserData().string())));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(QString::fromStdString(SystemData().string())));
    }
    void TearDown() override {
        for (const auto& [name, value] : savedVariables_) qputenv(name, value);
        EditorWindowTest::TearDown();
    }
    // The folder names hold a space, so the path has to survive being turned into an address for
    // the browser.
    std::filesystem::path UserData() const { return Dir() / "user data"; }
    std::filesystem::path SystemData() const { return Dir() / "system data"; }
    static std::filesystem::path HelpIn(const std::filesystem::path& dataFolder) {
        return dataFolder / "quarnex" / "help";
    }

    // Writes the Chinese page name, index.htm, and beside it the picture that the page refers to
    // by a relative address. The picture's 40 by 30 pixels are counted in a later test.
    void WritePage(const std::filesystem::path& folder, const std::string& title) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "index.htm") << PageHtml(title);
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(QString::fromStdString((folder / "picture.png").string())));
    }
    // Also used before any help command has run, so it relies on the editor having the window from
    // the start.
    HelpWindow* Help() { return form_->findChild<HelpWindow*>(); }
    QTextBrowser* Browser() { return Help()->findChild<QTextBrowser*>("TextBrowser1"); }
    QToolButton* Navigation(const char* name) { return Help()->findChild<QToolButton*>(name); }
    int Scrolled() { return Browser()->verticalScrollBar()->value(); }
    // Every link of the page that leads to a place inside it.
    std::vector<QString> InnerLinks() {
        // Walks the document's fragments rather than the HTML source, so it sees the links as the
        // browser laid them out. Addresses that do not begin with "#" are left out.
        std::vector<QString> links;
        for (QTextBlock block = Browser()->document()->begin(); block.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref().startsWith('#'))
                    links.push_back(it.fragment().charFormat().anchorHref());
        return links;
    }
    // Clicks, in the help window, the middle of the first two characters of the
    // link to `href`.
    void ClickLink(const QString& href) {
        // Works on the first fragment whose address equals `href` exactly. cursorRect() gives
        // viewport coordinates, so the click is sent to viewport() and the link must be in view at
        // that moment.
        QTextDocument* document = Browser()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().anchorHref() != href) continue;
                QTextCursor cursor(document);
                cursor.setPosition(fragment.position());
                const QRect first = Browser()->cursorRect(cursor);
                cursor.setPosition(fragment.position() + 1);
                // The two cursor places lie before and after the link's first character, so their
                // mean falls inside it. With x at 100 and 116, for example, the click lands at
                // 108.
                const QPoint middle((first.x() + Browser()->cursorRect(cursor).x()) / 2,
                                    first.center().y());
                QTest::mouseClick(Browser()->viewport(), Qt::LeftButton, {}, middle);
                return;
            }
        }
        // Reached when no fragment matched. Without it a misspelt address would pass as a click
        // that had no effect.
        ADD_FAILURE() << "no link to " << href.toStdString();
    }
    // Each link to a place inside the shown page scrolls to a place of its own, and
    // Back returns to the top.
    void ExpectEachInnerLinkLeadsToItsOwnSection() {
        const std::vector<QString> links = InnerLinks();
        // Keeps the loop from passing with little or nothing to check if the page lost its links.
        ASSERT_GE(links.size(), 8u);
        std::set<int> places;
        for (const QString& link : links) {
            SCOPED_TRACE(link.toStdString());
            ClickLink(link);
            EXPECT_GT(Scrolled(), 0);
            places.insert(Scrolled());
            Navigation("BackButton")->click();
            // The next ClickLink() needs the links in view again, so going on from another place
            // would make later results meaningless.
            ASSERT_EQ(Scrolled(), 0);
        }
        // The set drops equal positions. If two links led to the same place, or a missing section
        // left the page where another link had led, it would hold fewer entries than there are
        // links.
        EXPECT_EQ(places.size(), links.size());
    }
    // Checks the title to tell the pages apart, and the last paragraph to show that the document
    // was loaded to its end.
    void ExpectPageShown(const std::string& title) {
        ASSERT_NE(Help(), nullptr);
        EXPECT_TRUE(Help()->isVisible());
        EXPECT_EQ(Help()->windowTitle().toStdString(), "Zorvath光学实验室 帮助");
        EXPECT_EQ(Browser()->documentTitle().toStdString(), title);
        EXPECT_TRUE(Browser()->toPlainText().contains("这里是最后。"));
    }

    std::vector<std::pair<const char*, QByteArray>> savedVariables_;
};

TEST_F(EditorHelpTest, MenuButtonAndF1ShowThePageInOneWindowOfTheEditor) {
    WritePage(HelpIn(UserData()), "实验室帮助");
    form_->findChild<QAction*>("helpItem")->trigger();
    ExpectPageShown("实验室帮助");
    HelpWindow* window = Help();
    // Hidden between the three ways of opening it, so that each has to show the window by itself.
    window->hide();
    form_->findChild<QToolButton*>("helpButton")->click();
    EXPECT_TRUE(window->isVisible());
    window->hide();
    form_->activateWindow();
    // A shortcut reaches its command only in an active window, so the key is sent after the window
    // system has made it active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form_->findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(host_.addresses.empty()) << "the page is not handed to the opener";
    EXPECT_TRUE(host_.messages.empty());
}

TEST_F(EditorHelpTest, PictureBesideThePageIsShown) {
    WritePage(HelpIn(UserData()), "实验室帮助");
    form_->OnHelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Help()));
    const QImage shown = Browser()->viewport()->grab().toImage();
    int red = 0;
    // Adds 1 for each pure red pixel. The sum must be exactly 40 * 30 = 1200, so a missing, cut or
    // scaled picture fails.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) red += shown.pixelColor(x, y) == Qt::red;
    EXPECT_EQ(red, 40 * 30);
}

TEST_F(EditorHelpTest, InnerLinkGoesDownAndBackAndForwardReturn) {
    WritePage(HelpIn(UserData()), "实验室帮助");
    form_->OnHelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Help()));
    ASSERT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Navigation("BackButton")->isEnabled());
    ClickLink("#far");
    EXPECT_EQ(Browser()->source().fragment(), "far");
    // Remembered so that Forward and a second OnHelp() can be checked against the very same
    // position.
    const int far = Scrolled();
    EXPECT_GT(far, 0);
    ASSERT_TRUE(Navigation("BackButton")->isEnabled());
    EXPECT_FALSE(Navigation("ForwardButton")->isEnabled());
    Navigation("BackButton")->click();
    EXPECT_EQ(Scrolled(), 0);
    ASSERT_TRUE(Navigation("ForwardButton")->isEnabled());
    Navigation("ForwardButton")->click();
    EXPECT_EQ(Scrolled(), far);
    // Opened again on the same page, the window keeps the reader's place.
    form_->OnHelp();
    EXPECT_EQ(Scrolled(), far);
    EXPECT_TRUE(host_.addresses.empty());
}

// Links to other programs go to the opener and leave the page alone; a failing opener must be
// reported with the address.
TEST_F(EditorHelpTest, WebAndMailLinksGoToTheOpenerOrSayTheyCannot) {
    WritePage(HelpIn(UserData()), "实验室帮助");
    form_->OnHelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Help()));
    const QUrl page = Browser()->source();
    ClickLink("https://example.org/more");
    ClickLink("mailto:teacher@example.org");
    EXPECT_EQ(host_.addresses,
              (std::vector<std::string>{"https://example.org/more", "mailto:teacher@example.org"}));
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(Browser()->source(), page) << "the window stays on its page";
    // Before this point both links were accepted without a message, so the one message below
    // belongs to the third click.
    host_.openerFails = true;
    ClickLink("https://example.org/more");
    EXPECT_EQ(host_.messages, std::vector<std::string>{"无法打开网页: https://example.org/more"});
}

TEST_F(EditorHelpTest, PageIsFoundInTheDataFoldersNotInTheWorkingDirectory) {
    // A decoy that must not be shown, told apart from the real pages by its title.
    WritePage(Dir(), "工作目录里的页");
    WritePage(HelpIn(SystemData()), "装好的页");
    form_->OnHelp();
    ExpectPageShown("装好的页");
    // Looked for at every command: the user's own data folder comes first.
    WritePage(HelpIn(UserData()), "用户自己的页");
    form_->OnHelp();
    ExpectPageShown("用户自己的页");
    // Changing to a page from another folder clears the history, so Back cannot return to the page
    // of the system folder.
    EXPECT_FALSE(Navigation("BackButton")->isEnabled()) << "a new page starts a new history";
}

TEST_F(EditorHelpTest, ShippedPageLeadsEachInnerLinkToItsOwnSection) {
    std::filesystem::create_directories(HelpIn(SystemData()));
    // The page alone is copied from the source tree into the system folder, so it is reached
    // through the same lookup as an installed one.
    std::filesystem::copy_file(
        std::filesystem::path(QUARNEX_SOURCE_DIR) / "editor" / "help" / "index.htm",
        HelpIn(SystemData()) / "index.htm");
    form_->OnHelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Help()));
    EXPECT_EQ(Browser()->documentTitle().toStdString(), "Zorvath光学实验室 帮助");
    ExpectEachInnerLinkLeadsToItsOwnSection();
}

TEST_F(EditorHelpTest, ShippedEnglishPageLeadsEachInnerLinkToItsOwnSectionAndToTheChinesePage) {
    const std::filesystem::path help =
        std::filesystem::path(QUARNEX_SOURCE_DIR) / "editor" / "help";
    // Shown straight from the source tree and not from a copy, because the link to the Chinese
    // page needs index.htm beside it.
    Help()->ShowPage(QString::fromStdString((help / "index.en.htm").string()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Help()));
    EXPECT_EQ(Browser()->documentTitle().toStdString(), "Zorvath Optics Lab Help");
    ExpectEachInnerLinkLeadsToItsOwnSection();
    ClickLink("index.htm");
    EXPECT_EQ(Browser()->source(),
              QUrl::fromLocalFile(QString::fromStdString((help / "index.htm").string())));
    EXPECT_EQ(Browser()->documentTitle().toStdString(), "Zorvath光学实验室 帮助");
}

TEST_F(EditorHelpTest, WithoutAPageInTheDataFoldersTheCommandSaysSo) {
    WritePage(Dir(), "工作目录里的页");
    // The other language's page is not this one.
    std::filesystem::create_directories(HelpIn(UserData()));
    std::ofstream(HelpIn(UserData()) / "index.en.htm") << PageHtml("另一种语言的页");
    form_->OnHelp();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"找不到帮助文件 index.htm"});
    // The window must stay closed, since showing it empty would hide the reason given in the
    // message.
    EXPECT_FALSE(Help()->isVisible());
}

// The page of the language in force; a window left open turns to the other page at a
// switch and back.
TEST_F(EditorHelpTest, ThePageOfTheLanguageInForceAndAnOpenWindowFollowsASwitch) {
    std::filesystem::create_directories(HelpIn(UserData()));
    std::ofstream(HelpIn(UserData()) / "index.htm") << PageHtml("中文帮助");
    std::ofstream(HelpIn(UserData()) / "index.en.htm") << PageHtml("English help");
    struct PageCase {
        InterfaceLanguage language;
        const char* file;
        const char* title;
    };
    const PageCase cases[] = {{InterfaceLanguage::kChinese, "index.htm", "中文帮助"},
                              {InterfaceLanguage::kEnglish, "index.en.htm", "English help"}};
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Made anew in each pass, before the help item is triggered, because the command picks the
        // page by the language then in force.
        InterfaceLanguageScope scope(c.language);
        form_->findChild<QAction*>("helpItem")->trigger();
        EXPECT_EQ(Browser()->source().fileName().toStdString(), c.file);
        EXPECT_EQ(Browser()->documentTitle().toStdString(), c.title);
        // Closed so that the next pass has to open the window itself and does not check one left
        // over from the pass before.
        Help()->close();
    }
    form_->findChild<QAction*>("helpItem")->trigger();
    // English comes first because the window has just been opened in Chinese, so both steps are
    // real switches. The last one leaves Chinese in force, which the other tests here count on.
    for (const PageCase& c : {cases[1], cases[0]}) {
        SCOPED_TRACE(c.file);
        SwitchInterfaceLanguage(c.language);
        EXPECT_TRUE(Help()->isVisible());
        EXPECT_EQ(Browser()->source().fileName().toStdString(), c.file);
        EXPECT_EQ(Browser()->documentTitle().toStdString(), c.title);
    }
}

}  // namespace
}  // namespace quarnex
