#pragma once
// Colours as 32-bit values $00BBGGRR (red in the low byte). Values with the top byte $FF
// name a system colour, resolved through the application palette.
#include <QColor>
#include <cstdint>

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

// The one place where our colour values become Qt colours.
QColor ToQColor(TColor color);
// A picture pixel back as a colour value.
TColor FromQRgb(QRgb rgb);

}  // namespace platform
