// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core_constants.h"

#include "editing/mouse.h"
#include "engine/user_frame.h"
#include "web/core/page_events.h"

namespace quarnex::web {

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
    return QJsonObject{{"events", events},
                       {"buttons", buttons},
                       {"openRefusals", openRefusals},
                       {"workArea", workArea}};
}

}  // namespace quarnex::web
