// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/self_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>

#include "model/kind_table.h"
#include "player/player_window.h"

namespace quarnex {
namespace {

// The captions of a window's buttons, in the order they were made.
QJsonArray ButtonTexts(const QDialog& dialog) {
    QJsonArray texts;
    // The search is recursive, so buttons inside a nested button box are found too.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts.append(button->text());
    return texts;
}

// Closes whatever modal window is open and notes which one it was.
void AnswerModal(QJsonArray& shown) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // With no dialog open this tick does nothing, and the timer tries again.
    if (!dialog) return;
    QJsonObject entry{{"window", dialog->objectName()},
                      {"title", dialog->windowTitle()},
                      {"buttons", ButtonTexts(*dialog)}};
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        entry.insert("text", box->text());
        entry.insert("detail", box->informativeText());
    }
    shown.append(entry);
    // Ends the dialog's exec(), so the start-up blocked in it can go on to startUpFinished.
    dialog->reject();
}

QJsonObject Summary(PlayerWindow& form, bool loaded, const QJsonArray& shown) {
    const WorkAreaState& s = form.state();
    QJsonObject counts;
    ForEachStoredTable(
        s, [&](const auto& table, int kind) { counts.insert(ShortNameOf(kind), table.count); });
    return {{"loaded", loaded},
            {"caption", form.windowTitle()},
            {"modals", shown},
            {"counts", counts},
            {"origin", QJsonArray{s.originX, s.originY}},
            {"fileName", QString::fromStdString(s.fileName)}};
}

}  // namespace

// Must be called before the start-up ends, or the signal that writes the report is missed.
void ArmSelfTest(PlayerWindow& form) {
    const QString report = qEnvironmentVariable(kSelfTestVariable);
    if (report.isEmpty()) return;
    // On the heap because both lambdas use it after this function has returned.
    auto* shown = new QJsonArray;
    auto* answer = new QTimer(&form);
    QObject::connect(answer, &QTimer::timeout, [shown] { AnswerModal(*shown); });
    // A modal window's exec() runs its own event loop, which still delivers this timer; that is
    // how a tick can answer a window that blocks StartUp.
    answer->start(20);
    QObject::connect(&form, &PlayerWindow::startUpFinished, [&form, report, shown](bool loaded) {
        QFile out(report);
        if (out.open(QIODevice::WriteOnly))
            out.write(QJsonDocument(Summary(form, loaded, *shown)).toJson());
        // The ending is added to the whole name: a report "out.json" gets the picture
        // "out.json.png".
        form.bitmap().save(report + ".png", "PNG");
        delete shown;
        // Queued rather than called, because StartUp is still emitting the signal and should
        // return first.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
}

}  // namespace quarnex
