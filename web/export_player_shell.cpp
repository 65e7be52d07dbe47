// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the page shows round its work area as the desktop player shows it,
// read off the player's own window: the tool bar in its order with each button's
// picture (PNG data addresses) and state at start, the status panels' widths, and the
// addresses the links open; then, in Chinese and in English, the window's caption,
// each button's hint, the credit, the about window's caption, text and buttons, and
// the page's own texts. The English table of the core's texts (every translation of
// quarnex_en.ts) goes with them. The page's script takes it as quarnexPlayerShell.
//   export_player_shell OUT.js quarnex_en.ts
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

#include "player/about_dialog.h"
#include "player/player_window.h"
#include "product/product_settings.h"
#include "qt/interface_language.h"
#include "web/core_constants.h"
#include "web/page_texts.h"
#include "web/translation_table.h"

namespace {

QString PngAddress(const QIcon& icon, QSize size) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.pixmap(size).toImage().save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

// "确定(&O)" is shown as "确定(O)".
QString WithoutMnemonic(QString text) {
    return text.remove('&');
}

QToolBar* ToolBarOf(const quarnex::PlayerWindow& form) {
    return form.findChild<QToolBar*>("toolBar");
}

QToolButton* ButtonOf(const QToolBar& bar, QAction* action) {
    return qobject_cast<QToolButton*>(bar.widgetForAction(action));
}

QJsonArray ToolBarItems(const quarnex::PlayerWindow& form) {
    const QToolBar& bar = *ToolBarOf(form);
    QJsonArray items;
    for (QAction* action : bar.actions()) {
        if (action->isSeparator()) {
            items.append(QJsonObject{{"separator", true}});
            continue;
        }
        const QToolButton* button = ButtonOf(bar, action);
        if (!button) continue;
        items.append(QJsonObject{{"name", button->objectName()},
                                 {"picture", PngAddress(button->icon(), bar.iconSize())},
                                 {"toggle", button->isCheckable()},
                                 {"down", button->isChecked()}});
    }
    return items;
}

QJsonObject HintsOf(const quarnex::PlayerWindow& form) {
    const QToolBar& bar = *ToolBarOf(form);
    QJsonObject hints;
    for (QAction* action : bar.actions())
        if (const QToolButton* button = ButtonOf(bar, action))
            hints.insert(button->objectName(), button->toolTip());
    return hints;
}

const QLabel* StatusPanel(const quarnex::PlayerWindow& form, int i) {
    return form.statusBar()->findChild<QLabel*>(quarnex::kStatusPanelNames[i]);
}

// The least width of each status panel; the last one also holds the credit.
QJsonObject StatusBarOf(const quarnex::PlayerWindow& form) {
    QJsonArray widths;
    for (int i = 0; i < 4; ++i) widths.append(StatusPanel(form, i)->minimumWidth());
    return QJsonObject{{"widths", widths}};
}

QJsonObject AboutOf(const quarnex::PlayerWindow& form) {
    const auto* about = form.findChild<quarnex::PlayerAboutDialog*>();
    QJsonObject buttons;
    for (const char* name : {"okButton", "downloadButton"})
        buttons.insert(name, WithoutMnemonic(about->findChild<QPushButton*>(name)->text()));
    return QJsonObject{{"caption", about->windowTitle()},
                       {"text", about->findChild<QTextEdit*>("aboutText")->toPlainText()},
                       {"buttons", buttons}};
}

// Every text the page shows, in the interface's language.
QJsonObject TextsOf(const quarnex::PlayerWindow& form) {
    return QJsonObject{{"title", form.windowTitle()},
                       {"hints", HintsOf(form)},
                       {"credit", StatusPanel(form, 3)->text()},
                       {"about", AboutOf(form)},
                       {"page", quarnex::web::PageTexts()}};
}

void UseLanguage(QApplication& app, quarnex::InterfaceLanguage language) {
    quarnex::InstallInterfaceLanguage(app, language);
    // The application posts LanguageChange to each window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: export_player_shell OUT.js quarnex_en.ts\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto englishTable = quarnex::web::TranslationTableOf(QString::fromLocal8Bit(argv[2]));
    if (!englishTable) {
        std::fprintf(stderr, "cannot read the translations %s\n", argv[2]);
        return 1;
    }
    UseLanguage(app, quarnex::InterfaceLanguage::kChinese);
    const quarnex::PlayerWindow form;
    const QJsonObject chinese = TextsOf(form);
    UseLanguage(app, quarnex::InterfaceLanguage::kEnglish);
    const QJsonObject english = TextsOf(form);

    namespace product = quarnex::product;
    const QJsonObject shell{
        {"toolBar", ToolBarItems(form)},
        {"statusBar", StatusBarOf(form)},
        {"links",
         QJsonObject{{"homePageButton", QString::fromUtf8(product::kHomePage)},
                     {"mailButton", "mailto:" + QString::fromUtf8(product::kDevelopersMail)},
                     {"downloadButton", QString::fromUtf8(product::kDownloadPage)}}},
        {"languageSwitch", quarnex::web::LanguageSwitch()},
        {"core", quarnex::web::CoreConstants()},
        {"texts", QJsonObject{{"zh", chinese}, {"en", english}}},
        // The Chinese texts are the sources': the core shows them as written.
        {"coreTexts", QJsonObject{{"zh", QJsonArray{}}, {"en", *englishTable}}}};
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    out.write(
        "// Written by export_player_shell from the desktop player's window.\n"
        "const quarnexPlayerShell = ");
    out.write(QJsonDocument(shell).toJson(QJsonDocument::Indented));
    out.write(";\n");
    return out.error() == QFile::NoError ? 0 : 1;
}
