#pragma once
// The arrow keys on the plane with the focus (program/Focus.h) move the selected vertex (the one the top row
// names, which the next click places): one grid step while snapping is on (program/Snap.h), to
// the next grid point in the key's direction, and 0.1 while it is off; with Shift 0.01, the
// finest step the boxes show, either way. The boxes and the picture follow as in a drag, with Go's
// construction or the stage shown before the key drawn again where Go is on. A key held down is
// one undo step, from its press to its release, as a drag is; and a screen reader hears the
// vertex's new place as the plane's description.
#include "program/Steps.h"

namespace pondrel {

// An arrow key's plain step off the grid, and with Shift the finest step the boxes show ("%5.2f").
inline constexpr double kPlainStep = 0.1, kFinerStep = 0.01;

enum class TArrow : unsigned char { Left, Right, Up, Down };

// A run of steps of an arrow key held down, kept by the form (program/Lesson.h).
struct TNudge {
    // From the key's press until its release: its repeats carry on the press's undo step.
    bool Held = false;
    // What the picture showed before the press: Go's construction, or a stage of it.
    bool Construction = false;
    int Stage = kPlateOnly;
};

// The key's press, or a repeat of it while it is held (the press's undo step goes on).
void NudgeVertex(TArrow arrow, bool finer, bool repeat);
// The key is up.
void EndNudge();
// Whether an arrow key's run of steps is under way.
bool Nudging();
// The value moved one step in the direction (+1 or -1): to the next multiple of the grid's step
// where it is given, else by the plain step, as a decimal of the figure (0.1 + 0.2 is 0.3).
double Nudged(double value, int direction, double gridStep, double plainStep);

}  // namespace pondrel
