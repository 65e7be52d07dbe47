// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window on the offscreen platform, with its boxes and file dialogs
// answered by the test, started in a private temporary working directory.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "model/experiment_file.h"
#include "tests/support/scripted_dialogs.h"

namespace quarnex {

// The fixture enters its temporary folder before it builds the window, hands the window the
// scripted dialog host, and waits until it is active. Tests then queue answers in host_ and work
// on form_ and state(). TearDown checks that the queued answers were used up, then closes the
// window and returns to the previous folder.
inline constexpr char kSaveQuestionText[] = "要保存当前实验吗?";
inline constexpr char kOverwriteQuestionText[] = "此文件已存在,是否覆盖?";

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string Contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class EditorWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        form_ = std::make_unique<EditorWindow>();
        form_->SetDialogHost(&host_);
        form_->show();
        // The first activation draws the start-up picture; have it behind us.
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    void TearDown() override {
        EXPECT_TRUE(host_.answers.empty()) << "answers left unused";
        EXPECT_TRUE(host_.files.empty()) << "file answers left unused";
        EXPECT_TRUE(host_.printFiles.empty()) << "print answers left unused";
        // The window goes while its working directory and host_ still exist.
        form_.reset();
        QDir::setCurrent(previousDir_);
    }

    std::string Path(const std::string& name) const { return (Dir() / name).string(); }
    std::filesystem::path Dir() const { return dir_.path().toStdString(); }
    WorkAreaState& state() { return form_->state(); }
    // One ray: an experiment worth keeping.
    void AddRay(float x = 100) {
        WorkAreaState& s = state();
        s.lightRays.item[s.lightRays.count++] = LightRay{"", x, 200, x + 100, 200, 1, 255, 0, 0};
    }
    // Ray i starts at x = 10 * i, so three rays start at 0, 10 and 20 and can be told apart after
    // loading. A failed save ends this helper but not the test that called it.
    void SaveFileWithRays(const std::string& path, int rays) {
        auto s = std::make_unique<WorkAreaState>();
        s->scale = 1;
        for (int i = 0; i < rays; ++i)
            s->lightRays.item[s->lightRays.count++] =
                LightRay{"", 10.f * i, 5, 50, 5, 1, 0, 255, 0};
        ASSERT_TRUE(SaveExperiment(*s, path).ok);
    }

    QTemporaryDir dir_;
    QString previousDir_;
    ScriptedDialogs host_;
    std::unique_ptr<EditorWindow> form_;
};

}  // namespace quarnex
