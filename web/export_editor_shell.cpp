// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the page's editor shows round its work area as the desktop editor
// shows it, read off the editor's own window: the tool bar and the tool box in their
// order with each button's picture and the kind a tool creates, the menus with their
// items, shortcuts and check marks; then, in Chinese and in English, every caption
// and hint, the work area's menu, the names of the kinds, the editor's questions,
// and each property dialog as laid out in that language: its caption, size, every
// control with its place, text and box number, the name each box has in a refusal,
// and the focus order; and the help page of each language. The page's script takes it
// as quarnexEditorShell.
//   export_editor_shell OUT.js HELP.htm HELP.en.htm
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>
#include <optional>

#include "dialogs/click_label.h"
#include "dialogs/element_dialogs.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/note_dialog.h"
#include "dialogs/property_dialogs.h"
#include "editing/property_edit.h"
#include "editor/editor_window.h"
#include "editor/popup_menu.h"
#include "editor/tool_box.h"
#include "editor/window_title.h"
#include "model/kind_table.h"
#include "platform/interface_text.h"
#include "qt/interface_language.h"

namespace {

QString PngAddress(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

// A button's picture; a button that shows text instead (the note tool's blue "A")
// has it drawn as the button draws it.
QString PictureOf(const QToolButton& button, QSize size) {
    if (!button.icon().isNull()) return PngAddress(button.icon().pixmap(size).toImage());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(button.font());
    painter.setPen(button.palette().color(QPalette::ButtonText));
    painter.drawText(image.rect(), Qt::AlignCenter, button.text());
    painter.end();
    return PngAddress(image);
}

QString WithoutMnemonic(QString text) {
    return text.remove('&');
}

QToolButton* ButtonOf(const QToolBar& bar, QAction* action) {
    return qobject_cast<QToolButton*>(bar.widgetForAction(action));
}

QJsonArray ToolBarItems(const QToolBar& bar) {
    QJsonArray items;
    for (QAction* action : bar.actions()) {
        if (action->isSeparator()) {
            items.append(QJsonObject{{"separator", true}});
            continue;
        }
        const QToolButton* button = ButtonOf(bar, action);
        if (!button || !action->isVisible()) continue;
        items.append(QJsonObject{{"name", button->objectName()},
                                 {"picture", PictureOf(*button, bar.iconSize())},
                                 {"toggle", button->isCheckable()},
                                 {"down", button->isChecked()}});
    }
    return items;
}

// Every visible tool in its order, with the kind its click arms (read off the
// click itself) and the separators before it.
QJsonArray ToolBoxItems(quarnex::ToolBox& box) {
    QJsonArray items;
    int clicked = -1;
    QObject::connect(&box, &quarnex::ToolBox::toolClicked,
                     [&clicked](int kind) { clicked = kind; });
    for (QAction* action : box.actions()) {
        if (action->isSeparator()) {
            items.append(QJsonObject{{"separator", true}});
            continue;
        }
        QToolButton* button = ButtonOf(box, action);
        if (!button || !action->isVisible()) continue;
        button->click();
        items.append(QJsonObject{{"name", button->objectName()},
                                 {"kind", clicked},
                                 {"picture", PictureOf(*button, box.iconSize())}});
    }
    return items;
}

QJsonObject HintsOf(const QToolBar& bar) {
    QJsonObject hints;
    for (QAction* action : bar.actions())
        if (const QToolButton* button = ButtonOf(bar, action))
            hints.insert(button->objectName(), button->toolTip());
    return hints;
}

// A menu with its items: a separator, a submenu by name, or an item with its
// shortcuts and whether it is visible, checkable and checked at start.
QJsonObject MenuOf(const QMenu& menu) {
    QJsonArray items;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            items.append(QJsonObject{{"separator", true}});
            continue;
        }
        QJsonArray keys;
        for (const QKeySequence& key : action->shortcuts())
            keys.append(key.toString(QKeySequence::PortableText));
        items.append(QJsonObject{{"name", action->objectName()},
                                 {"submenu", action->menu() != nullptr},
                                 {"visible", action->isVisible()},
                                 {"checkable", action->isCheckable()},
                                 {"checked", action->isChecked()},
                                 {"keys", keys}});
    }
    return QJsonObject{{"name", menu.objectName()}, {"items", items}};
}

QJsonArray MenusOf(const QMenuBar& bar) {
    QJsonArray menus;
    for (QAction* menuAction : bar.actions())
        if (const QMenu* menu = menuAction->menu()) menus.append(MenuOf(*menu));
    return menus;
}

