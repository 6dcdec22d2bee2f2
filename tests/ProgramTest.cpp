// The built program as a user starts it: exit codes and where its words go.
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// Asked for Wayland without Qt's Wayland plugin, the program names the package that provides
// it rather than asking for a session that is there. It runs from a copy whose qt.conf gives
// Qt an empty plugin folder, as on a machine where the plugin is not installed.
TEST(Program, NamesThePackageOfAMissingWaylandPlugin) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("pondrel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PONDREL_PROGRAM), program));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("plugins")));
    QFile conf(dir.filePath(QStringLiteral("qt.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins = " + dir.filePath(QStringLiteral("plugins")).toUtf8() + "\n");
    conf.close();
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    const TRun run = RunProgram({}, environment, {}, program);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("pondrel: the Qt platform plugin \"wayland\" is not installed; the Debian "
                                      "package " PONDREL_WAYLAND_PACKAGE " provides it.\n"));
}
