#pragma once
// Colours as 32-bit values $00BBGGRR (red in the low byte). Values with the top byte $FF
// name a system colour, resolved through the classic light palette below, never through the
// desktop's theme: the window's fixed colours (blue rows, the pale yellow note) were chosen
// against a light face and dark text, and read at 1:1 on a dark theme.
#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace platform {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clHighlightText = 0xFF00000E;
constexpr TColor clBtnFace = 0xFF00000F;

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