// Every caption of the menus, by name, without the mnemonic's "&".
void AddCaptions(const QMenu& menu, QJsonObject& captions) {
    captions.insert(menu.objectName(), WithoutMnemonic(menu.title()));
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action->objectName().isEmpty()) continue;
        captions.insert(action->objectName(), WithoutMnemonic(action->text()));
        if (action->menu()) AddCaptions(*action->menu(), captions);
    }
}

QJsonObject MenuCaptionsOf(const QMenuBar& bar, const QMenu& workAreaMenu) {
    QJsonObject captions;
    for (QAction* menuAction : bar.actions())
        if (const QMenu* menu = menuAction->menu()) AddCaptions(*menu, captions);
    AddCaptions(workAreaMenu, captions);
    return captions;
}

QJsonObject ControlOf(const quarnex::PropertyForm& form, QWidget* w) {
    const QRect g = w->geometry();
    QJsonObject c{{"name", w->objectName()},
                  {"x", g.x()},
                  {"y", g.y()},
                  {"width", g.width()},
                  {"height", g.height()}};
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        c.insert("type", "box");
        for (int n = 1; n < 8; ++n) {
            if (form.Box(n) != edit) continue;
            c.insert("box", n);
            c.insert("fieldName", form.FieldName(n));
        }
        c.insert("readOnly", edit->isReadOnly());
    } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        c.insert("type", "bar");
        c.insert("minimum", bar->minimum());
        c.insert("maximum", bar->maximum());
        c.insert("pageStep", bar->pageStep());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        c.insert("type", "button");
        c.insert("text", WithoutMnemonic(button->text()));
    } else if (qobject_cast<QPlainTextEdit*>(w)) {
        c.insert("type", "memo");
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        c.insert("type", qobject_cast<quarnex::ClickLabel*>(w) ? "click" : "label");
        c.insert("text", label->text());
    } else {
        return {};
    }
    return c;
}

// A dialog as laid out in the language in force.
QJsonObject DialogOf(quarnex::PropertyForm& form) {
    QJsonArray controls;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w->isHidden()) continue;
        const QJsonObject c = ControlOf(form, w);
        if (!c.isEmpty()) controls.append(c);
    }
    // The focus order, as Tab walks it from the first box.
    QJsonArray focus;
    QWidget* first = form.nextInFocusChain();
    for (QWidget* w = first;; w = w->nextInFocusChain()) {
        if (w->parentWidget() == &form && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->objectName().isEmpty())
            focus.append(w->objectName());
        if (w->nextInFocusChain() == first || w == &form) break;
    }
    return QJsonObject{{"caption", form.windowTitle()},
                       {"width", form.width()},
                       {"height", form.height()},
                       {"controls", controls},
                       {"focus", focus}};
}

QJsonObject DialogsOf(const quarnex::PropertyDialogs& d) {
    using quarnex::PropertyDialog;
    const std::pair<PropertyDialog, quarnex::PropertyForm*> forms[] = {
        {PropertyDialog::kExperiment, d.experimentDialog},
        {PropertyDialog::kLightRay, d.lightRayDialog},
        {PropertyDialog::kRectangularGlass, d.rectangularGlassDialog},
        {PropertyDialog::kPrism, d.prismDialog},
        {PropertyDialog::kLens, d.lensDialog},
        {PropertyDialog::kSphericalMirror, d.sphericalMirrorDialog},
        {PropertyDialog::kPlaneMirror, d.planeMirrorDialog},
        {PropertyDialog::kPlainLine, d.plainLineDialog},
        {PropertyDialog::kNote, d.noteDialog},
        {PropertyDialog::kPointSource, d.pointSourceDialog},
        {PropertyDialog::kParallelBeam, d.parallelBeamDialog},
        {PropertyDialog::kSemicircularGlass, d.semicircularGlassDialog},
        {PropertyDialog::kRoundGlass, d.roundGlassDialog},
        {PropertyDialog::kScreen, d.screenDialog},
    };
    QJsonObject dialogs;
    for (const auto& [code, form] : forms)
        dialogs.insert(QString::number(static_cast<int>(code)), DialogOf(*form));
    return dialogs;
}

// The names of the kinds, by code: the lens and mirror dialogs take them as their
// caption.
QJsonObject KindNames() {
    QJsonObject names;
    for (int kind = 1; kind <= quarnex::kLastKind; ++kind)
        if (const char* name = quarnex::NameOf(kind); name && *name)
            names.insert(QString::number(kind),
                         QString::fromStdString(quarnex::InterfaceText("Kind", name)));
    return names;
}

