#pragma once
// The presentation view (発表), for the front of a classroom: the window full screen, the panel
// out of the way, the plane at the largest whole number of pixels a unit at which the figure,
// its construction and its letters fit the screen, with the captions kept free above and below
// it, and its pens, marks and letters drawn for that size in the presentation's style
// (program/Style.h). G stays shown in the centres' caption, the stage's caption over the figure.
// A clicker's PageDown and PageUp step the stages as F8 and Shift+F8 do (program/Commands.h);
// leaving (Esc, or the command again) gives back the window as it was: its size, the plane's
// scale and shift, the panel, the note and the focus. The presentation's scale is its own: the
// plane's scale of the window (its zoom) is what it was.
#include "core/Font.h"
#include "program/Style.h"
#include "program/Window.h"

#include <optional>

namespace pondrel {

// Whether the presentation view is on.
bool Presenting();
// Whether the presentation puts the control out of the way.
bool OutOfTheWay(TControl control);

// The presentation's style on a plane of the size: its table's row, each pen, margin and letter
// as many whole times larger as the screen is whole times the size the row is made for.
TPictureStyle PresentationStyle(TSize plane);

// The part of the plane a figure's vertices take, in units.
struct TUnitBox {
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
};
// The plane's scale and origin for the figure: whole pixels a unit, and the origin's pixel.
struct TPresentationFit {
    int Dots = 0;
    int OriginX = 0, OriginY = 0;
};
// The largest whole number of pixels a unit at which the figure fits the plane, its vertices'
// letters (of the size given, hanging right and down from each vertex) and the style's pen and
// margins and the marks' reach around the vertices included, with the presentation's rows of
// captions kept free above and below it; the origin centres it in the room left. Across a way the
// vertices do not spread the figure sets no scale; none for a figure that sets none (a point), or
// whose origin would leave the pixels' range.
std::optional<TPresentationFit> FitFigure(TSize plane, const TUnitBox& figure, TSize letter, int lineHeight,
                                          const TPictureStyle& style);
// The box of the figure shown.
TUnitBox FigureBox();

// 発表 (F5): on, or off again.
void SwitchPresentation();
// Esc: off, while it is on.
void LeavePresentation();
// The plane has a new size: while the presentation is on, its style and scale for that size.
void FitPresentation();

}  // namespace pondrel
