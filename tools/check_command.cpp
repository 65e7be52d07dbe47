// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/check_command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <ostream>

#include "exporting/refusal.h"
#include "model/experiment_file.h"
#include "model/kind_table.h"
#include "platform/text_codec.h"

namespace quarnex {

// Loads an experiment and summarises the loaded state as one line of compact JSON. A refused file
// goes to PrintRefusal instead, and `out` stays empty.
int RunCheck(const std::string& fileName, std::ostream& out, std::ostream& err) {
    auto state = std::make_unique<WorkAreaState>();
    const LoadOutcome outcome = LoadExperiment(*state, fileName);
    if (!outcome.accepted()) {
        PrintRefusal(outcome, err);
        return 1;
    }
    QJsonObject counts;
    const auto count = [&](const auto& table, int kindCode) {
        counts.insert(ShortNameOf(kindCode), table.count);
    };
    // First-version kinds are listed even when their count is 0. Second-version kinds appear only
    // when the state needs version 2, so a reader of the JSON must allow for their absence.
    ForEachTableIn<FirstVersionKinds>(*state, count);
    const int version = FileVersionOf(*state);
    if (version == 2) ForEachTableIn<SecondVersionKinds>(*state, count);
    QJsonObject report;
    report.insert("version", version);
    report.insert("counts", counts);
    report.insert("origin", QJsonArray{state->originX, state->originY});
    report.insert("scale", state->scale);
    // The state keeps text in the local encoding, while fromStdString expects UTF-8.
    report.insert("description", QString::fromStdString(LocalToUtf8(state->description)));
    out << QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() << '\n';
    return 0;
}

}  // namespace quarnex
