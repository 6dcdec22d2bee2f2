#pragma once
// Guess first: before Go the pupil marks where they think G is, with a click, a tap, or the arrow
// keys on the plane and Enter. After Go the guess stays marked beside G with its distance to G,
// beside the two answers pupils most often give instead: where the diagonals cross, and M, the
// vertices' average. A line through G, which the pupil turns by 15° at a time, cuts the plate
// into two parts, shaded apart with their areas: they differ, though each line through G
// balances the plate (the carrot cut through its centre of gravity into two pieces that do not
// weigh the same). The guess is no step of undo: it changes no vertex, as the switches do not.
#include "program/Language.h"
#include "program/Nudge.h"
#include "surface/RealPoint.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrel {

struct TCaptionLine;

// The guess as the form keeps it (program/Lesson.h): none, as a new window starts.
struct TGuess {
    // 予想 is on: the next click or tap on the plane places the guess instead of a vertex, and the
    // arrow keys on the focused plane move its mark, to where Enter sets it.
    bool Picking = false;
    // Where the mark stands while the arrow keys move it.
    surface::TRealPoint Mark;
    std::optional<surface::TRealPoint> Point;
    // The cut through G, from the x-axis counter-clockwise, in degrees: a multiple of kCutTurn
    // from 0 up to 360.
    int CutDegrees = 0;
};

// The names beside the guess's mark and the diagonals' crossing on the plane.
inline constexpr const char* kGuessMarkNames[] = {"予想", "交点"};

// What a key or the command 切り口を回す turns the cut by.
inline constexpr int kCutTurn = 15;

// 予想 can start: Go's picture is not shown yet.
bool CanGuess();
// Whether the guess is being placed.
bool Guessing();
// 予想: starts placing the guess, its mark where the last guess was or in the middle of the
// plate's extent, and the plane takes the focus for the arrow keys; run again, or Esc, it stops
// and the guess stays as it was.
void SwitchGuess();
void StopGuess();
// The click or the tap on the plane while the guess is placed: the guess is the point under it
// (PtMouse); returns whether it took the press, which then places no vertex.
bool PlaceGuess();
// An arrow key on the plane while the guess is placed: its mark moved as an arrow key moves a
// vertex (program/Nudge.h); Enter sets the guess there.
void MoveGuessMark(TArrow arrow, bool finer);
void SetGuessAtMark();
// The guess asked for from outside (--guess, guess=), or none.
void ShowGuess(std::optional<surface::TRealPoint> point);
// The cut and its areas are shown: Go's picture with a guess.
bool CutShown();
// Turns the cut by kCutTurn degrees (by +1 counter-clockwise, -1 back).
void TurnCut(int by);
// Marks on the figure drawn: the guess's mark (before Go), or after Go the two parts of the cut
// shaded apart, the cut, the guess, the diagonals' crossing and M.
void MarkGuess();
// The caption's lines of the guess and the cut after Go (program/Captions.h): the guess, the
// diagonals' crossing and M, each with its distance to G, then the two parts' areas.
std::vector<TCaptionLine> GuessCaptionLines();
// The guess set, or none.
std::optional<surface::TRealPoint> GuessPoint();
// Reads a guess given from outside (one x,y pair), naming the option in what is wrong.
std::optional<std::string> ReadGuess(std::string_view text, surface::TRealPoint& point, std::string_view option,
                                     TLanguage language);

}  // namespace pondrel
