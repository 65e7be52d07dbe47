// SPDX-License-Identifier: GPL-3.0-or-later
// "打印...": the print dialog answered with a PDF file, which gets one page with the
// work area and the description; a cancelled dialog prints nothing.
#include <QRegularExpression>
#include <filesystem>

#include "editor/editor_window.h"
#include "editor_window_fixture.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

class EditorPrintTest : public EditorWindowTest {
  protected:
    void Print(std::optional<std::string> file) {
        host_.printFiles.push_back(std::move(file));
        form_->OnPrint();
    }
    // The page objects of a PDF file ("/Type /Page", not the "/Type /Pages" tree).
    static int PageCount(const std::string& pdf) {
        static const QRegularExpression page("/Type\\s*/Page(?![a-zA-Z])");
        int pages = 0;
        auto found = page.globalMatch(QString::fromLatin1(pdf.data(), qsizetype(pdf.size())));
        for (; found.hasNext(); found.next()) ++pages;
        return pages;
    }
};

TEST_F(EditorPrintTest, PrintsOnePageToTheChosenPdfFile) {
    AddRay();
    state().description = "lenses";
    form_->ReDraw();
    Print(Path("page.pdf"));
    const std::string pdf = Contents(Path("page.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_TRUE(host_.messages.empty());
}

// The print dialog offers "白色背景", ticked at first and kept as the user leaves it.
TEST_F(EditorPrintTest, WhiteBackgroundIsOfferedOnAtFirstAndKept) {
    AddRay();
    host_.options.push_back(false);
    Print(Path("black.pdf"));
    Print(Path("again.pdf"));
    ASSERT_EQ(host_.optionsShown.size(), 2u);
    EXPECT_EQ(host_.optionsShown[0], (std::pair<std::string, bool>{"白色背景", true}));
    EXPECT_EQ(host_.optionsShown[1], (std::pair<std::string, bool>{"白色背景", false}));
    EXPECT_EQ(PageCount(Contents(Path("again.pdf"))), 1);
}

TEST_F(EditorPrintTest, CancelledDialogPrintsNothing) {
    Print(std::nullopt);
    EXPECT_TRUE(fs::is_empty(Dir()));
    EXPECT_TRUE(host_.messages.empty());
}

TEST_F(EditorPrintTest, UnwritablePdfFileIsSaid) {
    Print(Path("gone/page.pdf"));
    EXPECT_EQ(host_.messages, std::vector<std::string>{"无法打印"});
}

}  // namespace
}  // namespace quarnex
