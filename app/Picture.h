#pragma once
// The plane's picture outside the window: enlarged pixel for pixel and written as PNG, for
// the clipboard, the save dialog and the command line's export.
#include <QImage>
#include <QString>

namespace pondrel {

// Each picture pixel becomes a scale × scale block, so lines stay crisp when enlarged.
QImage ScalePicture(const QImage& picture, int scale);

// Writes a PNG in one piece: a failure leaves no partial file behind and an existing one as
// it was. Returns why it failed, empty on success.
QString WritePng(const QImage& picture, const QString& path);

}  // namespace pondrel
