/*
 * Builds a web page by placing an experiment file's content into a page template and saving the
 * result at the target path. Both sources are read and combined in memory before the target is
 * opened, so an unreadable source or an unsuitable template ends the work before any saving
 * starts. A failure returns a message constant with a Chinese sentence that names the file
 * concerned; success returns an empty outcome.
 */
#include "editor/generate_page.h"

#include "editor/page_writer.h"
#include "platform/files.h"

namespace quarnex {
namespace {

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

PageOutcome CannotRead(const char* message, const std::string& path, const FileResult& read) {
    return {message, "无法打开文件 " + Quoted(path) + ": " + read.reason};
}

PageOutcome CannotSave(const char* message, const std::string& path, const FileResult& written) {
    return {message, "无法保存文件 " + Quoted(path) + ": " + written.reason};
}

}  // namespace

PageOutcome GeneratePage(const std::string& templatePath, const std::string& experimentPath,
                         const std::string& targetPath) {
    // Writing onto either source would replace it with something else.
    if (SameFile(targetPath, experimentPath))
        return {kCopyFailed, Quoted(targetPath) + " 是实验文件本身"};
    if (SameFile(targetPath, templatePath))
        return {kCopyFailed, Quoted(targetPath) + " 是网页模板本身"};
    std::string pageTemplate, experiment;
    if (const FileResult read = ReadWholeFile(templatePath, pageTemplate); !read.ok)
        return CannotRead(kCopyFailed, templatePath, read);
    if (const FileResult read = ReadWholeFile(experimentPath, experiment); !read.ok)
        return CannotRead(kReadFailed, experimentPath, read);
    const std::optional<std::string> page = PageWithExperiment(pageTemplate, experiment);
    if (!page) return {kBadPageTemplate, Quoted(templatePath) + " 中应有且只有一个空的实验元素"};

    FileSave file(targetPath);
    if (const FileResult opened = file.Open(); !opened.ok)
        return CannotSave(kCopyFailed, targetPath, opened);
    FileResult written = file.Write(*page);
    // Commit runs only after a successful write, and its result replaces the write's, so the one
    // check below covers both steps.
    if (written.ok) written = file.Commit();
    if (!written.ok) return CannotSave(kAppendFailed, targetPath, written);
    return {};
}

}  // namespace quarnex
