// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/translation_table.h"

#include <QFile>
#include <QXmlStreamReader>

namespace quarnex::web {
namespace {

// Flattens a .ts file into rows in one forward pass over a single shared reader.
// TranslationTableOf walks the contexts, ReadContext the messages of one, and ReadMessage the
// children of one message. Each helper must leave the reader at the end of its own element, or the
// caller's loop would lose its place.
struct Message {
    QString source;
    QString translation;
    bool kept = true;
};

Message ReadMessage(QXmlStreamReader& xml) {
    Message message;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Taken before readElementText, which moves the reader on to the end tag, where the
            // attributes are gone.
            const auto type = xml.attributes().value("type");
            message.kept = type != u"vanished" && type != u"obsolete";
            message.translation = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

void ReadContext(QXmlStreamReader& xml, QJsonArray& table) {
    QString context;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The row takes the context name read so far, so the name has to precede the messages.
            const Message message = ReadMessage(xml);
            if (message.kept && !message.translation.isEmpty())
                table.append(QJsonArray{context, message.source, message.translation});
        } else {
            xml.skipCurrentElement();
        }
    }
}

}  // namespace

std::optional<QJsonArray> TranslationTableOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"TS") return std::nullopt;
    QJsonArray table;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"context")
            ReadContext(xml, table);
        else
            xml.skipCurrentElement();
    }
    // The loops also end on malformed XML; without this check a table cut short would pass as
    // complete.
    if (xml.hasError()) return std::nullopt;
    return table;
}

}  // namespace quarnex::web
