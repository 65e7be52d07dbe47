// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the note and the fields an experiment file stores of it.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "platform/interface_text.h"

namespace quarnex {

// Note (annotation): label is its one line of text, (x2, y2) follows from the text
// extent.
struct Note {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int red = 0, green = 0, blue = 0;
    int fontSize = 0;  // points
    std::string fontName;
};

// The stored fields in file order (see model/stored_fields.h).
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, Note>
void VisitStoredFields(V& v, R& r) {
    v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
    v.String(r.label, QUARNEX_TEXT("ExperimentFile", "文字")), v.WholeFloat(r.fontSize);
    v.String(r.fontName, QUARNEX_TEXT("ExperimentFile", "字体名"));
    v.Int(r.red), v.Int(r.green), v.Int(r.blue);
}

}  // namespace quarnex
