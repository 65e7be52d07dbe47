// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/page_writer.h"

#include "platform/base64.h"

namespace quarnex {

std::optional<std::string> PageWithExperiment(std::string_view pageTemplate,
                                              std::string_view experiment) {
    const std::string_view start = kExperimentElementStart;
    const std::string_view end = kExperimentElementEnd;
    const std::size_t at = pageTemplate.find(start);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t content = at + start.size();
    // A second element would leave the page two experiments to choose from, and a
    // filled one is a page already, not a template.
    if (pageTemplate.find(start, content) != std::string_view::npos) return std::nullopt;
    if (pageTemplate.substr(content, end.size()) != end) return std::nullopt;
    std::string page;
    const std::string text = Base64(experiment);
    page.reserve(pageTemplate.size() + text.size());
    page.append(pageTemplate.substr(0, content)).append(text).append(pageTemplate.substr(content));
    return page;
}

}  // namespace quarnex