QJsonObject QuestionsOf() {
    auto text = [](const char* source) {
        return QCoreApplication::translate("quarnex::EditorWindow", source);
    };
    auto button = [](const char* source) {
        return WithoutMnemonic(QCoreApplication::translate("quarnex::MessageBox", source));
    };
    // The export's file types, "PNG 图片|*.png|SVG 图片|*.svg": each its caption.
    QJsonArray formats;
    const QStringList filter = text("PNG 图片|*.png|SVG 图片|*.svg").split('|');
    for (qsizetype i = 0; i + 1 < filter.size(); i += 2)
        formats.append(QJsonObject{{"caption", filter[i]}, {"extension", filter[i + 1].mid(1)}});
    return QJsonObject{{"save", text("要保存当前实验吗?")},
                       {"generatePage", text("生成网页")},
                       {"exportPicture", text("导出图片")},
                       {"pictureFormats", formats},
                       {"whiteBackground", text(quarnex::kWhiteBackground)},
                       {"yes", button("是(&Y)")},
                       {"no", button("否(&N)")},
                       {"ok", button("确定")},
                       {"cancel", button("取消")}};
}

// The note's font chooser: in the page its size and its colour.
QJsonObject FontChooserTexts() {
    auto text = [](const char* source) {
        return WithoutMnemonic(QCoreApplication::translate("quarnex::FontChooser", source));
    };
    return QJsonObject{{"caption", text("字体")},
                       {"colour", text("颜色:")},
                       {"ok", text("确认(&O)")},
                       {"cancel", text("取消(&C)")}};
}

// A help page's text (UTF-8), or nothing when it cannot be read.
std::optional<QString> PageText(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QJsonObject TextsOf(quarnex::EditorWindow& window) {
    const auto* toolBar = window.findChild<QToolBar*>("toolBar");
    auto* toolBox = window.findChild<quarnex::ToolBox*>("toolBox");
    const auto* workAreaMenu = window.findChild<quarnex::WorkAreaMenu*>();
    const auto* dialogs = window.findChild<quarnex::PropertyDialogs*>();
    return QJsonObject{{"hints", HintsOf(*toolBar)},
                       {"toolHints", HintsOf(*toolBox)},
                       {"menus", MenuCaptionsOf(*window.menuBar(), *workAreaMenu)},
                       {"kindNames", KindNames()},
                       {"questions", QuestionsOf()},
                       {"fontChooser", FontChooserTexts()},
                       // "{name}" stands where the file's name goes, "[*]" for the mark
                       // of a changed experiment.
                       {"title", QString::fromStdString(quarnex::EditorWindowTitle("{name}"))},
                       {"untitled", QString::fromStdString(quarnex::InterfaceText(
                                        "WindowTitle", quarnex::kUntitledName))},
                       {"dialogs", DialogsOf(*dialogs)}};
}

void UseLanguage(QApplication& app, quarnex::InterfaceLanguage language) {
    quarnex::InstallInterfaceLanguage(app, language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: export_editor_shell OUT.js HELP.htm HELP.en.htm\n");
        return 2;
    }
    const auto chineseHelp = PageText(argv[2]);
    const auto englishHelp = PageText(argv[3]);
    if (!chineseHelp || !englishHelp) {
        std::fprintf(stderr, "cannot read the help pages\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseLanguage(app, quarnex::InterfaceLanguage::kChinese);
    quarnex::EditorWindow window;
    const QJsonObject chinese = TextsOf(window);
    UseLanguage(app, quarnex::InterfaceLanguage::kEnglish);
    const QJsonObject english = TextsOf(window);

    const QJsonObject shell{
        {"toolBar", ToolBarItems(*window.findChild<QToolBar*>("toolBar"))},
        {"toolBox", ToolBoxItems(*window.findChild<quarnex::ToolBox*>("toolBox"))},
        {"menus", MenusOf(*window.menuBar())},
        {"workAreaMenu", MenuOf(*window.findChild<quarnex::WorkAreaMenu*>())},
        {"texts", QJsonObject{{"zh", chinese}, {"en", english}}},
        {"help", QJsonObject{{"zh", *chineseHelp}, {"en", *englishHelp}}}};
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    out.write(
        "// Written by export_editor_shell from the desktop editor's window.\n"
        "const quarnexEditorShell = ");
    out.write(QJsonDocument(shell).toJson(QJsonDocument::Indented));
    out.write(";\n");
    return out.error() == QFile::NoError ? 0 : 1;
}
