#pragma once
// What the command line asks of the program. Reading it needs neither a display nor an
// application object, so --help and --version answer anywhere and the parser is tested as a
// plain function. Qt's own options (-platform, -style, -display, … also in their "--" forms)
// are accepted and left for QApplication, which reads them from argv itself.
#include "desktop/Classroom.h"

#include <QString>
#include <QStringList>

namespace pondrel {

struct TCommandLine {
    enum class TAction { Run, Help, Version, UsageError };
    TAction Action = TAction::Run;
    // The help or version text for stdout, or the usage message for stderr.
    QString Text;
    // Run: the figure to start with, the export, the centroid's print.
    TClassroom Classroom;
};

// argv as a list, decoded as the system's locale encodes file names and text.
QStringList Arguments(int argc, char** argv);

// arguments as in argv: the program's path first.
TCommandLine ParseCommandLine(const QStringList& arguments);

// Prints the text where the action wants it and returns the exit code: 0 for help and
// version, 1 when standard output does not take them (said on stderr), 2 for a usage error.
// Not for Run.
int Answer(const TCommandLine& line);

}  // namespace pondrel
