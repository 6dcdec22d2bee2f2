#include "desktop/CommandLine.h"

#include "desktop/Help.h"
#include "desktop/WriteFailure.h"
#include "program/Design.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace pondrel {

namespace {

// The options QGuiApplication, QApplication and the xcb plugin read from argv; the parser
// must know which take a value so that "-platform offscreen" is not read as an argument.
const char* const QtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "title", "icon", "name", "visual", "style",
    "stylesheet", "qmljsdebugger",
};
const char* const QtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString ProgramName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QString::fromLatin1(pondrel::kProgramName) : name;
}

// Qt's help begins with a usage line naming the executable only when an application object
// exists; ours names the program the same way in both cases, and the other ways to start it.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
    QString text = parser.helpText();
    text.remove(0, text.indexOf(u'\n') + 1);
    return UsageLines(program) + text + HelpAfterOptions();
}

}  // namespace

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

TCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words; read them as such rather than as bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("ポンドレル: the centre of gravity of a quadrilateral plate, constructed step by step."));
    // Qt's addHelpOption also offers --help-all, which lists Qt's options only when an
    // application object exists; one help for both cases.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    AddClassroomOptions(parser);
    AddQtOptions(parser);

    const QString program = ProgramName(arguments);
    const auto usageError = [&](const QString& message) {
        return TCommandLine{TCommandLine::TAction::UsageError,
                            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, message), {}};
    };
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(help))
        return {TCommandLine::TAction::Help, HelpText(parser, program), {}};
    if (parser.isSet(version))
        return {TCommandLine::TAction::Version, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(PONDREL_VERSION)), {}};
    TCommandLine run;
    if (const auto error = ReadClassroomOptions(parser, run.Classroom)) return usageError(*error);
    return run;
}

int Answer(const TCommandLine& line) {
    if (line.Action == TCommandLine::TAction::UsageError) {
        std::fputs(line.Text.toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (const auto failure = WriteToStandardOutput(line.Text.toLocal8Bit())) {
        const QString what = line.Action == TCommandLine::TAction::Help ? QStringLiteral("help") : QStringLiteral("version");
        std::fputs(QStringLiteral("%1: cannot write the %2 to standard output: %3.\n")
                       .arg(QString::fromLatin1(kProgramName), what, failure->English())
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    return 0;
}

}  // namespace pondrel
