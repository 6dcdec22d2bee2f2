#pragma once
// The plane's scale (拡大, 縮小, 実寸, 図に合わせる; the wheel with Ctrl; a pinch; --zoom and
// &zoom=), from 25 % to 800 % of kDots pixels a unit. The picture stays pixel-exact at every
// scale: a unit is a whole number of pixels, the nearest to the percent's share of kDots (halves
// up, so 25 % is 13 pixels a unit and 33 % is 17), and every point drawn, clicked or read passes
// through the surface's one conversion with that scale and the origin.
#include "core/Canvas.h"
#include "program/Language.h"

#include <optional>
#include <string>
#include <string_view>

namespace pondrel {

inline constexpr int kLeastZoom = 25, kMostZoom = 800, kActualZoom = 100;
// The scales 拡大 and 縮小 step through, as a user of a drawing program expects them.
inline constexpr int kZoomSteps[] = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400, 600, 800};

// Whole pixels a unit at the scale.
int DotsOf(int percent);
// The next step up from the scale, or down; the scale itself at the end.
int ZoomStep(int percent, int steps);

// Where a zoom about a moving point began: the scale and the origin then, and the pixel it was
// taken about (a pinch's fingers' midpoint, which moves with them).
struct TZoomAnchor {
    int Zoom;
    core::TPoint Origin;
    double X, Y;
};
TZoomAnchor AnchorAt(double x, double y);
// The scale set, the plane's point that was under the anchor's pixel then now under (x, y).
void ZoomFromAnchor(const TZoomAnchor& anchor, int percent, double x, double y);

// The scale set from outside (the command line, the address), about the plane's centre.
void SetZoom(int percent);
// The scale set, the plane's point under the pixel staying under it.
void ZoomAbout(int percent, core::TPoint pixel);
// The commands: a step up or down about the plane's centre; back to kDots pixels a unit with the
// origin at the centre; the figure, construction included, as large as it fits, at its centre.
void ZoomIn();
void ZoomOut();
void ZoomActual();
void ZoomToFit();
bool CanZoomIn();
bool CanZoomOut();
// The wheel turned by notches (up positive) with Ctrl, the pointer at the pixel: a step a notch.
void WheelZoom(core::TPoint pixel, double notches);

// Reads "200": a whole percent from kLeastZoom to kMostZoom; otherwise the message naming it.
std::optional<std::string> ReadZoom(std::string_view text, int& percent, std::string_view option,
                                    TLanguage language = TLanguage::English);

}  // namespace pondrel
