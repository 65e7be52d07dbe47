// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core_constants.h"

#include "editing/mouse.h"
#include "editing/nudge.h"
#include "editing/property_edit.h"
#include "engine/user_frame.h"
#include "web/core/page_events.h"

namespace quarnex::web {

// Gathers the core's enum codes and sizes into one JSON object, so that the page's script and the
// core agree on the numbers they exchange. Events and open refusals are copied from the tables in
// page_events.h, so a new table row appears here by itself. Buttons, dialogs and sizes are listed
// by hand and need a line here for each new entry.
QJsonObject CoreConstants() {
    QJsonObject events;
    for (const EventName& event : kPostedEvents)
        events.insert(event.name, static_cast<int>(event.kind));
    const QJsonObject buttons{{"left", static_cast<int>(MouseButton::kLeft)},
                              {"right", static_cast<int>(MouseButton::kRight)},
                              {"middle", static_cast<int>(MouseButton::kMiddle)}};
    QJsonObject openRefusals;
    for (const OpenRefusalName& refusal : kOpenRefusals)
        openRefusals.insert(refusal.name, static_cast<int>(refusal.refusal));
    const QJsonObject workArea{{"width", kWorkAreaWidth}, {"height", kWorkAreaHeight}};
    // The property dialogs by the page's name for them.
    auto code = [](PropertyDialog d) { return static_cast<int>(d); };
    // The codes are the PropertyDialog values that export_editor_shell also uses, as decimal
    // strings, to key its dialogs.
    const QJsonObject dialogs{{"none", code(PropertyDialog::kNone)},
                              {"experiment", code(PropertyDialog::kExperiment)},
                              {"lens", code(PropertyDialog::kLens)},
                              {"sphericalMirror", code(PropertyDialog::kSphericalMirror)},
                              {"note", code(PropertyDialog::kNote)}};
    // A kNudge event carries its own dx and dy, so the distances must be known before posting.
    const QJsonObject nudge{{"step", kNudgeStep}, {"shiftStep", kShiftNudgeStep}};
    return QJsonObject{{"events", events},     {"buttons", buttons}, {"openRefusals", openRefusals},
                       {"workArea", workArea}, {"dialogs", dialogs}, {"nudge", nudge}};
}

}  // namespace quarnex::web
