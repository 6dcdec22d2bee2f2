#pragma once
// Colours as 32-bit values $00BBGGRR (red in the low byte). Values with the top byte $FF name a
// system colour, which the picture and every platform resolve to the classic light look, never
// to a desktop's theme: the window's fixed colours (blue rows, the pale yellow note) were chosen
// against a light face and dark text, and read at 1:1 on a dark theme.
#include <cstdint>

namespace core {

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

// The classic light look's face: window and button backgrounds.
constexpr TColor kFaceColour = 0xEFEFEF;

// A colour value with system colours resolved, $00BBGGRR.
constexpr TColor Resolve(TColor color) {
    switch (color) {
    case clWindowText: return clBlack;
    case clHighlightText: return clWhite;
    case clBtnFace: return kFaceColour;
    default: return (color & 0xFF000000u) == 0xFF000000u ? kFaceColour : color & 0x00FFFFFFu;
    }
}

}  // namespace core
