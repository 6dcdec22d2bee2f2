#pragma once
// How the plane is shown, apart from the figure on it: its scale, where its origin stands, and the
// presentation view. The form keeps one (program/Lesson.h); a new window starts at today's 50
// pixels a unit with the origin at the plane's centre, and none of it changes the figure.
#include "core/Canvas.h"
#include "program/Style.h"
#include "program/Window.h"
#include "program/Zoom.h"

namespace pondrel {

// The window as it stood before the presentation view, given back as it leaves
// (program/Presentation.h): the plane's scale and shift, the focus, and whether the note showed.
struct TBeforePresentation {
    int Dots = 0;
    double ShiftX = 0, ShiftY = 0;
    TControl Focus = TControl::Window;
    bool NoteShown = false;
};

struct TView {
    // The plane's scale in percent of kDots pixels a unit (program/Zoom.h).
    int Zoom = kActualZoom;
    // From the plane's centre to the origin, in pixels: zooming about a point other than the
    // centre (the pointer, a pinch) moves the origin, so that the point stays where it was.
    core::TPoint Shift{0, 0};
    // The wheel's turn not yet taken as a step, in notches (a touchpad turns it by fractions).
    double Wheel = 0;
    // The presentation view is on (program/Presentation.h), drawn in its style for the screen.
    bool Presenting = false;
    TPictureStyle PresentationStyle = kPresentationStyle;
    TBeforePresentation Before;
};

}  // namespace pondrel
