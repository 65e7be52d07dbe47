// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/generate_page.h"

#include "exporting/page_writer.h"
#include "platform/files.h"
#include "platform/interface_text.h"

namespace quarnex {
namespace {

// Builds the whole page in memory before it opens the target. The target is compared with both
// sources, the template and experiment are read, and PageWithExperiment joins them; then a
// FileSave is opened, written and committed. A step that fails returns at once with a PageOutcome
// whose message tells the kind of failure and whose detail names the file. Details are looked up
// with InterfaceText under this context.
constexpr char kContext[] = "GeneratePage";
// The details, with the quoted path as %1 and the system's reason as %2.
constexpr char kCannotOpen[] = QUARNEX_TEXT("GeneratePage", "无法打开文件 \"%1\": %2");
constexpr char kCannotSave[] = QUARNEX_TEXT("GeneratePage", "无法保存文件 \"%1\": %2");
constexpr char kIsTheExperiment[] = QUARNEX_TEXT("GeneratePage", "\"%1\" 是实验文件本身");
constexpr char kIsTheTemplate[] = QUARNEX_TEXT("GeneratePage", "\"%1\" 是网页模板本身");
constexpr char kNotOneExperimentElement[] =
    QUARNEX_TEXT("GeneratePage", "\"%1\" 中应有且只有一个空的实验元素");

PageOutcome Failure(const char* message, const char* detail,
                    std::initializer_list<std::string_view> parts) {
    // `message` is passed on as it stands; only `detail` is looked up, and `parts` fill its places
    // in order, the path first.
    return {message, InterfaceText(kContext, detail, parts)};
}

}  // namespace

PageOutcome GeneratePage(const std::string& templatePath, const std::string& experimentPath,
                         const std::string& targetPath) {
    // Writing onto either source would replace it with something else.
    if (SameFile(targetPath, experimentPath))
        return Failure(kCopyFailed, kIsTheExperiment, {targetPath});
    if (SameFile(targetPath, templatePath))
        return Failure(kCopyFailed, kIsTheTemplate, {targetPath});
    std::string pageTemplate, experiment;
    if (const FileResult read = ReadWholeFile(templatePath, pageTemplate); !read.ok)
        return Failure(kCopyFailed, kCannotOpen, {templatePath, read.reason});
    if (const FileResult read = ReadWholeFile(experimentPath, experiment); !read.ok)
        return Failure(kReadFailed, kCannotOpen, {experimentPath, read.reason});
    const std::optional<std::string> page = PageWithExperiment(pageTemplate, experiment);
    // Here the message is looked up as well, so this outcome is built without Failure.
    if (!page)
        return {InterfaceText(kContext, kBadPageTemplate),
                InterfaceText(kContext, kNotOneExperimentElement, {templatePath})};

    FileSave file(targetPath);
    if (const FileResult opened = file.Open(); !opened.ok)
        return Failure(kCopyFailed, kCannotSave, {targetPath, opened.reason});
    FileResult written = file.Write(*page);
    // Commit runs only after a complete write, and either failure reaches the check below with its
    // own reason.
    if (written.ok) written = file.Commit();
    if (!written.ok) return Failure(kAppendFailed, kCannotSave, {targetPath, written.reason});
    return {};
}

}  // namespace quarnex
