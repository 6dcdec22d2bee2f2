#pragma once
// What --help says besides the list of options, which Qt writes from the options themselves.
// The manual page is made from this help by help2man (cmake/Install.cmake), so each part is
// written the way help2man reads it: a line ending in ":" over indented rows starts a sub-section,
// "Environment:" and "Examples:" start the sections of those names, and a row is a tag with its
// description in the column of the options'.
#include <QString>

namespace pondrel {

// The ways to start the program, after "Usage: " and the program's name.
QString UsageLines(const QString& program);
// After the options: Qt's options, the keys, mouse and touch in the window, the exit codes, the
// environment and examples.
QString HelpAfterOptions();

}  // namespace pondrel
