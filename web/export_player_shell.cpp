// Writes what the page shows round its work area as the desktop player shows it,
// read off the player's own window: the tool bar in its order with each button's
// picture (PNG data addresses), hint and state at start, the window's caption, the
// status panels' widths and the credit, the about window's caption, text and buttons, and the
// addresses the links open. The page's script takes it as quarnexPlayerShell.
//   export_player_shell OUT.js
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

#include "mainwindow/product_settings.h"
#include "player/about_form.h"
#include "player/player_form.h"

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

QJsonArray ToolBarOf(const quarnex::PlayerForm& form) {
    auto* bar = form.findChild<QToolBar*>("ToolBar1");
    QJsonArray items;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            items.append(QJsonObject{{"separator", true}});
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        if (!button) continue;
        items.append(QJsonObject{{"name", button->objectName()},
                                 {"hint", button->toolTip()},
                                 {"picture", PngAddress(button->icon(), bar->iconSize())},
                                 {"toggle", button->isCheckable()},
                                 {"down", button->isChecked()}});
    }
    return items;
}

// The least width of each status panel; the last one also holds the credit.
QJsonObject StatusBarOf(const quarnex::PlayerForm& form) {
    QJsonArray widths;
    QString credit;
    for (int i = 0; i < 4; ++i) {
        const auto* panel = form.statusBar()->findChild<QLabel*>(QString("StatusPanel%1").arg(i));
        widths.append(panel->minimumWidth());
        if (i == 3) credit = panel->text();
    }
    return QJsonObject{{"widths", widths}, {"credit", credit}};
}

QJsonObject AboutOf(const quarnex::PlayerForm& form) {
    const auto* about = form.findChild<quarnex::TForm11*>();
    QJsonArray buttons;
    for (const char* name : {"Button1", "Button2"}) {
        const auto* button = about->findChild<QPushButton*>(name);
        buttons.append(QJsonObject{{"name", name}, {"text", WithoutMnemonic(button->text())}});
    }
    return QJsonObject{{"caption", about->windowTitle()},
                       {"text", about->findChild<QTextEdit*>("Memo1")->toPlainText()},
                       {"buttons", buttons}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_player_shell OUT.js\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const quarnex::PlayerForm form;
    namespace product = quarnex::product;
    const QJsonObject shell{
        {"caption", form.windowTitle()},
        {"toolBar", ToolBarOf(form)},
        {"statusBar", StatusBarOf(form)},
        {"about", AboutOf(form)},
        {"links",
         QJsonObject{{"SpeedButton9", QString::fromUtf8(product::kHomePage)},
                     {"SpeedButton27", "mailto:" + QString::fromUtf8(product::kDevelopersMail)},
                     {"Button2", QString::fromUtf8(product::kDownloadPage)}}}};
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
