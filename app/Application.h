#pragma once
// The application object as the program opens it: named, versioned and with its icon, so
// that desktops and task bars know it.
#include <QApplication>

#include <memory>

namespace pondrel {

// Opens the window system. Where none can be reached (no graphical session, a display that
// does not answer), says so in one line on stderr and ends the program with exit code 1,
// instead of Qt's abort.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

}  // namespace pondrel
