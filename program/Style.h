#pragma once
// The picture's look, every element's in one place, as a plotting library keeps each element's
// default look in one table of options: the plane, the plate and its outline and letters, the
// construction along each cut, the marks, the average's cross and the captions. The drawing
// routines take every colour, pen, radius, face and margin from here; the controls' own look is
// in Design.h.
#include "core/Canvas.h"
#include "core/Colors.h"
#include "program/Design.h"

namespace pondrel {

struct TPlateStyle {
    core::TColor Fill;
    core::TColor Outline;  // D-A-B-C-D, in the figure's pen
    core::TColor Letters;  // A, B, C and D at the vertices, on the plate's colour
};

struct TConstructionStyle {
    // Along the diagonal BD, then along AC: the cut's medians, its triangles' centroids, and its
    // diagonal while the cut is built stage by stage.
    core::TColor Cuts[2];
    // G and what meets at it: the two joining lines, their thin extensions and G's mark; and G's
    // lines in the centres' caption.
    core::TColor G;
    // The circles that mark the triangles' centroids and G, in the plane's units.
    double MarkRadius;
};

// M, the average of the four vertices: a cross with its letter beside it, and its caption line;
// the switch that shows it takes the same colour.
struct TAverageStyle {
    core::TColor Colour;
    double CrossReach;  // half the cross's width, in units
    int CrossPen;
};

// The plate on a pin (program/Balance.h), the wire frame's centre F, and the lever
// (program/Lever.h).
struct TBalanceStyle {
    core::TColor Down;   // the plate's side that goes down on the pin, over the plate's colour
    core::TColor Pin;    // the pin, the arm from it to G, and their caption lines
    core::TColor Frame;  // F's cross and letter, and its caption line
    core::TColor Lever;  // the beam G1G2, the weights and the fulcrum, and the lever's caption
    double PinRadius;    // the pin's circle, in units
    double HeadReach;    // an arrow head's arms, in units
    double WeightReach;  // the heavier weight's circle, in units; the other's by the square root of its share
    int ArmPen;          // the arm's and the beam's pen
};

// The pupil's guess of G and the cut through G (program/Guess.h): the guess's ring, the diagonals'
// crossing's cross, the cut, the two parts' shades over the plate and their caption lines' colours.
struct TGuessStyle {
    core::TColor Colour, Crossing, Cut;
    core::TColor LeftPart, RightPart, LeftText, RightText;
    double Reach;  // the ring's radius and half the cross's width, in units
};

// The captions on the plane (program/Captions.h), each a block of lines on a band of the plane's
// colour.
struct TCaptionStyle {
    TFaceRole Face;  // the picture's face, which the vertices' letters take too
    core::TColor Stage;
    // From the edges of the part in view to a caption's letters, and the least room between a
    // caption and the figure or another caption, in pixels.
    int Margin;
    int LineGap;
    int Band;       // the band's width around the lines
    int Narrowest;  // the narrowest a stage's caption is wrapped to, in characters of its face
    int Pixels = 0;  // the face's size, in pixels; 0 for the face's own (program/Design.h)
};

// The grid under the figure (program/Grid.h): a light line every unit, the axes through the
// origin, and each unit's number beside its axis in the picture's face.
struct TGridStyle {
    core::TColor Line, Axis, Numbers;
    TFaceRole Face;
    int NumberGap;   // from the axis to its numbers' cells, in pixels
    int Pixels = 0;  // the numbers' size, in pixels; 0 for the face's own (program/Design.h)
};

// The plate hung from a pin (program/Hang.h): the lines the hangs leave on it, and the pin.
struct THangStyle {
    core::TColor Line, Pin;
    double PinRadius;  // in units
};

struct TPictureStyle {
    core::TColor Plane;  // the plane outside the plate
    int Pen;             // the figure's pen: the outline and the construction's lines and marks
    int ThinPen;         // a cut's diagonal while it is built, and G's extensions
    TPlateStyle Plate;
    TConstructionStyle Construction;
    TAverageStyle Average;
    TBalanceStyle Balance;
    TGuessStyle Guess;
    TCaptionStyle Caption;
    TGridStyle Grid;
    THangStyle Hang;
};

inline constexpr TPictureStyle kStyle{
    .Plane = 0xFFFFCC,
    .Pen = 2,
    .ThinPen = 1,
    .Plate = {.Fill = 0xFFFF88, .Outline = core::clBlue, .Letters = core::clBlue},
    .Construction = {.Cuts = {0xDD00FF, 0x00DDFF}, .G = core::clRed, .MarkRadius = 0.05},
    .Average = {.Colour = 0x008000, .CrossReach = 0.08, .CrossPen = 2},
    .Balance = {.Down = 0xE0B070, .Pin = core::clBlack, .Frame = 0x0050A0, .Lever = 0x800080, .PinRadius = 0.08,
                .HeadReach = 0.2, .WeightReach = 0.2, .ArmPen = 3},
    // Pink and orange: apart from each other, from the plate's blue-green and from every line's
    // colour; their captions in darker ones that read on the plane's colour.
    .Guess = {.Colour = 0x800080, .Crossing = 0x404040, .Cut = core::clBlack, .LeftPart = 0xE0C8FF, .RightPart = 0x90D8FF,
              .LeftText = 0x8000C0, .RightText = 0x0060A0, .Reach = 0.1},
    .Caption = {.Face = TFaceRole::Window, .Stage = core::clBlack, .Margin = 4, .LineGap = 2, .Band = 2, .Narrowest = 6},
    .Grid = {.Line = 0xE8D8B8, .Axis = 0x606060, .Numbers = 0x606060, .Face = TFaceRole::Window, .NumberGap = 2},
    .Hang = {.Line = 0x006400, .Pin = core::clBlack, .PinRadius = 0.06},
};

// The presentation view (program/Presentation.h), for the back row of a classroom: the same
// colours, the pens, margins and letters larger, as they stand on a screen of kPresentationRows
// rows; on a screen whole times as large each of these is that many times larger, so that the
// picture looks the same on it (program/Presentation.h, PresentationStyle).
inline constexpr int kPresentationColumns = 1920, kPresentationRows = 1080;
inline constexpr TPictureStyle kPresentationStyle{
    .Plane = kStyle.Plane,
    .Pen = 4,
    .ThinPen = 2,
    .Plate = kStyle.Plate,
    .Construction = kStyle.Construction,
    .Average = {.Colour = kStyle.Average.Colour, .CrossReach = kStyle.Average.CrossReach, .CrossPen = 4},
    .Balance = {.Down = kStyle.Balance.Down, .Pin = kStyle.Balance.Pin, .Frame = kStyle.Balance.Frame,
                .Lever = kStyle.Balance.Lever, .PinRadius = kStyle.Balance.PinRadius, .HeadReach = kStyle.Balance.HeadReach,
                .WeightReach = kStyle.Balance.WeightReach, .ArmPen = 6},
    .Guess = kStyle.Guess,
    .Caption = {.Face = kStyle.Caption.Face, .Stage = kStyle.Caption.Stage, .Margin = 12, .LineGap = 6, .Band = 4,
                .Narrowest = kStyle.Caption.Narrowest, .Pixels = 40},
    .Grid = {.Line = kStyle.Grid.Line, .Axis = kStyle.Grid.Axis, .Numbers = kStyle.Grid.Numbers, .Face = kStyle.Grid.Face,
             .NumberGap = 4, .Pixels = 24},
    .Hang = kStyle.Hang,
};
// The rows of captions the presentation keeps free above the figure (a stage's caption, wrapped
// in two) and below it (the centres' caption), so that neither needs to stand over the figure.
inline constexpr int kPresentationRowsAbove = 2, kPresentationRowsBelow = 2;

// The style the picture is drawn in now: the window's, or the presentation's while it is shown
// (program/Presentation.h).
const TPictureStyle& PictureStyle();

// The picture's face as the canvas asks for it, in the style.
inline core::TFontRequest PictureFace(const TPictureStyle& style = kStyle) {
    const TFace& face = FaceOf(style.Caption.Face);
    return {face.family, style.Caption.Pixels ? style.Caption.Pixels : face.pixels, face.bold};
}

}  // namespace pondrel
