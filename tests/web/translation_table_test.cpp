// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/translation_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

namespace quarnex::web {
namespace {

// Feeds small texts to TranslationTableOf and compares what comes back. Each text is written to
// texts.ts in a folder that lives as long as its test, and the path goes to the reader. One test
// expects rows of context, source and translation in file order; the other expects no value for
// broken or missing input.
QString Written(const QTemporaryDir& dir, const char* text) {
    const QString path = dir.filePath("texts.ts");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
}

// Finished and unfinished-but-written messages stay; empty ones and those lupdate
// found gone do not; each keeps its own context.
TEST(TranslationTable, EveryWrittenTranslationWithItsContext) {
    const QTemporaryDir dir;
    const QString path = Written(dir, R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>A</name>
    <message><source>光线</source><translation>Ray</translation></message>
    <message><source>注释</source><translation type="unfinished"></translation></message>
    <message><source>棱镜</source><translation type="vanished">Prism</translation></message>
</context>
<context>
    <name>B</name>
    <message><source>光线</source><translation type="unfinished">Light ray</translation></message>
    <message><source>镜子</source><translation type="obsolete">Mirror</translation></message>
</context>
</TS>
)");
    const auto table = TranslationTableOf(path);
    // Stops the test here on an empty result, since the comparison below dereferences it.
    ASSERT_TRUE(table.has_value());
    // Five messages go in and two rows come out: the same source stands under both A and B, so
    // neither context may overwrite the other.
    const QJsonArray expected{QJsonArray{"A", QString::fromUtf8("光线"), "Ray"},
                              QJsonArray{"B", QString::fromUtf8("光线"), "Light ray"}};
    EXPECT_EQ(*table, expected);
}

TEST(TranslationTable, NothingFromAFileThatIsNoTranslationFile) {
    const QTemporaryDir dir;
    // Well-formed XML with another root, then the right root cut off before its closing tags.
    const char* const faulty[] = {
        "<html><body/></html>",
        "<TS><context><name>A</name><message><source>x</source>",
    };
    for (const char* text : faulty) EXPECT_FALSE(TranslationTableOf(Written(dir, text))) << text;
    EXPECT_FALSE(TranslationTableOf(dir.filePath("missing.ts")));
}

}  // namespace
}  // namespace quarnex::web
