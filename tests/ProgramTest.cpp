// The built program as a user starts it: exit codes and where its words go.
#include "RunProgram.h"

namespace {

// No window system reachable: xcb forced, with nothing to connect to.
TRun RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return RunProgram(arguments, environment);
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
