#pragma once
// The picture as a file, for the save dialog and the command line's export: enlarged pixel for
// pixel for projectors and print, and written as PNG. Only
// a regular file is ever written or replaced, in one piece: a failure leaves no partial or
// temporary file behind and an existing file as it was.
#include "desktop/WriteFailure.h"

#include <QImage>
#include <QString>

#include <optional>

namespace pondrel {

// Each picture pixel becomes a scale × scale block, so lines stay crisp when enlarged.
QImage ScalePicture(const QImage& picture, int scale);

// Writes the picture to the file; a link to a regular file writes the file it points to.
std::optional<TWriteFailure> WritePng(const QImage& picture, const QString& path);
// Writes the bytes to the file in the same way: a figure file (program/FigureFile.h), say.
std::optional<TWriteFailure> WriteFile(const QByteArray& bytes, const QString& path);
// Writes the picture to standard output, for a pipe or a redirection.
std::optional<TWriteFailure> WritePngToStandardOutput(const QImage& picture);

}  // namespace pondrel
