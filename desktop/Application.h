#pragma once
// The application object as the program opens it: named, versioned and with its icon, so
// that desktops and task bars know it.
#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <functional>
#include <memory>

namespace pondrel {

// Opens the window system. Where none can be reached (no graphical session, a display that
// does not answer), says so in one line on stderr and ends the program with exit code 1,
// instead of Qt's abort. withoutWindow: for a command that draws off screen and needs no
// session, which Qt's warning about a session's runtime folder does not concern.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, bool withoutWindow = false);

// The program's icon at the sizes window managers draw beside a window, from inside the program.
QIcon ProgramIcon();

// Why the window system could not open, from the first thing Qt said about it (`reason`): a
// window system plugin that is not installed, named with the package that provides it, or
// else that a graphical session is needed.
QString WindowSystemFailure(const QString& reason);

// Says on stderr which of the window's faces are missing and which packages provide them.
void ReportMissingFaces();

// Opens the face the picture's letters are drawn in, as its first text would. In place of a
// missing face fontconfig offers its nearest, which draws (ReportMissingFaces has named the
// package); only where it offers no face at all, or the face cannot be read, this says so on
// stderr with the package to install and returns false, and the program ends with exit code 1.
bool OpenPictureFace();

// One line for each face of the window that `installed` says is missing, naming the Debian
// package that provides it. The window then shows Qt's nearest substitute, which for Japanese
// text may be empty boxes; the line says why.
QStringList MissingFaceNotes(const std::function<bool(const QString&)>& installed);

}  // namespace pondrel
