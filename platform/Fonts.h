#pragma once
// The desktop's faces for the picture: the font files fontconfig chooses, as Qt's own font
// lookup does, opened by the core.
#include "core/Canvas.h"

#include <QFont>

namespace platform {

// Makes fontconfig the core's source of faces; safe to call again.
void UseDesktopFaces();
// A face as Qt draws letters the way the picture has them: not smoothed, and hinted as Debian's
// fonts are by default (slight, vertical only) whatever the scale factor.
QFont PictureFont(QFont font);

}  // namespace platform
