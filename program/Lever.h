#pragma once
// The plate weighed as two triangles on a lever (てこ): cut along BD, the triangles ABD and CBD
// hang at their centroids G1 and G2 with their areas for weights, and G is the fulcrum that
// holds them level, dividing G1G2 in the ratio area(CBD) : area(ABD). A view over Go's picture,
// after the construction's last stage, not a stage of it: the construction is what a lesson
// draws with ruler and pencil, the lever what it weighs. The numbers are exact fractions on the
// vertices' decimal values (program/Mechanics.h, LeverOf).
#include "program/Captions.h"
#include "surface/RealPoint.h"

#include <array>
#include <string>
#include <vector>

namespace pondrel {

// The lever as the caption says it, top to bottom; for the worked example A(0,0) B(4,0) C(4,2)
// D(0,4):
//   "てこ G1 (4/3, 4/3) に △ABD の重さ 8、G2 (8/3, 2) に △CBD の重さ 4"
//   "G1G = 1/3 G1G2、GG2 = 2/3 G1G2"
//   "8 × 1/3 = 4 × 2/3 = 8/3"
//   "G = (8·G1 + 4·G2) / 12 = (16/9, 14/9)"
// None for a plate of no area.
std::vector<std::string> LeverText(const std::array<surface::TRealPoint, 4>& v);

void SwitchLever();
void LeaveLever();
bool LeverShown();
// The lever can be shown over Go's picture, Go running for it first where it has not (Go is on for
// the figure), or is shown and can be put away.
bool CanShowLever();
// Draws the lever over Go's picture, while on: the beam G1G2, a weight hanging at each end with
// its area, and the fulcrum under G.
void MarkLever();
std::vector<TCaptionLine> LeverCaptionLines();

}  // namespace pondrel
