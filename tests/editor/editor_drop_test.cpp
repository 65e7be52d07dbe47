// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the editor's window: a .qvr opens as Open opens it, with the
// save question first; anything else is refused.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "editor_window_fixture.h"

namespace quarnex {
namespace {

class EditorDropTest : public EditorWindowTest {
  protected:
    // Drags `urls` over the window and drops them there when the window takes
    // them; whether it took them.
    bool Drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(400, 300);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form_.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form_.get(), &drop);
        return drop.isAccepted();
    }
    QUrl Local(const std::string& name) {
        return QUrl::fromLocalFile(QString::fromStdString(Path(name)));
    }
};

TEST_F(EditorDropTest, DroppedExperimentAsksTheSaveQuestionThenOpens) {
    SaveFileWithRays(Path("two.qvr"), 2);
    AddRay();
    host_.answers.push_back(Answer::kCancel);
    EXPECT_TRUE(Drop({Local("two.qvr")}));
    EXPECT_EQ(state().lightRays.count, 1);  // cancelled: nothing opened
    host_.answers.push_back(Answer::kNo);
    EXPECT_TRUE(Drop({Local("two.qvr")}));
    EXPECT_EQ(host_.questions, (std::vector<std::string>{kSaveQuestionText, kSaveQuestionText}));
    EXPECT_EQ(state().fileName, Path("two.qvr"));
    EXPECT_EQ(state().lightRays.count, 2);
    EXPECT_TRUE(host_.dialogs.empty());
}

TEST_F(EditorDropTest, OtherDropsAreRefused) {
    SaveFileWithRays(Path("a.qvr"), 1);
    SaveFileWithRays(Path("b.qvr"), 1);
    for (const QList<QUrl>& urls :
         {QList<QUrl>{Local("notes.txt")}, QList<QUrl>{Local("a.qvr"), Local("b.qvr")},
          QList<QUrl>{QUrl("https://example.org/c.qvr")}})
        EXPECT_FALSE(Drop(urls)) << urls.front().toString().toStdString();
    EXPECT_TRUE(state().fileName.empty());
    EXPECT_TRUE(host_.questions.empty());
}

}  // namespace
}  // namespace quarnex
