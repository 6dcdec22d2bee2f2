#pragma once
// What the window keeps beyond the original program's figure (the vertices, program/Vertices.h,
// and G, program/ConstructionPicture.h): what the picture shows on the plate, the captions over
// it, the press and the fingers under way, the box to mend after an error, and the last
// construction computed. The form owns one, made with it, so that a new window starts with none
// of what a window before it left; the routines reach it through the form, as they reach the
// window.
#include "program/BalanceShown.h"
#include "program/Captions.h"
#include "program/Construction.h"
#include "program/Drag.h"
#include "program/Guess.h"
#include "program/Nudge.h"
#include "program/FormMain.h"
#include "program/Hang.h"
#include "program/Steps.h"
#include "program/Touch.h"
#include "program/View.h"
#include "program/Window.h"

namespace pondrel {

struct TLesson {
    // The picture holds Go's construction on the current plate.
    bool ConstructionDrawn = false;
    // The stage whose picture is shown (program/Steps.h); kPlateOnly when none is (the plate
    // alone, or Go's picture).
    int StageShown = kPlateOnly;
    // M marked, and G shown as fractions (program/Centres.h); both off at start.
    bool AverageShown = false, ExactShown = false;
    // The box whose exit raised, until the error box has closed (program/Focus.h); Window when
    // none.
    TControl BoxToMend = TControl::Window;
    TCaptionsShown Captions;
    TDrag Drag;
    TTouch Touch;
    TConstructionCache Construction;
    // How the plane is shown and takes its points (program/View.h), and an arrow key's run of
    // steps (program/Nudge.h).
    TView View;
    TNudge Nudge;
    // The plate hung from a pin (program/Hang.h), shown only after つるす or --hang.
    THang Hang;
    // The pin under the plate, the wire frame's centre and the lever (program/Balance.h).
    TBalanceShown Balance;
    // The pupil's guess of G and the cut through G (program/Guess.h).
    TGuess Guess;
};

// The form's.
inline TLesson& Lesson() { return FormMain->Lesson(); }

}  // namespace pondrel
