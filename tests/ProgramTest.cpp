// The built program as a user starts it: exit codes and where its words go.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct TRun {
    int exitCode;
    QString out, err;
};

// Runs the program with no window system reachable: no display, no Wayland, xcb forced.
TRun RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PONDREL_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

TEST(Program, AnswersHelpAndVersionOnStdoutWithoutADisplay) {
    for (const char* option : {"--help", "--version"}) {
        const TRun run = RunWithoutDisplay({QString::fromLatin1(option)});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_FALSE(run.out.isEmpty()) << option;
        EXPECT_EQ(run.err, QString()) << option;
    }
}

TEST(Program, RefusesAnUnknownOptionWithExitCode2) {
    const TRun run = RunWithoutDisplay({QStringLiteral("--bogus")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.contains(QStringLiteral("bogus"))) << run.err.toStdString();
}

TEST(Program, SaysInOneLineThatAGraphicalSessionIsNeeded) {
    const TRun run = RunWithoutDisplay({});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("pondrel: a graphical session is needed"))) << run.err.toStdString();
}
