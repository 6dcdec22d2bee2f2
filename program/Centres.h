#pragma once
// The two centres side by side: the plate's centre of gravity G, and the average of its four
// vertices M, where four equal weights on the corners of a weightless frame would balance. They
// are one point only for a parallelogram. On request M is marked on the plane, and G is shown as
// the exact fraction it is: every vertex is a decimal as typed or clicked, so G is rational.
#include "surface/RealPoint.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pondrel {

using TRational = boost::multiprecision::cpp_rational;
using TExactPoint = std::array<TRational, 2>;

// Whether M is marked and G is shown as fractions; both off at start.
extern bool AverageShown, ExactShown;

// The vertices' decimal values (the shortest decimals that read back as their doubles) as exact
// fractions.
TRational DecimalValue(double coordinate);
// The plate's centre of gravity on those values; none when the plate has no area.
std::optional<TExactPoint> DecimalCentroid(const std::array<surface::TRealPoint, 4>& v);
// (a + b + c + d) / 4 on those values.
TExactPoint DecimalAverage(const std::array<surface::TRealPoint, 4>& v);
// In lowest terms: "16/9", "-16/9", "2".
std::string FractionText(const TRational& value);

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
