#pragma once
// The plane's picture outside the window: enlarged pixel for pixel, for the clipboard, the
// save dialog and the command line's export (PictureFile.h writes it).
#include <QImage>

namespace pondrel {

// Each picture pixel becomes a scale × scale block, so lines stay crisp when enlarged.
QImage ScalePicture(const QImage& picture, int scale);

}  // namespace pondrel
