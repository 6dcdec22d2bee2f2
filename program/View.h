#pragma once
// How the plane is shown, apart from the figure on it: its scale, and where its origin stands.
// The form keeps one (program/Lesson.h); a new window starts at today's 50 pixels a unit with the
// origin at the plane's centre.
#include "core/Canvas.h"
#include "program/Zoom.h"

namespace pondrel {

struct TView {
    // The plane's scale in percent of kDots pixels a unit (program/Zoom.h).
    int Zoom = kActualZoom;
    // From the plane's centre to the origin, in pixels: zooming about a point other than the
    // centre (the pointer, a pinch) moves the origin, so that the point stays where it was.
    core::TPoint Shift{0, 0};
    // The wheel's turn not yet taken as a step, in notches (a touchpad turns it by fractions).
    double Wheel = 0;
};

}  // namespace pondrel
