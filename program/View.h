#pragma once
// How the plane is shown and how it takes a point, apart from the figure on it: its scale, where
// its origin stands, the presentation view, the grid under the figure and the step that clicks,
// drags and arrow keys keep to. The form keeps one (program/Lesson.h); a new window starts at
// today's 50 pixels a unit with the origin at the plane's centre and everything else off, so
// that the plane looks and answers as it always has, and none of it changes the figure.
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
    // Axes through the origin with a number every unit, and a light line every unit
    // (program/Grid.h).
    bool Grid = false;
    // Clicks, drags and the read-out land on whole units, or on half units where HalfUnits is
    // chosen too; the choice of half units is kept while snapping is off.
    bool Snap = false;
    bool HalfUnits = false;
};

}  // namespace pondrel
