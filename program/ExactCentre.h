#pragma once
// G as the exact number it is. Every vertex is a decimal as typed or clicked, the shortest
// decimal that reads back as its double, so G and the vertices' average are fractions, computed
// here in exact rational arithmetic.
#include "surface/RealPoint.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <optional>
#include <string>

namespace pondrel {

using TRational = boost::multiprecision::cpp_rational;
using TExactPoint = std::array<TRational, 2>;

// A coordinate's decimal value as an exact fraction.
TRational DecimalValue(double coordinate);
// The plate's centre of gravity on the vertices' decimal values; none when it has no area.
std::optional<TExactPoint> DecimalCentroid(const std::array<surface::TRealPoint, 4>& v);
// (a + b + c + d) / 4 on those values.
TExactPoint DecimalAverage(const std::array<surface::TRealPoint, 4>& v);
// In lowest terms: "16/9", "-16/9", "2".
std::string FractionText(const TRational& value);

}  // namespace pondrel
