/*
 * Checks how ParseCommandLine sorts a line into running, help, version or usage error, and the
 * text it returns for the last three. The lines go through one helper that supplies the program's
 * path. Qt's own options must be let through, together with their values, yet stay out of the
 * help.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

using namespace pondrel;
using TAction = TCommandLine::TAction;

namespace {
// The program name is given with its directory, while the texts expected below say plain
// "pondrel", so the path must not reach the messages.
TCommandLine Parse(std::initializer_list<const char*> words) {
    QStringList arguments{QStringLiteral("/usr/bin/pondrel")};
    for (const char* word : words) arguments << QString::fromUtf8(word);
    return ParseCommandLine(arguments);
}
}  // namespace

TEST(CommandLine, ActionForEachLine) {
    // An option that takes a value uses up the next word: "offscreen" belongs to -platform, but
    // "extra" after it is left over and refused. An unknown option outweighs --version on the same
    // line.
    const struct {
        std::initializer_list<const char*> words;
        TAction action;
    } rows[] = {
        {{}, TAction::Run},
        // Qt's own options in the forms QGuiApplication and QApplication accept.
        {{"-platform", "offscreen"}, TAction::Run},
        {{"--platform", "xcb"}, TAction::Run},
        {{"-platform=offscreen"}, TAction::Run},
        {{"-display", ":0", "-style", "fusion", "-reverse"}, TAction::Run},
        {{"-stylesheet=a.qss", "-qwindowgeometry", "800x600+0+0", "-qwindowtitle", "x"}, TAction::Run},
        {{"-platformtheme", "gtk3", "-nograb", "-session", "abc"}, TAction::Run},
        {{"--help"}, TAction::Help},
        {{"-h"}, TAction::Help},
        {{"-?"}, TAction::Help},
        {{"-platform", "offscreen", "--help"}, TAction::Help},
        {{"--version"}, TAction::Version},
        {{"-v"}, TAction::Version},
        {{"--bogus"}, TAction::UsageError},
        {{"-x"}, TAction::UsageError},
        {{"-platform"}, TAction::UsageError},  // Qt's option without its value
        {{"file.txt"}, TAction::UsageError},
        {{"-platform", "offscreen", "extra"}, TAction::UsageError},
        {{"--version", "--bogus"}, TAction::UsageError},
    };
    for (const auto& row : rows) {
        QStringList words;
        for (const char* word : row.words) words << QString::fromUtf8(word);
        EXPECT_EQ(int(Parse(row.words).Action), int(row.action)) << words.join(u' ').toStdString();
    }
}

TEST(CommandLine, UsageErrorNamesTheFaultAndPointsToHelp) {
    EXPECT_EQ(Parse({"--bogus"}).Text,
              QStringLiteral("pondrel: Unknown option 'bogus'.\nTry 'pondrel --help' for more information.\n"));
    // With two stray words only the first is named.
    EXPECT_EQ(Parse({"a", "b"}).Text,
              QStringLiteral("pondrel: unexpected argument 'a'.\nTry 'pondrel --help' for more information.\n"));
}

TEST(CommandLine, HelpNamesTheProgramAndItsOptionsButNotQts) {
    const QString help = Parse({"--help"}).Text;
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: pondrel [options]\n"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--version"))) << help.toStdString();
    // Left out of the help although the table above shows that --platform is accepted.
    EXPECT_FALSE(help.contains(QStringLiteral("--platform"))) << help.toStdString();
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    // The build's version macro must be a string literal, since QStringLiteral takes nothing else.
    EXPECT_EQ(Parse({"--version"}).Text, QStringLiteral("pondrel %1\n").arg(QStringLiteral(PONDREL_VERSION)));
}
