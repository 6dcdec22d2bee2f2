#pragma once
// The construction step by step, for the lesson: the teacher walks through Go's construction one
// stage at a time, forward and back, each stage drawn with a caption that says what it shows and
// why. Stepping is possible exactly while Go is on; any edit of the figure ends it as it ends
// Go's picture.
#include "program/Language.h"

#include <optional>
#include <string>
#include <string_view>

namespace pondrel {

// The stages, in the order a lesson builds them: the diagonal BD, the medians of ABD, G1, the
// medians of CBD, G2, the joining line G1G2; the same along AC (G3, G4, G3G4); then G.
enum TStage : int {
    kPlateOnly = 0,  // before the first stage: the plate alone, no caption
    kDiagonalBD, kMediansABD, kCentroidG1, kMediansCBD, kCentroidG2, kJoinG1G2,
    kDiagonalAC, kMediansBCA, kCentroidG3, kMediansDCA, kCentroidG4, kJoinG3G4,
    kStageG,
};
inline constexpr int kStageCount = kStageG;

// A stage's caption, in a pupil's words; stage from 1 to kStageCount.
const std::string& StageCaption(int stage);
// Whether the teacher can step now: Go is shown and on.
bool SteppingPossible();
// The position stepping starts from: the stage shown, else the last stage over Go's picture,
// else the plate.
int StagePosition();
// F8 and ▶ (+1), Shift+F8 and ◀ (−1): the next or previous stage from where the picture is, kept
// between the plate and the last stage; nothing while stepping is not possible.
void StepStage(int by);
// Whether the picture shows G: Go's picture, or the last stage.
bool GShown();
// Draws the stage's picture: the plate, what Go's construction has drawn by that stage in Go's
// own colours and widths, and the caption, where it leaves the figure clear
// (program/Captions.h). The G row is shown only at the last stage, whose picture is Go's with
// the caption.
void ShowStage(int stage);
// The construction by that stage and its caption over the plate already drawn; the caption is
// the plane's description too, which screen readers announce after its name (no tooltip: the
// picture shows it already, and a tooltip would cover the figure).
void DrawStage(int stage);
// On the plate just drawn, what the picture showed before it: Go's construction, or the stage, each
// with the G row where it shows G; the plate alone while stepping is not possible (Go is off).
void ShowAsBefore(bool construction, int stage);
// Go over a stage: the plate drawn anew first, so that Go's picture is the same from any stage.
void LeaveStage();
// The plate is drawn anew: no stage is shown, and the plane has no caption.
void EndStage();
// A stage asked for from outside (the command line's --stage, the page's stage=): a whole number
// from 1 to kStageCount, written plainly. Returns what is wrong, in the language asked for,
// naming the option, or nothing.
std::optional<std::string> ReadStage(std::string_view text, int& stage, std::string_view option,
                                     TLanguage language = TLanguage::English);
// Shows that stage when stepping is possible; returns whether it did. A stage outside 1 to
// kStageCount raises the range check error.
bool OpenGivenStage(int stage);
// The step buttons follow Go and the stage: each is enabled exactly while it can step, so ◀ is
// off at the plate and ▶ at the last stage (also right after Go, whose picture is the last
// stage), and its tooltip says what it does or, while it is off, why. A focused button that goes
// off hands the focus to the other where that one can step, else to the window, as Go leaves it,
// never on to the next control (Exit, where a Space would end the program). Called wherever the
// stage shown or Go's state has changed.
void EnableSteps();

}  // namespace pondrel
