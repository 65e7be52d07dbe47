// SPDX-License-Identifier: GPL-3.0-or-later
// The web page of an experiment: the page template with the experiment file's
// bytes embedded, which the page opens at start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnex {

// The template's place for the experiment, written exactly so: the page reads the
// element's text as base64, and an empty one means "no experiment".
inline constexpr char kExperimentElementStart[] =
    R"(<script id="quarnex-experiment" type="application/x-quarnex-experiment">)";
inline constexpr char kExperimentElementEnd[] = "</script>";

// The template's bytes with the base64 of `experiment` put into its experiment
// element; everything else unchanged. Nothing when the template has no experiment
// element, more than one, or one that is not empty.
std::optional<std::string> PageWithExperiment(std::string_view pageTemplate,
                                              std::string_view experiment);

}  // namespace quarnex
