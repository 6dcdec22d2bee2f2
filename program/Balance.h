#pragma once
// The plate held level on a pin beneath it (ささえる): the pupil places the pin under any point,
// by a click or a tap on the plane while the command is on, or from outside (--balance, &balance).
// The picture shades the side that goes down, the side of G, and draws an arrow from the pin to
// G, the arm its weight turns the plate by; the caption says which side goes down and the turning
// effect, weight × distance, the weight being the plate's area (program/Mechanics.h,
// TurningEffect). On G the plate stays level, and the caption says so.
#include "program/Captions.h"
#include "surface/RealPoint.h"

#include <array>
#include <string>
#include <vector>

namespace pondrel {

// Which way the plate on a pin at q tips, as the caption says it, for the vertices given: its
// lines, top to bottom ("支点 (3.00, 1.00)：左上の側が下がる", "回す力 = 重さ 12.00 × きょり 1.29 =
// 15.52"); one line on G, and none for a plate of no area.
std::vector<std::string> TiltText(const std::array<surface::TRealPoint, 4>& v, surface::TRealPoint q);
// The side of the plate that goes down on a pin at q, seen as the plane shows it: the eighth of
// the compass G lies in from q ("右上"); empty on G.
std::string DownSide(const std::array<surface::TRealPoint, 4>& v, surface::TRealPoint q);

// ささえる on and off; Esc leaves it (Supporting says when Esc does).
void SwitchSupport();
void LeaveSupport();
bool Supporting();
// Whether the plate shown can stand on a pin: a simple quadrilateral, as Go needs.
bool CanSupport();
// The pin placed at the pixel, or at a point of the plane; ささえる is switched on for it.
void PlacePinAt(int x, int y);
void PlacePin(surface::TRealPoint pin);
// Shades the side going down and draws the pin and its arm over what is drawn, while on.
void MarkSupport();
// The caption's lines for what is shown, in the colour of the pin.
std::vector<TCaptionLine> SupportCaptionLines();

}  // namespace pondrel
