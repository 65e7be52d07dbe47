// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/experiment_file.h"
#include "tests/support/scratch_files.h"
#include "tools/check_command.h"

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// Runs RunCheck inside the test process on files written for each test, and checks the exit code,
// the JSON report and the error text. Write stores bytes in dir_, which is new for each test and
// goes with it, and returns the path that Run takes. Run clears out_ and err_ first, so what a
// test reads there comes from the last run only.
class CheckCommandTest : public testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    int Run(const std::string& path) {
        out_.str({});
        err_.str({});
        return RunCheck(path, out_, err_);
    }
    testing_files::ScratchDir dir_{"check-test"};
    std::ostringstream out_, err_;
};

TEST_F(CheckCommandTest, AcceptedFilePrintsCountsOriginScaleAndDescription) {
    auto s = std::make_unique<WorkAreaState>();
    s->originX = 400, s->originY = 300, s->scale = 1;
    s->lightRays.count = 1;
    s->planeMirrors.count = 2;
    s->description = "\xB9\xE2\r\nline 2";  // 光 in GB2312, then a second line
    const std::string path = Write("one.qvr", FormatExperiment(*s));

    ASSERT_EQ(Run(path), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromStdString(out_.str())).object();
    const QJsonObject counts = report["counts"].toObject();
    // Kinds with no entry are listed too, with 0; the default -1 on "lxa" below tells that 0 from
    // a missing key.
    EXPECT_EQ(counts.size(), 10);
    EXPECT_EQ(counts["gx"].toInt(), 1);
    EXPECT_EQ(counts["jz"].toInt(), 2);
    EXPECT_EQ(counts["lxa"].toInt(-1), 0);
    EXPECT_EQ(report["origin"].toArray(), (QJsonArray{400, 300}));
    EXPECT_EQ(report["scale"].toInt(), 1);
    EXPECT_EQ(report["description"].toString().toStdString(), "光\r\nline 2");
    EXPECT_EQ(report["version"].toInt(), 1);
}

TEST_F(CheckCommandTest, SecondVersionFileSaysSoAndCountsItsKinds) {
    auto s = std::make_unique<WorkAreaState>();
    s->scale = 1;
    s->pointSources.count = 1;
    s->screens.count = 3;
    ASSERT_EQ(Run(Write("kit.qvr", FormatExperiment(*s))), 0) << err_.str();
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromStdString(out_.str())).object();
    // No version is set in the state: the kinds in use decide it. The scene of the test before,
    // without point sources or screens, gave 1 and ten kinds; this one gives 2 and fifteen.
    EXPECT_EQ(report["version"].toInt(), 2);
    const QJsonObject counts = report["counts"].toObject();
    EXPECT_EQ(counts.size(), 15);
    EXPECT_EQ(counts["dgy"].toInt(), 1);
    EXPECT_EQ(counts["gp"].toInt(), 3);
    EXPECT_EQ(counts["byxbl"].toInt(-1), 0);
}

TEST_F(CheckCommandTest, RefusedFilePrintsTheReaderMessageThenWhere) {
    EXPECT_EQ(Run(Write("bad.qvr", "not an experiment\r\n")), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "文件格式不对\n第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin\n");

    std::string broken = std::string(kMagicText) + "\r\nx\r\n";
    EXPECT_EQ(Run(Write("broken.qvr", broken)), 1);
    EXPECT_EQ(err_.str(), "'x' is not a valid integer value\n第 2 行: 应为整数\n");
}

TEST_F(CheckCommandTest, UnreadableFileNamesIt) {
    const std::string path = (dir_ / "missing.qvr").string();
    EXPECT_EQ(Run(path), 1);
    EXPECT_NE(err_.str().find(path), std::string::npos);
    // The first newline is also the last character, so there is one line. Empty text would pass
    // too, as both sides would be the largest size_t, but the expectation before rules it out.
    EXPECT_EQ(err_.str().find('\n'), err_.str().size() - 1) << "one line: no line to point at";
}

}  // namespace
}  // namespace quarnex
