#pragma once
// Where the keyboard's focus goes, for every platform: the window's tab order, what a control
// does when the focus leaves it, and what a box entered by Tab shows.
#include "program/Window.h"

namespace pondrel {

// The control that has the focus; TControl::Window when none has.
TControl FocusedControl();
// A press on the plane while no control holds the focus (the window itself has it) gives the
// plane the focus, where the arrow keys move the selected vertex (program/Nudge.h). A box or a
// button keeps it, as before: a box's value is read when it is left, in the order the pupil
// works, and the mend after an error goes back to it. Tab from the plane goes on as from the
// window, whose part it is.
void FocusPlaneOnPress();
// A control takes the focus while it is shown and enabled.
bool TakesFocus(TControl control);
// Whether leaving the control does anything: the coordinate boxes but G's, and the note.
bool HasExit(TControl control);
// What leaving the control does: a coordinate box reads the figure again, the note hides.
// Raises what that raises, and keeps the pupil in a box whose figure could not be read, however
// the focus was leaving it (Tab, Shift+Tab, a click into another box or on a button, an
// accelerator): the focus is back in that box with its whole text selected, so that the mend
// typed replaces it, and it is the box to mend once the error box has closed (the form keeps
// it: program/Lesson.h, BoxToMend).
void RunExit(TControl control);
// The error box has closed: the box to mend has the focus with its whole text selected, whatever
// focus and selection the platform gave back as the box closed.
void ReturnToMend();
// Runs the exit of the control that has the focus, then gives the focus to `to`. When the exit
// raises, the focus stays where it was, with the text that could not be read.
void MoveFocus(TControl to);
// Tab (forward) and Shift+Tab: the next control along the tab order that takes the focus once
// the control left has run its exit (leaving the last vertex box may turn Go on, and Tab then
// goes to Go rather than past it). A box entered so shows its whole text selected, so that what
// is typed replaces it. A control that the exit turned off leaves the focus with the window,
// never on the control after it (Exit, where a Space would end the program). From the first
// Tab on, the focused control shows the focus mark.
void TabFocus(bool forward);

}  // namespace pondrel
