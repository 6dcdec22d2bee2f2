#pragma once
// How the plane is viewed, beyond the figure drawn on it, kept by the lesson (program/Lesson.h):
// none of it changes the figure, and a new window starts with the window's own view.
#include "program/Style.h"
#include "program/Window.h"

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
    // The presentation view is on (program/Presentation.h), drawn in its style for the screen.
    bool Presenting = false;
    TPictureStyle PresentationStyle = kPresentationStyle;
    TBeforePresentation Before;
};

}  // namespace pondrel
