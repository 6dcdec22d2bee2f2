#pragma once
// The program's colour values on Qt: the classic light palette, which resolves system colours
// as the picture does, whatever the desktop's theme.
#include "core/Colors.h"

#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace platform {

using core::TColor;
using core::clBlack;
using core::clRed;
using core::clLime;
using core::clYellow;
using core::clBlue;
using core::clWhite;
using core::clWindowText;
using core::clHighlightText;
using core::clBtnFace;

// The light palette every control of ours is drawn with, whatever the desktop's theme.
const QPalette& ClassicPalette();
// Gives a window and all its controls the classic palette and one fixed style, so that neither
// the desktop's theme nor a style chosen for it (-style, QT_STYLE_OVERRIDE) changes the look.
// Call it once the controls exist.
void UseClassicLook(QWidget* window);

// The one place where our colour values become Qt colours.
QColor ToQColor(TColor color);
// A picture pixel back as a colour value.
TColor FromQRgb(QRgb rgb);

}  // namespace platform
