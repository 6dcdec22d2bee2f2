#pragma once
// The two centres side by side: the plate's centre of gravity G, and the average of its four
// vertices M, where four equal weights on the corners of a weightless frame would balance. They
// are one point only for a parallelogram. On request M is marked on the plane, and G is shown as
// the exact fraction it is (program/ExactCentre.h).
#include "surface/RealPoint.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pondrel {

// Whether M is marked and G is shown as fractions; both off at start.
extern bool AverageShown, ExactShown;

// G's coordinates as fractions in lowest terms ("16/9", "14/9"); none for a plate of no area.
std::optional<std::array<std::string, 2>> ExactCentroidText(const std::array<surface::TRealPoint, 4>& v);

// The lines of the caption at the foot of the plane, top to bottom, for what is shown now:
// "G 板の重心 (1.78, 1.56)", "G = (16/9, 14/9)", "M 頂点の平均 (2.00, 1.50)".
std::vector<std::string> CentresCaption();
// Marks M and writes the caption over what is drawn; nothing while both are off.
void DrawCentres();
// Both off, as a new window starts, and the switches saying so.
void StartCentres();
// Shows or hides M, or G's fractions, and draws the figure again.
void ShowCentres(bool average, bool exact);
void SwitchAverage();
void SwitchExact();

}  // namespace pondrel
