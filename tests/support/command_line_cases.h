// SPDX-License-Identifier: GPL-3.0-or-later
// The programs started as a shell starts them, for tables of command lines: the
// exit code, and which of standard output and standard error the text went to.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>

namespace quarnex::testing_programs {

struct Finished {
    bool normalExit = false;
    int exitCode = -1;
    std::string out, err;
};

// Runs `program` with `env` and a runtime folder of its own (without one Qt warns
// on standard error before the program says anything).
inline Finished Run(const QString& program, const QStringList& arguments, QProcessEnvironment env) {
    const QTemporaryDir runtime;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << "the program did not end";
    return {process.exitStatus() == QProcess::NormalExit, process.exitCode(),
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Runs `program` on the offscreen platform; `environment` adds to the test's.
inline Finished RunProgram(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& name : environment.keys()) env.insert(name, environment.value(name));
    return Run(program, arguments, env);
}

// Runs `program` as on a machine without a display: no X, no Wayland, no platform.
inline Finished RunWithoutADisplay(const QString& program, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    return Run(program, arguments, env);
}

enum class Stream { kOut, kErr };

// One row of a table: the program ends at once, with `exitCode`, and its text goes
// to `text` only, beginning with `begins`.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    Stream text;
    std::string begins;
};

// Failures name the row, not its bytes.
inline void PrintTo(const CommandLineCase& row, std::ostream* os) {
    *os << row.name;
}

inline void ExpectEndedAsTheRowSays(const Finished& finished, const CommandLineCase& row) {
    EXPECT_TRUE(finished.normalExit);
    EXPECT_EQ(finished.exitCode, row.exitCode) << finished.out << finished.err;
    const std::string& text = row.text == Stream::kOut ? finished.out : finished.err;
    const std::string& other = row.text == Stream::kOut ? finished.err : finished.out;
    EXPECT_EQ(text.substr(0, row.begins.size()), row.begins) << text;
    EXPECT_EQ(other, "");
}

// The test's name of a row: its `name`.
template <typename Row>
std::string NameOf(const testing::TestParamInfo<Row>& row) {
    return row.param.name;
}

}  // namespace quarnex::testing_programs
