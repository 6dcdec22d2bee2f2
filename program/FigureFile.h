#pragma once
// The figure file (.pondrel): the figure shown, as a person reads and writes it. Its first line
// names the format and its version, and each line after it is one of the figure's items
// (program/GivenFigure.h, FigureItems), in the same order and with the same values as the page's
// address, the name and its value apart by a space:
//
//   pondrel 1
//   vertices 0,0 4,0 4,2 0,4
//   go
//
// Blank lines and lines starting with "#" are read as nothing, so a teacher may note what a
// figure is for. A reader of version 1 refuses a later version rather than misread it.
#include "program/GivenFigure.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pondrel {

inline constexpr char kFigureFileFormat[] = "pondrel";
inline constexpr int kFigureFileVersion = 1;
// Its file name's ending, its MIME type (data/pondrel.xml registers it) and a name for a new one.
inline constexpr char kFigureFileExtension[] = ".pondrel";
inline constexpr char kFigureFileType[] = "application/x-pondrel";
inline constexpr char kFigureFileName[] = "figure.pondrel";
// A figure file is a few lines: anything much larger is some other file chosen by mistake, not to
// be read whole into memory.
inline constexpr std::size_t kFigureFileLargest = 64 * 1024;

// The figure shown, as a figure file's text.
std::string FigureFileText();
// Reads a figure file's text into its items, with the line of each in lines. What is not a figure
// file, or not one of this version, or a line that is no item of the figure, raises with a
// Japanese message naming the line and what is wrong; the items' values are read when they open.
TAddress ReadFigureFile(std::string_view text, std::vector<std::size_t>& lines);

}  // namespace pondrel
