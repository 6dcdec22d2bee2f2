#pragma once
// Runs the built program as a user starts it and collects what it says.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <functional>

struct TRun {
    int exitCode;
    QString out, err;
};

// The environment without any window system: no display, no Wayland, no platform chosen.
inline QProcessEnvironment EnvironmentWithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// prepare may redirect the process's channels or limit it before it starts; program is the
// built program unless a test runs a copy of it or another program.
inline TRun RunProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                       const std::function<void(QProcess&)>& prepare = {},
                       const QString& program = QStringLiteral(PONDREL_PROGRAM)) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (prepare) prepare(process);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}
