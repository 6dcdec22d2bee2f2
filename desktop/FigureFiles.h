#pragma once
// Figure files (program/FigureFile.h) on the desktop: chosen in the file dialog or dropped on the
// window, read whole, and saved as the picture is, whole or not at all.
#include "program/Language.h"

#include <QString>

#include <string>

namespace pondrel {

// Ctrl+O and Ctrl+S: the file dialog, then the file read into the form or written.
void ChooseFigureFile();
void SaveFigureFileAs(const std::string& text);
// The file's bytes; raises, in the language asked for and naming the file, what keeps it from
// being read: none there, a folder or another file that is no regular file, no permission, a file
// far too large for a figure.
std::string ReadFigureFile(const QString& path, TLanguage language);
// Whether the name is a figure file's (its ending), for the command line.
bool IsFigureFileName(const QString& path);

}  // namespace pondrel
