// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/page_command.h"

#include <memory>
#include <ostream>

#include "exporting/file_names.h"
#include "exporting/generate_page.h"
#include "exporting/refusal.h"
#include "model/experiment_file.h"

namespace quarnex {

// Checks that the experiment loads, then has GeneratePage write the page from the file's name and
// the template. The loaded state serves only that check. Since loading comes first, a bad file is
// reported even when the template is missing too.
int RunPage(const std::string& fileName, const std::string& outPath,
            const std::optional<std::string>& pageTemplate, std::ostream& err) {
    auto state = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome = LoadExperiment(*state, fileName);
    if (!outcome.accepted()) {
        PrintRefusal(outcome, err);
        return 1;
    }
    if (!pageTemplate) {
        err << kNoPageTemplate << kPageTemplateFileName << '\n';
        return 1;
    }
    const PageOutcome page = GeneratePage(*pageTemplate, fileName, outPath);
    if (page.ok()) return 0;
    err << page.message << '\n';
    if (!page.detail.empty()) err << page.detail << '\n';
    return 1;
}

}  // namespace quarnex
